/*
 * Moves a save between the live game and an account's cloud record. For an upload, gather takes a
 * snapshot, start checks it, and the chain of log-in, find, fill and save runs on through
 * callbacks that may be on the store's thread. The result returns to the caller through the
 * engine's inbox. For a download, the caller uses findAccountRecords, readSettings and takeCopy.
 * The eight settings are matched by name in the record and by position in the array, so the lists
 * here and kSettingFields must keep the same order.
 */
#include "shell/cloud/KVCloudUpload.h"

#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"

KVCloudUpload::Data KVCloudUpload::gather(std::string account) {
    auto& data = ZNDataManager::Instance();
    auto& s = *data.settingData;
    Data u;
    u.account = std::move(account);
    u.save = GDEDataManager::GetSavedData();
    u.version = platform::Engine::current().services().device->appVersion();
    u.onlineTime = data.GetPlayerOnlineTime();
    u.gem = data.GetGem();
    // These names must equal kSettingFields, because readSettings fetches by those. For example,
    // "tut_ending" is the fourth in both and comes back as v[3] in takeCopy.
    u.settings = {{"firstTimePass100", s.firstTimePass100()},
                  {"firstTimePass500", s.firstTimePass500()},
                  {"tut_reborn", s.tut_reborn()},
                  {"tut_ending", s.tut_ending()},
                  {"JobsLockState", s.JobsLockState()},
                  {"ForgeLockState", s.ForgeLockState()},
                  {"mainMissionProgress", s.mainMissionProgress()},
                  {"tut_reborn_enter_congress", s.tut_reborn_enter_congress()}};
    return u;
}

// Fills v in the order of kSettingFields, narrowing each value to int.
void KVCloudUpload::readSettings(const platform::CloudRecord& record, int (&v)[8]) {
    for (int i = 0; i < 8; ++i) v[i] = static_cast<int>(record.getInt(kSettingFields[i]));
}

bool KVCloudUpload::takeCopy(const std::string& save, const int (&v)[8]) {
    // The save goes first because it is the step that can fail; the settings are touched only
    // after it has been accepted.
    if (!GDEDataManager::SaveByCloudStoreData(save)) return false;
    auto& s = *ZNDataManager::Instance().settingData;
    s.set_firstTimePass100(v[0]);
    s.set_firstTimePass500(v[1]);
    s.set_tut_reborn(v[2]);
    s.set_tut_ending(v[3]);
    s.set_JobsLockState(v[4]);
    s.set_ForgeLockState(v[5]);
    s.set_mainMissionProgress(v[6]);
    s.set_tut_reborn_enter_congress(v[7]);
    return true;
}

// Sets only the fields named here, so a found record keeps the rest. Coin is written as 0 on each
// upload, whatever the record held.
platform::CloudRecord KVCloudUpload::fill(platform::CloudRecord record, const Data& u) {
    record.set("userName", u.account);
    record.set("coin", 0);
    if (u.withOnlineTimeAndVersion) record.set("onlineTime", u.onlineTime);
    record.set("gem", u.gem);
    record.set("GDEData", u.save);
    for (const auto& [name, value] : u.settings)
        record.set(name, value);
    if (u.withOnlineTimeAndVersion) record.set("version", u.version);
    return record;
}

// Logs in only when the games service is present, signed in and has this very account as its user.
// In every other case next(true) runs at once on the calling thread.
void KVCloudUpload::logInAccount(platform::CloudStore& cloud, const std::shared_ptr<platform::GamesService>& games,
                                 const std::string& account, Next next) {
    if (!games || !games->signedIn() || games->userId() != account) return next(true);
    // The store may sign in again later, after its session expired: it asks the service
    // for a token then, while the service still lives.
    std::weak_ptr<platform::GamesService> service = games;
    // If the service is gone by the time a token is wanted, the proof is an empty string.
    auto proof = [service](const std::string& nonce) {
        auto g = service.lock();
        return g ? g->identityToken(nonce) : std::string();
    };
    cloud.logInWith("games", account, proof, [next](const platform::CloudResult& r, platform::CloudUser) {
        if (!r.ok()) platform::logWarning("cloud: the account could not be logged in: ", r.error);
        next(r.ok());
    });
}

void KVCloudUpload::findAccountRecords(platform::CloudStore& cloud, const std::shared_ptr<platform::GamesService>& games,
                                       const std::string& account, Found found,
                                       std::function<void(const std::string& why)> cannotStart) {
    auto find = [store = &cloud, account, found, cannotStart](bool loggedIn) {
        if (!loggedIn) return found({platform::CloudStatus::Failed, "the account could not be logged in"}, {});
        // Needs its own try: after a real log-in this runs later, when the outer try below has
        // already been left. The outer one catches a log-in that cannot start.
        try {
            store->find("gameData", "userName", platform::CloudValue(account), found);
        } catch (const platform::CloudError& err) {
            cannotStart(err.what());
        }
    };
    try {
        logInAccount(cloud, games, account, find);
    } catch (const platform::CloudError& err) {
        cannotStart(err.what());
    }
}

bool KVCloudUpload::start(platform::Engine& engine, std::weak_ptr<const bool> owner, Data u, Done done) {
    if (u.account.empty()) {
        platform::logWarning("cloud: no upload without an account id");
        return false;
    }
    if (u.save.empty()) {
        platform::logWarning("cloud: no upload of an empty save");
        return false;
    }
    // Not owned here: the completions run on the store's own thread while it lives.
    platform::CloudStore* cloud = engine.services().cloud.get();
    // Every outcome after the two checks above goes through this, so done runs from the inbox and
    // not on the store's thread.
    auto answer = [&engine, owner, done](bool stored) { engine.inbox().post(owner, [done, stored] { done(stored); }); };
    // Holds its own copy of the data, so what is stored is the state at the start of the upload
    // even if the game has moved on since.
    auto saveFound = [cloud, u, answer](const platform::CloudResult& found, std::vector<platform::CloudRecord> records) {
        if (!found.ok()) return answer(false);
        // The first record found is updated; a new one is made only when the account has none.
        auto record = records.empty() ? platform::CloudRecord("gameData") : std::move(records.front());
        // By now start may have returned, so an exception from save is turned into a failed answer
        // here; otherwise the caller would never hear of it.
        try {
            cloud->save(fill(std::move(record), u),
                        [answer](const platform::CloudResult& saved, platform::CloudRecord) { answer(saved.ok()); });
        } catch (const platform::CloudError& err) {
            platform::logWarning("cloud: the upload cannot be saved: ", err.what());
            answer(false);
        }
    };
    findAccountRecords(*cloud, engine.services().games, u.account, saveFound, [answer](const std::string& why) {
        platform::logWarning("cloud: the upload cannot look for the record: ", why);
        answer(false);
    });
    // True means only that the upload was accepted. A later failure still arrives as done(false).
    return true;
}
