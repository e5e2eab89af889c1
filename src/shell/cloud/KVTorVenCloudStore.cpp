/*
 * Asks the cloud for the signed-in account's record and turns the answer into a way into the game.
 * downloadData's callbacks post small functions to the engine's inbox, which set flags; Update
 * clears one flag at a time and runs its step. A found record goes through decide, which keeps the
 * local save, takes the cloud copy or points the player to the store; without a cloud save,
 * onNoCloudSave begins a kingdom afresh. Entering the game from here goes through IEEnterGame,
 * which binds the account last.
 */
#include "shell/cloud/KVTorVenCloudStore.h"

#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/startup/KVStartScene.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include "foundations/Utility.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
constexpr float kOverlayLimit = 30;
constexpr const char* kStorePageKey = "store.pageUrl";
constexpr const char* kStorePageDefault = "https://play.google.com/store/apps/details?id=com.quillfen.vantorels";
// Looked up at each call, so no reference to the records is kept across SetupDatas; playerData
// must not be null.
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
} // namespace

KVTorVenCloudStore::Decision KVTorVenCloudStore::decide(long long cloudOnline, long long localOnline,
                                                        const std::string& account, const std::string& boundAccount,
                                                        bool cloudNewer) {
    if (cloudNewer) return Decision::NewerVersion;
    // With 1000 local seconds and the same account, 1059 in the cloud keeps the local save and
    // 1060 takes the cloud copy. For another account the cloud copy is taken whatever the times
    // say.
    if (cloudOnline < localOnline + kMorePlaySeconds && account == boundAccount) return Decision::KeepLocal;
    return Decision::TakeCloud;
}

std::filesystem::path KVTorVenCloudStore::accountBackupPath(const std::string& account) {
    std::string safe;
    for (char c : account)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') safe += c;
    if (safe.empty()) safe = "unbound";
    auto save = GDEDataManager::modifiedDataPath();
    return save.parent_path() / ("gde_mod_data_" + safe.substr(0, 64) + ".bytes");
}

void KVTorVenCloudStore::keepAccountBackup(const std::string& account) {
    auto from = GDEDataManager::modifiedDataPath();
    auto bytes = platform::files::readAll(from);
    if (!bytes) return; // nothing saved on the device yet
    if (!platform::files::writeAtomic(accountBackupPath(account), *bytes))
        platform::logWarning("publisher check: the copy of the account's save could not be written");
}

std::string KVTorVenCloudStore::getUserUniqId() const { return KVGooglePlayManager::currentWQAccount(); }

void KVTorVenCloudStore::downloadData() {
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("正在获取云端存档...");
    showLoading();
    std::weak_ptr<const bool> life = lifeToken();
    auto& e = engine();
    KVTorVenCloudStore* self = this;
    // The life token goes with each post because self is a plain pointer: the function may run
    // only while this component lives.
    auto knock = [&e, life, self](std::function<void(KVTorVenCloudStore&)> fn) {
        e.inbox().post(life, [self, fn = std::move(fn)] { fn(*self); });
    };
    auto found = [knock](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
        // Kept apart from a good answer without a save: that one leads to onNoCloudSave, which may
        // wipe the device, so a failed query must not end there.
        if (!r.ok()) return knock([](KVTorVenCloudStore& c) { c.requestFailed = true; });
        if (records.empty() || !records.front().has("GDEData"))
            return knock([](KVTorVenCloudStore& c) { c.downloadDataFailFlag = true; });
        platform::CloudRecord record = std::move(records.front());
        knock([record](KVTorVenCloudStore& c) {
            c.gameDataFetched = record;
            c.savingData = true;
        });
    };
    KVCloudUpload::findAccountRecords(*e.services().cloud, e.services().games, getUserUniqId(), found,
                                      [knock](const std::string& why) {
                                          platform::logWarning("publisher check: ", why);
                                          knock([](KVTorVenCloudStore& c) { c.requestFailed = true; });
                                      });
}

void KVTorVenCloudStore::Update() {
    // The flag is cleared before its step runs, so a step can raise another one: onCloudRecord
    // sets gotoDownLoadFlag, and the next Update serves it.
    auto take = [](bool& flag) { return flag ? (flag = false, true) : false; };
    if (take(gotoDownLoadFlag)) {
        goToDownload();
    } else if (take(savingData)) {
        onCloudRecord();
    } else if (take(downloadDataFailFlag)) {
        hideLoading();
        onNoCloudSave();
    } else if (take(requestFailed)) {
        popOutMsg(ZNGameManager::T("OP_FAIL"));
    }
}

