/*
 * Receives the host activity's answers by name, passes them to the title's start scene or the game
 * manager, and runs the save upload that precedes an account switch. A switch request during play
 * asks the player first, then uploads; the upload's callback only raises a flag, and Update later
 * acts on it by going to the title or showing a failure. Each listed scene gets its own manager,
 * so the account id lives in engine state and not in the component.
 */
#include "shell/cloud/KVGooglePlayManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/startup/KVStartScene.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
struct PublisherAccount {
    std::string id;
};
// The names routed to this object in Awake. The constructor registers a handler under each of the
// same names, so a new answer has to be added in both places.
constexpr const char* kAnswers[] = {"LoginSuccess", "LoginFail", "WQLoginSuccess", "WQLoginFail",
                                    "CheckPermissionSuccess", "CheckPermissionFail", "SwitchToOpenScene"};
using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;
constexpr const char* kSwitchMessage =
    "点击“好的”后会自动上传当前账号的存档，上传成功后会自动回到游戏开始页，再进行账号切换。";

// Clears the pre-animation name first, so one left by an earlier load does not carry into this
// one.
void backToTitle() {
    YWLoadingSceneController::loadingScenePreAnimationName().clear();
    YWLoadingSceneController::LoadScene("Open");
}
}  // namespace

std::string& KVGooglePlayManager::currentWQAccount() {
    return platform::Engine::current().state<PublisherAccount>().id;
}

KVGooglePlayManager::KVGooglePlayManager() {
    answer("LoginSuccess", [this](const std::string&) { LoginSuccess(); });
    answer("LoginFail", [this](const std::string&) { LoginFail(); });
    answer("WQLoginSuccess", [this](const std::string& id) { WQLoginSuccess(id); });
    answer("WQLoginFail", [this](const std::string&) { WQLoginFail(); });
    answer("CheckPermissionSuccess", [this](const std::string&) { CheckPermissionSuccess(); });
    answer("CheckPermissionFail", [this](const std::string&) { CheckPermissionFail(); });
    answer("SwitchToOpenScene", [this](const std::string&) { SwitchToOpenScene(); });
}

// The object must bear kObjectName, because the routes name their target by that string. With no
// host service nothing is routed.
void KVGooglePlayManager::Awake() {
    gameObject().setName(kObjectName);
    if (auto& host = engine().services().host)
        for (const char* a : kAnswers) host->route(a, kObjectName);
}

// startScene stays empty on the managers made by addToEveryScene, so there this report changes
// nothing.
void KVGooglePlayManager::LoginSuccess() {
    if (startScene) startScene->isDeviceSupportGooglePlay = true;
}
void KVGooglePlayManager::LoginFail() {
    if (startScene) startScene->isDeviceSupportGooglePlay = false;
}
void KVGooglePlayManager::WQLoginSuccess(const std::string& userId) {
    currentWQAccount() = userId;
    ZNGameManager::Instance().isWQLogin = true;
}
// Leaves currentWQAccount alone: it still holds the id of the last successful sign-in.
void KVGooglePlayManager::WQLoginFail() { ZNGameManager::Instance().isWQLogin = false; }
void KVGooglePlayManager::CheckPermissionSuccess() {
    if (startScene) startScene->isAllPermissionOK = true;
}
void KVGooglePlayManager::CheckPermissionFail() {
    if (startScene) startScene->isAllPermissionOK = false;
}

// Only success is remembered. While no host is available each call looks again and logs the error
// again.
bool KVGooglePlayManager::InitGP() {
    if (hasActivity) return true;
    auto& host = engine().services().host;
    hasActivity = host && host->available();
    if (!hasActivity) platform::logError("KVGooglePlayManager: no host activity");
    return hasActivity;
}

void KVGooglePlayManager::loginWQ() {
    if (InitGP()) engine().services().host->call("loginBtnTapped", {""});
}

