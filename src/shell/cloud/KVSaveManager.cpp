/*
 * Runs the account page: signing in to and out of the games service, the tab that shows the save
 * panel, and the follow-up to cloud requests. Results arrive as flags that Update takes up one per
 * frame, and each leads to a pop-out or the next step of the transfer. The loading overlay doubles
 * as the lock: while it is visible, requestRunning makes the login and logout buttons ignore taps.
 */
#include "shell/cloud/KVSaveManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVCountDown.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
constexpr int kSaveManagerPopoutOrder = 901;
constexpr float kSaveManagerOverlayLimit = 30; // seconds the overlay stays up, answer or not

// Accepts an empty reference, so a page built without some of its parts still works.
void show(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}

std::string activeSceneName(platform::Engine& e) {
    auto* s = e.scenes().activeScene();
    return s ? s->name() : std::string();
}
} // namespace

// Can be null, so callers test it; cloud() below dereferences its service and needs it to exist.
platform::GamesService* KVSaveManager::games() const { return engine().services().games.get(); }
platform::CloudStore& KVSaveManager::cloud() const { return *engine().services().cloud; }

// Returns a function that posts work for this page to the engine's inbox and does not run it on
// the spot. It captures the engine, a life token and a bare pointer, so calling it reads nothing
// from the page, even if the page is already gone.
KVSaveManager::Knock KVSaveManager::knocker() {
    platform::Engine& e = engine();
    std::weak_ptr<const bool> life = lifeToken();
    KVSaveManager* self = this;
    // The inbox drops the task once the life token is gone, so self is alive when it runs.
    return [&e, life, self](std::function<void(KVSaveManager&)> fn) {
        e.inbox().post(life, [self, fn = std::move(fn)] { fn(*self); });
    };
}

void KVSaveManager::Start() {
    uploadDataSuccessFlag = false;
    downloadDataFailFlag = false;
#if !VANTORELS_DEV_TOOLS
    isDebugAccount = false; // no test account in a player's build
#endif
    // The invite button starts off; checkUserLogInState turns it on only for a signed-in player.
    if (auto* invite = inviteBtn.get()) invite->refreshBtnState(false);
    checkUserLogInState();
    checkInviteOpenState();
    refreshSavePanelState();
    if (auto* title = accountTitle.get()) title->text = ZNGameManager::T("ac_gpAccount");
}

// At most one result is handled per frame, with transfers ahead of invites and the phone's answer
// last.
void KVSaveManager::Update() {
    if (handleTransferFlag() || handleInviteFlag()) return;
    handlePhoneAnswer();
}

bool KVSaveManager::handleTransferFlag() {
    // Reads a flag and clears it in one step, before its handler runs, so a handler that raises
    // the same flag again is not undone. The order of the chain is the priority: if
    // uploadDataSuccessFlag and savingData are both set, the second waits for the next frame.
    auto take = [](bool& flag) { return flag ? (flag = false, true) : false; };
    if (take(uploadDataSuccessFlag)) {
        onUploadStored();
    } else if (take(gotoDownLoadFlag)) {
        goToDownload();
    } else if (take(downloadDataFailFlag)) {
        hideLoading();
        popOutFailMsg();
    } else if (take(getLastUploadTimeSuccess)) {
        hideLoading();
        createGetDownloadTimePopout();
    } else if (take(getLastUploadTimeFail)) {
        hideLoading();
        createNoDownloadTimePopout();
    } else if (take(savingData)) {
        onRecordFetched();
    } else {
        return false;
    }
    return true;
}

bool KVSaveManager::isPlayerLogin() const {
    if (isDebugAccount) return true;
    auto* g = games();
    return g && g->signedIn();
}

// Gives an empty id when there is no games service. The debug id is returned without being stored
// in UserUniqId.
std::string KVSaveManager::getUserUniqId() {
    if (isDebugAccount) return kDebugAccountId;
    auto* g = games();
    UserUniqId = g ? g->userId() : std::string();
    return UserUniqId;
}

// Brings the buttons in line with the sign-in state and can be called at any time. Signed in, the
// two countdown buttons set their own state through initState; signed out, they and the invite
// button are switched off.
void KVSaveManager::checkUserLogInState() {
    if (isPlayerLogin()) {
        show(loginBtn, false);
        show(accountBtn, true);
        if (auto* t = accountText.get()) t->text = getUserUniqId();
        if (auto* b = inviteBtn.get()) b->refreshBtnState(true);
        if (auto* b = uploadCD.get()) b->initState();
        if (auto* b = downloadCD.get()) b->initState();
    } else {
        show(loginBtn, true);
        show(accountBtn, false);
        for (auto* b : {uploadCD.get(), downloadCD.get(), inviteBtn.get()})
            if (b) b->refreshBtnState(false);
    }
}

