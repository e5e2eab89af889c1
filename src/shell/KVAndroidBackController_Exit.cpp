// The TORVEN edition's exit: ask, upload the publisher account's save to the cloud
// store, and quit only once the upload has been stored.
#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/KVAndroidBackController.h"
#include "shell/YWPopoutController.h"
#include "shell/ZNGameManager.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
KVAndroidBackController& controller() {
    return KVAndroidBackController::Instance();
}

// What the cloud record carries, taken on the main thread before the request goes.
struct Upload {
    std::string account, save, version;
    int onlineTime = 0, gem = 0;
    std::vector<std::pair<const char*, int>> settings;
};

// Copies everything the upload needs into plain values, so the store's thread does not have to
// touch the game's singletons. The setting data must exist, as it is dereferenced straight away.
Upload gather() {
    auto& data = ZNDataManager::Instance();
    auto& s = *data.settingData;
    Upload u;
    u.account = ZNGameManager::Instance().lastWQLoginAccount;
    u.save = GDEDataManager::GetSavedData();
    u.version = platform::Engine::current().services().device->appVersion();
    u.onlineTime = data.GetPlayerOnlineTime();
    u.gem = data.GetGem();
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

// Takes the record by value and hands it back, so the same steps serve a record found in the store
// and a new one.
platform::CloudRecord fill(platform::CloudRecord record, const Upload& u) {
    record.set("userName", u.account);
    record.set("coin", 0);
    record.set("onlineTime", u.onlineTime);
    record.set("gem", u.gem);
    record.set("GDEData", u.save);
    for (const auto& [name, value] : u.settings)
        record.set(name, value);
    record.set("version", u.version);
    return record;
}
} // namespace

void KVAndroidBackController::askBeforeExit(const std::string& scene) {
    // Stays set while the question is open and through the upload; declining, quitting without an
    // upload, or a failed upload clears it.
    isExiting = true;
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("退出游戏前请使用云存档功能上传数据，以避免游戏进度丢失。是否要退出游戏？"), 901,
        true, Alert::ConfrimOrCancel,
        [scene](YWPopoutController&, Answer a) { controller().exitAnswer(scene, a == Answer::OnConfirm); },
        "con");
}

// Declining leads back to a panel or message that depends on the scene. Confirming goes through
// the upload in the two play scenes, and in "new" only when the dimension is not 0; otherwise it
// quits directly.
void KVAndroidBackController::exitAnswer(const std::string& scene, bool confirmed) {
    auto& gm = ZNGameManager::Instance();
    if (!confirmed) {
        isExiting = false;
        if (scene == "HomeScene")
            gm.gotoSettingPanelTorVen();
        else if (scene == "GameScene")
            gm.popUpploadingMessage();
        return;
    }
    if (scene == "GameScene" || scene == "HomeScene") {
        saveDataBeforeExit();
    } else if (scene == "new" && ZNDataManager::Instance().GetDimension() != 0) {
        saveDataBeforeExit();
    } else {
        isExiting = false;
        exitWQ();
    }
}

void KVAndroidBackController::saveDataBeforeExit() {
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("点击“好的”后会自动上传当前账号的存档，上传成功后会自动退出。"), 901, true,
        Alert::ConfrimMessage,
        [](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            // Raised before the upload starts because uploadData can fail at once, and
            // reportUploadFailure then lowers it; the other way round it would stay up.
            ZNGameManager::Instance().isUploadingWQData = true;
            controller().uploadData();
        },
        "");
}

// Shows the loading display, gathers the data, looks for the account's record and saves over it or
// into a new one. The method returns before the outcome is known; that arrives later as one of two
// flags set on the main thread.
void KVAndroidBackController::uploadData() {
    showLoading();
    platform::Engine& e = engine();
    // Not owned here: the completions run on the store's own thread while it lives.
    platform::CloudStore* cloud = e.services().cloud.get();
    Upload u = gather();
    // The completions run on the store's thread: they only fill and send the record and
    // knock on the main thread, and are dropped if this controller is gone by then.
    auto knock = [&e, life = std::weak_ptr<const bool>(lifeToken())](bool stored) {
        e.inbox().post(life, [stored] {
            auto* c = KVAndroidBackController::InstanceIfExists();
            if (!c) return;
            if (stored)
                c->uploadDataSuccessFlag = true;
            else
                c->uploadFailed_ = true;
        });
    };
    try {
        // The completion captures the gathered data by value, since the local copy is gone by the
        // time the store answers.
        cloud->find("gameData", "userName", platform::CloudValue(u.account),
                    [cloud, u, knock](const platform::CloudResult& found,
                                      std::vector<platform::CloudRecord> records) {
                        // A failed search must not be taken for an empty one: going on would
                        // create a second record for an account that may already have one.
                        if (!found.ok()) return knock(false);
                        // The first match is reused; a new record is made only when the search
                        // succeeds and finds none.
                        platform::CloudRecord record =
                            records.empty() ? platform::CloudRecord("gameData") : std::move(records.front());
                        // The outer try has been left by the time this runs, so a throw from save
                        // has to be caught here and turned into a failed knock, or the main thread
                        // would hear nothing.
                        try {
                            cloud->save(fill(std::move(record), u),
                                        [knock](const platform::CloudResult& saved, platform::CloudRecord) {
                                            knock(saved.ok());
                                        });
                        } catch (const platform::CloudError&) {
                            knock(false);
                        }
                    });
    } catch (const platform::CloudError& err) {
        platform::logWarning("the exit upload cannot start: ", err.what());
        // Still on the main thread here, so the failure is reported directly without passing
        // through the inbox.
        reportUploadFailure();
    }
}

// Undoes what the attempt set up: the loading display goes and both flags are lowered, so the
// player can ask to exit again.
void KVAndroidBackController::reportUploadFailure() {
    hideLoading();
    popOutMsg(ZNGameManager::T("OP_FAIL"));
    isExiting = false;
    // The upload is over: scene changes that wait for it may go on.
    ZNGameManager::Instance().isUploadingWQData = false;
}

void KVAndroidBackController::popOutMsg(const std::string& text) {
    YWPopoutController::CreatePopoutAlert("", text, 901, true, Alert::ConfrimMessage, {}, "");
}

void KVAndroidBackController::exitWQ() {
    // Saves locally before the host is called, so the save is made even when no host can be
    // reached and the call is skipped.
    GDEDataManager::Save();
    if (InitGP()) host_->call("exitWQ", {""});
}

// Only success is remembered: once host_ is set, later calls return at once, while a failure is
// tried again next time. Exceptions become a false result, so callers need only test it.
bool KVAndroidBackController::InitGP() {
    if (host_) return true;
    try {
        auto host = engine().services().host;
        if (host && host->available()) {
            host_ = std::move(host);
            return true;
        }
        platform::logInfo("the host activity is not available");
    } catch (const std::exception& err) {
        platform::logWarning("the host activity cannot be reached: ", err.what());
    }
    return false;
}