// Uploads first only where there is play to save: in "GameScene", in "HomeScene", and in "new"
// once GetDimension is not 0. In "new" with dimension 0, or in "Open", it goes straight to the
// title. isUploading is set before the choice, so a repeated request cannot stack a second alert.
void KVGooglePlayManager::SwitchToOpenScene() {
    if (isUploading) return;
    isUploading = true;
    auto* active = engine().scenes().activeScene();
    const std::string scene = active ? active->name() : std::string();
    const bool upload = scene == "GameScene" || scene == "HomeScene" ||
                        (scene == "new" && ZNDataManager::Instance().GetDimension() != 0);
    if (!upload) {
        if (scene == "Open" || scene == "new") backToTitle();
        return; // elsewhere the request waits for the next scene's manager
    }
    // The alert may be answered after this manager is gone, so the handler holds a Ref and checks
    // it before use.
    platform::Ref<KVGooglePlayManager> self(this);
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T(kSwitchMessage), 901, true, Alert::ConfrimMessage,
                                          [self](YWPopoutController&, Answer a) {
                                              auto* m = self.get();
                                              if (!m || a != Answer::OnConfirm) return;
                                              ZNGameManager::Instance().isUploadingWQData = true;
                                              m->uploadData();
                                          },
                                          "");
}

void KVGooglePlayManager::uploadData() {
    showLoading();
    auto data = KVCloudUpload::gather(ZNGameManager::Instance().lastWQLoginAccount);
    // The callback touches nothing but the two flags; scene changes and pop-outs are left to
    // Update. The life token goes along because the lambda captures a bare this.
    bool started = KVCloudUpload::start(engine(), lifeToken(), std::move(data), [this](bool stored) {
        (stored ? uploadDataSuccessFlag : uploadDataFailFlag) = true;
    });
    // An upload that could not start takes the same path as one the store refused.
    if (!started) uploadDataFailFlag = true;
}

// Each flag is cleared before it is acted on, so one result is handled once. On success the
// overlay stays up while the title loads; on failure popOutMsg takes it down and a new request is
// accepted.
void KVGooglePlayManager::Update() {
    if (uploadDataSuccessFlag) {
        uploadDataSuccessFlag = false;
        backToTitle();
        isUploading = false;
    } else if (uploadDataFailFlag) {
        uploadDataFailFlag = false;
        popOutMsg(ZNGameManager::T("OP_FAIL"));
        isUploading = false;
        ZNGameManager::Instance().isUploadingWQData = false;
    }
}

void KVGooglePlayManager::showLoading() {
    if (auto* o = loadingPanel.get()) o->setActive(true);
}

void KVGooglePlayManager::hideLoading() {
    if (auto* o = loadingPanel.get()) o->setActive(false);
}

// The overlay's canvas has order 950 and the alert 901, so the overlay must go first or it would
// cover the message.
void KVGooglePlayManager::popOutMsg(const std::string& text) {
    hideLoading();
    YWPopoutController::CreatePopoutAlert("", text, 901, true, Alert::ConfrimMessage, {}, "");
}

void KVGooglePlayManager::addToEveryScene(platform::Engine& engine) {
    // The title builds its own, with its start logic.
    engine.scenes().addSceneBuiltListener([](platform::Engine& e, const std::string& scene) {
        if (scene != "HomeScene" && scene != "GameScene" && scene != "new") return;
        auto& m = e.createObject(kObjectName).addComponent<KVGooglePlayManager>();
        namespace ui = platform::ui;
        ui::Node canvas = ui::canvas(e, "AccountSwitchCanvas", 950);
        ui::Node overlay = ui::panel(canvas, "Loading", {1242, 2280}, platform::Color::rgba8(0, 0, 0, 170)).stretch();
        ui::text(overlay, "LoadingText", ZNGameManager::T("ac_uploading"), 44);
        // Starts hidden; showLoading and hideLoading reach it through loadingPanel and do nothing
        // on a manager without one.
        overlay.active(false);
        m.loadingPanel = overlay.object();
    });
}