// Exactly one of the two tabs gets sprite 1: the account tab while the save panel shows, otherwise
// the basic one.
void KVSaveManager::refreshSavePanelState() {
    show(savePanel, showSavePanel);
    auto* basic = basicSettingImg.get();
    auto* account = accountSettingImg.get();
    if (basic) basic->sprite = btSprites[showSavePanel ? 0 : 1];
    if (account) account->sprite = btSprites[showSavePanel ? 1 : 0];
}

void KVSaveManager::basicSettingBtnTapped() {
    showSavePanel = false;
    refreshSavePanelState();
    checkUserLogInState();
}

void KVSaveManager::accountSettingBtnTapped() {
    showSavePanel = true;
    refreshSavePanelState();
    checkUserLogInState();
}

void KVSaveManager::loginBtnTapped() {
    if (requestRunning()) return;
    login();
}

void KVSaveManager::login() {
    // Tapping login withdraws the opt-out that a confirmed logout records.
    ZNDataManager::Instance().settingData->set_GPDontLogin(false);
    if (auto* g = games()) {
        // The sign-in answer may come after the page is closed, so the callback goes through a
        // Ref.
        platform::Ref<KVSaveManager> self(this);
        g->signIn([self](bool ok) {
            if (auto* page = self.get()) page->HandleAction(ok);
        });
    }
    // Shows the state as it is now; HandleAction refreshes again once a sign-in succeeds, and a
    // failed one changes nothing further.
    checkUserLogInState();
}

void KVSaveManager::HandleAction(bool success) {
    if (!success) return;
    platform::logInfo("account: signed in to the games service");
    checkUserLogInState();
}

void KVSaveManager::logoutBtnTapped() {
    if (requestRunning()) return;
    platform::Ref<KVSaveManager> self(this);
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("ac_logoutGPMsg"), kSaveManagerPopoutOrder, true, Alert::ConfrimOrCancel,
        [self](YWPopoutController&, Answer a) {
            auto* page = self.get();
            if (!page) return;
            auto& gm = ZNGameManager::Instance();
            if (a == Answer::OnConfirm) {
                ZNDataManager::Instance().settingData->set_GPDontLogin(true);
                if (auto* g = page->games()) g->signOut();
                page->checkUserLogInState();
                return;
            }
            // Reached by any answer other than confirm. Only the TORVEN channel outside the TapTap
            // version goes on, to the screen that belongs to the active scene.
            if (gm.channelType != ZNConstants::ChannelType::TORVEN || gm.isTapTapVersion) return;
            std::string scene = activeSceneName(page->engine());
            if (scene == "HomeScene")
                gm.gotoSettingPanelTorVen();
            else if (scene == "GameScene")
                gm.popUpploadingMessage();
        },
        "con");
}

// Shows the overlay and restarts its 30-second limit. Since the overlay is also the lock, taps are
// accepted again after that time even if no answer has come.
void KVSaveManager::showLoading() {
    show(loadingPanel, true);
    // Only the latest request's limit counts: an older one must not uncover it.
    cancelInvoke("hideLoading");
    invoke("hideLoading", [this] { hideLoading(); }, kSaveManagerOverlayLimit);
}

void KVSaveManager::hideLoading() {
    // Drops the pending limit too, so it cannot fire later and hide the overlay of the next
    // request.
    cancelInvoke("hideLoading");
    show(loadingPanel, false);
}

// A page without an overlay object never counts as busy.
bool KVSaveManager::requestRunning() const {
    auto* o = loadingPanel.get();
    return o && o->activeSelf();
}

void KVSaveManager::popOutMsg(const std::string& text) {
    YWPopoutController::CreatePopoutAlert("", text, kSaveManagerPopoutOrder, true, Alert::ConfrimMessage, {}, "");
}

void KVSaveManager::popUploadSuccessMsg() { popOutMsg(ZNGameManager::T("UPLOAD_DATA_SUCCESS_HINT")); }
void KVSaveManager::popOutFailMsg() { popOutMsg(ZNGameManager::T("OP_FAIL")); }
