// The TORVEN edition's exit: ask, upload the publisher account's save to the cloud
// store, and quit only once the upload has been stored.
#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
KVAndroidBackController& controller() {
    return KVAndroidBackController::Instance();
}
} // namespace

// isExiting is raised before the question appears, so that Update does not ask again at the next
// press. The scene name is captured by value because the answer comes after this call has
// returned, and it is judged by the scene in which the question was asked.
void KVAndroidBackController::askBeforeExit(const std::string& scene) {
    isExiting = true;
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("退出游戏前请使用云存档功能上传数据，以避免游戏进度丢失。是否要退出游戏？"), 901,
        true, Alert::ConfrimOrCancel,
        [scene](YWPopoutController&, Answer a) { controller().exitAnswer(scene, a == Answer::OnConfirm); },
        "con");
}

void KVAndroidBackController::exitAnswer(const std::string& scene, bool confirmed) {
    auto& gm = ZNGameManager::Instance();
    if (!confirmed) {
        // Declining frees the back key to ask again.
        isExiting = false;
        if (scene == "HomeScene")
            gm.gotoSettingPanelTorVen();
        else if (scene == "GameScene")
            gm.popUpploadingMessage();
        return;
    }
    // A confirmed exit uploads first from a level, from the town, and from "new" when the
    // dimension is not 0. From "Open", or from "new" in dimension 0, it goes straight to exitWQ,
    // which saves locally.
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
            // Must be set before uploadData: if the upload cannot start, reportUploadFailure
            // clears the flag inside that call, and setting it afterwards would leave it on with
            // no upload running.
            ZNGameManager::Instance().isUploadingWQData = true;
            controller().uploadData();
        },
        "");
}

void KVAndroidBackController::uploadData() {
    showLoading();
    // Answers are dropped if this controller is gone by then.
    bool started = KVCloudUpload::start(engine(), lifeToken(), KVCloudUpload::gather(ZNGameManager::Instance().lastWQLoginAccount),
                                        [](bool stored) {
                                            auto* c = KVAndroidBackController::InstanceIfExists();
                                            if (!c) return;
                                            if (stored)
                                                c->uploadDataSuccessFlag = true;
                                            else
                                                c->uploadFailed_ = true;
                                        });
    // A failed start is reported at once; a failure that comes through the callback waits for
    // Update.
    if (!started) reportUploadFailure();
}

// Lowering isExiting here lets the player try the exit again with the back key.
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

// The local save is made even when no host can be reached; in that case no exit call follows.
void KVAndroidBackController::exitWQ() {
    GDEDataManager::Save();
    if (InitGP()) host_->call("exitWQ", {""});
}

// Only success is remembered: once host_ is set, later calls return true without testing
// available() again, while a failure is tried afresh next time. The local host is a copy of the
// shared pointer, so moving it into host_ leaves the services' own pointer in place.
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