void KVTorVenCloudStore::onCloudRecord() {
    if (!gameDataFetched) return;
    const auto& record = *gameDataFetched;
    versionCloud = record.getText("version");
    std::string running = engine().services().device->appVersion();
    auto choice = decide(record.getInt("onlineTime"), ZNDataManager::Instance().GetPlayerOnlineTime(), getUserUniqId(),
                         player().WQAccount(), ZNDataManager::checkVersionGreaterThan(running, versionCloud));
    if (choice == Decision::NewerVersion) {
        gotoDownLoadFlag = true;
        return;
    }
    if (choice == Decision::KeepLocal) return enterGame(0.1f);
    // The save on the device is kept twice before the cloud copy replaces it.
    GDEDataManager::SaveDownloadingBackup();
    keepAccountBackup(player().WQAccount());
    // A copy that is refused stops here with a message, and the game is not entered.
    if (!GDEDataManager::SaveByCloudStoreData(record.getString("GDEData"))) return popOutMsg(ZNGameManager::T("OP_FAIL"));
    // Both sequences run side by side. IESaveData waits twice for half a second before it reloads
    // the records, so the delay of 5 must stay well above that or the game would start on the old
    // ones.
    startCoroutine(IESaveData());
    enterGame(5);
}

void KVTorVenCloudStore::onNoCloudSave() {
    // Copies, because wipeLocalSave sets the player's records up anew before these values are used
    // again.
    const std::string account = getUserUniqId(), bound = player().WQAccount();
    if (!bound.empty() && bound != account) {
        // Another account's save: kept under its name, then a new kingdom for this one.
        wipeLocalSave();
        player().set_kingdomName("");
        player().set_WQAccount(account);
        if (auto* s = startScene.get(); s && s->kingdomNamePanel) s->kingdomNamePanel->setActive(true);
        return;
    }
    std::string name = player().kingdomName();
    if (!name.empty()) return enterGameWithEmptySaveData(name);
    if (auto* s = startScene.get(); s && s->kingdomNamePanel) s->kingdomNamePanel->setActive(true);
}

void KVTorVenCloudStore::wipeLocalSave() {
    // The copy comes first: it needs the saved file and the bound account, and the steps below
    // clear them.
    keepAccountBackup(player().WQAccount());
    engine().settings().deleteAll();
    GDEDataManager::ClearSaved();
    ZNDataManager::Instance().SetupDatas();
}

void KVTorVenCloudStore::enterGameWithEmptySaveData(const std::string& kingdomName) {
    wipeLocalSave();
    player().set_kingdomName(kingdomName);
    enterGame(0.1f);
}

platform::Sequence KVTorVenCloudStore::IESaveData() {
    co_await platform::waitSeconds(0.5f);
    GDEDataManager::Save();
    co_await platform::waitSeconds(0.5f);
    GDEDataManager::Init("gde_data");
    ZNDataManager::Instance().SetupDatas();
}

platform::Sequence KVTorVenCloudStore::IEEnterGame(float delayTime) {
    co_await platform::waitSeconds(delayTime);
    hideLoading();
    canEnterGameFlag = true;
    if (auto* s = startScene.get()) s->startBtnTapped();
    // This is the account that decide later compares with the one signed in.
    player().set_WQAccount(getUserUniqId());
}

void KVTorVenCloudStore::goToDownload() {
    // Saved before the alert, since confirming it quits the game.
    GDEDataManager::Save();
    std::string message = Utility::ReplaceAll(
        Utility::ReplaceAll(ZNGameManager::T("downloadVersionHint"), "{0}", versionCloud), "{1}",
        engine().services().device->appVersion());
    YWPopoutController::CreatePopoutAlert(
        "", message, 901, true, Alert::ConfrimMessage,
        [](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            auto& e = platform::Engine::current();
            e.services().device->openUrl(e.settings().getString(kStorePageKey, kStorePageDefault));
            e.services().device->quit();
        },
        "");
}

void KVTorVenCloudStore::showLoading() {
    if (auto* o = loadingPanel.get()) o->setActive(true);
    // Without this, the timer of an earlier call could close the new overlay too soon. The limit
    // hides the panel only; a late answer is still handled by Update.
    cancelInvoke("hideLoading");
    invoke("hideLoading", [this] { hideLoading(); }, kOverlayLimit);
}

void KVTorVenCloudStore::hideLoading() {
    cancelInvoke("hideLoading");
    if (auto* o = loadingPanel.get()) o->setActive(false);
}

void KVTorVenCloudStore::popOutMsg(const std::string& text) {
    hideLoading();
    YWPopoutController::CreatePopoutAlert("", text, 901, true, Alert::ConfrimMessage, {}, "");
}
