/*
 * Turns a released back key into a single step: Update waits out the cooldown, settles any upload
 * result left by the exit steps, then reads the key. With no popout showing, the press fades out
 * the top panel of popStacks or goes to changeScene, and resumeGame then sets the level's pause
 * state. On the TORVEN channel the same press goes on to the exit steps, unless isTapTapVersion or
 * isExiting is set. Separately, pausing or losing the focus saves in the title scenes.
 */
#include "shell/game/KVAndroidBackController.h"

#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/quit_signal.h"
#include "platform/services/services.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
// The run's quit pauses the application first, so the game saves as it does when a
// phone pauses it; then the device ends the application.
void quitGame(platform::Engine& engine) {
    platform::quitRun(engine);
    engine.services().device->quit();
}

// Without an active scene the result is an empty name, which equals none of the scene names tested
// below.
std::string activeSceneName() {
    auto* s = platform::Engine::current().scenes().activeScene();
    return s ? s->name() : std::string();
}
} // namespace

void KVAndroidBackController::addToStack(platform::Object& panel) {
    popStacks.emplace_back(panel);
}

// When the same panel was pushed twice, its lower entry goes: [A, B, A] becomes [B, A]. The search
// cannot fail, since the top entry matches itself, so erase gets a valid position.
void KVAndroidBackController::removeFromStack() {
    if (popStacks.empty()) return;
    platform::Object* top = popStacks.back().get();
    auto first = std::find_if(popStacks.begin(), popStacks.end(), [&](auto& r) { return r.get() == top; });
    popStacks.erase(first);
}

void KVAndroidBackController::removeFromStack(platform::Object& panel) {
    for (auto it = popStacks.rbegin(); it != popStacks.rend(); ++it)
        if (it->get() == &panel) {
            // next(it).base() is the forward iterator to the very element that it points at;
            // it.base() would be one past it. Removing A from [A, B, A] leaves [A, B].
            popStacks.erase(std::next(it).base());
            return;
        }
}

void KVAndroidBackController::showLoading() {
    if (auto* p = loadingPanel.get()) p->setActive(true);
}

void KVAndroidBackController::hideLoading() {
    if (auto* p = loadingPanel.get()) p->setActive(false);
}

// Made on first use, when a panel may already be opening: the stack starts empty here,
// not at the first frame, so that panel keeps its entry.
void KVAndroidBackController::SingletonAwake() {
    clearStack();
}

bool KVAndroidBackController::backReleased() const {
    auto& input = platform::UiSystem::of(engine()).input();
    return input.getKeyUp(platform::Key::Escape) || input.getKeyUp(platform::Key::Back);
}

void KVAndroidBackController::Update() {
    // Returning here puts off everything below, upload results included, and a key released during
    // the cooldown is not read. cdTime starts at kCoolDown, so the first 0.3 s after creation are
    // covered too.
    if (cdTime > 0) {
        cdTime -= engine().time().deltaTime();
        return;
    }
    if (uploadFailed_) {
        uploadFailed_ = false;
        reportUploadFailure();
    }
    if (uploadDataSuccessFlag) {
        hideLoading();
        // Lowered before exitWQ, so one stored upload leads to one exit.
        uploadDataSuccessFlag = false;
        isExiting = false;
        ZNGameManager::Instance().isUploadingWQData = false;
        exitWQ();
    }
    // Upload results are settled above this line, so they get through even while enableBackBtn is
    // false.
    if (!enableBackBtn || !backReleased()) return;
    cdTime = kCoolDown;
    auto& gm = ZNGameManager::Instance();
    if (!YWPopoutController::isShowingPopout()) {
        // A destroyed panel's entry is only dropped.
        while (!popStacks.empty() && !popStacks.back())
            popStacks.pop_back();
        // A level that has ended offers the way home over any panel; the flag outlives
        // the level, so in the town it must not send a player with a panel open to
        // the title.
        const bool levelEnded = gm.isGameFinished && activeSceneName() == "GameScene";
        // The fading panel's entry is not popped here; taking it off the stack is left to the
        // panel animations.
        if (popStacks.empty() || levelEnded)
            changeScene();
        else
            UIEffectManager::Instance().hideAnimFadeOut(*popStacks.back());
        resumeGame();
    }
    // isExiting keeps a second press from asking again while a question is open or an upload runs.
    // "Logo" and "begin" exit without a question.
    if (gm.channelType != ZNConstants::ChannelType::TORVEN || gm.isTapTapVersion || isExiting) return;
    std::string scene = activeSceneName();
    if (scene == "Logo" || scene == "begin")
        exitWQ();
    else if (scene == "GameScene" || scene == "HomeScene" || scene == "new" || scene == "Open")
        askBeforeExit(scene);
}

void KVAndroidBackController::changeScene() {
    // A scene other than the three below ignores the call.
    std::string scene = activeSceneName();
    if (scene == "HomeScene") {
        clearStack();
        YWLoadingSceneController::LoadScene("Open");
        YWLoadingSceneController::loadingScenePreAnimationName() = "";
    } else if (scene == "Open") {
        YWPopoutController::CreatePopoutAlert(
            "", ZNGameManager::T("ASK_QUIT_GAME"), 901, true, Alert::ConfrimOrCancel,
            [](YWPopoutController& p, Answer a) {
                if (a != Answer::OnConfirm) return;
                platform::logInfo("==========================QUIT");
                quitGame(p.engine());
            },
            "con");
    } else if (scene == "GameScene") {
        YWPopoutController::CreatePopoutAlert(
            "", ZNGameManager::T("BACK_HOME_HINT"), 901, true, Alert::ConfrimOrCancel,
            [](YWPopoutController&, Answer a) {
                if (a != Answer::OnConfirm) return;
                // Clearing before the load gives the town an empty stack, so a press there reaches
                // changeScene unless a panel has opened since.
                KVAndroidBackController::Instance().clearStack();
                YWLoadingSceneController::loadingScenePreAnimationName() = "";
                YWLoadingSceneController::LoadScene("HomeScene");
                auto& gm = ZNGameManager::Instance();
                gm.goldRate = 1;
                gm.isShowInteAds = true;
            },
            "con");
    }
}

void KVAndroidBackController::resumeGame() {
    if (activeSceneName() != "GameScene") return;
    auto& gm = ZNGameManager::Instance();
    // An unfinished level runs on after the press; a finished one stays paused.
    gm.isGamePaused = gm.isGameFinished;
}

void KVAndroidBackController::OnApplicationPause(bool paused) {
    if (paused) saveInTitleScenes();
}

void KVAndroidBackController::OnApplicationFocus(bool focused) {
    if (!focused) saveInTitleScenes();
}

// Both pausing and losing the focus lead here, so one trip to the background can save twice.
// InstanceIfExists keeps this from creating a data manager merely to save.
void KVAndroidBackController::saveInTitleScenes() {
    std::string scene = activeSceneName();
    if (scene != "Open" && scene != "new") return;
    auto* data = ZNDataManager::InstanceIfExists();
    if (data && data->playerData) GDEDataManager::Save();
}
