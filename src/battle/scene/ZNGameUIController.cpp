/*
 * Runs the battle's speed and auto-battle buttons, the countdown of the timed speed boost and the
 * pages that offer it. The stored battleSpeed setting (0, 1 or 2) decides the speed; currentSpeed
 * is a copy of it. A tap, a reward or a purchase changes the setting and then calls
 * refreshSpeedBtn(), which limits it to what the player may use and applies the time scale and the
 * icon. Update() counts the boost down and, once it is used up, refreshes the button every frame
 * until the game is finished.
 */
#include "battle/scene/ZNGameUIController.h"

#include "battle/adverts/KVAdsController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/scene/ZNGameController.h"
#include "foundations/Utility.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <cstdio>

namespace {
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
// The lasting purchase, set by purchaseVipSuccess(), as opposed to the boost, which runs out with
// speedBattleTime.
bool fastModeBought() { return settings().isSpeed3ModeEnabled(); }
}  // namespace

// A dimension above 0 is enough by itself, whatever the best level is; autoBattleUnlocked()
// follows the same pattern with its own level.
bool ZNGameUIController::speedsUnlocked() {
    ZNDataManager& dm = ZNDataManager::Instance();
    return dm.GetNewBestLevel() >= ZNConstants::SpeedBattleUnLockLv || dm.GetDimension() > 0;
}

bool ZNGameUIController::autoBattleUnlocked() {
    ZNDataManager& dm = ZNDataManager::Instance();
    return dm.GetNewBestLevel() >= ZNConstants::AutoBattleUnLockLv || dm.GetDimension() > 0;
}

// 3725 seconds become 01:02:05. The caller passes no negative value, which would put minus signs
// into the fields.
std::string ZNGameUIController::boostText(int s) {
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
    return out;
}

void ZNGameUIController::Start() {
    ZNGameManager::Instance().GameUiController = this;
    if (debugPanel) debugPanel->setActive(settings().IsDebug());
    showAutoState();
    showBoostText(false, "");
    currentSpeed = settings().battleSpeed();
    // Comes last because it may turn the boost text on again: a player without the speeds and
    // without a boost gets the offer text that the earlier call had hidden.
    refreshSpeedBtn();
}

void ZNGameUIController::Update() {
    // The twentieth level passed in this run frees the button at once.
    if (autoShownLocked_ && autoBattleUnlocked()) showAutoState();
    const float left = player().speedBattleTime();
    if (left <= 0) {
        if (speed3ModeLeftTimeText) speed3ModeLeftTimeText->text = "";
        // A result or revive layer runs at time scale 1 and times its automatic replay
        // and close by it; the speed comes back with the revive.
        if (!ZNGameManager::Instance().isGameFinished) refreshSpeedBtn();
        return;
    }
    // Counted in unscaled time, so a faster battle doesn't use up the boost sooner. The last step
    // usually ends below zero: 0.010 left less 0.016 stores -0.006. The text is held at 00:00:00,
    // while the stored negative value tells refreshSpeedBtn() that a boost has run out.
    const float now = left - engine().time().unscaledDeltaTime();
    player().set_speedBattleTime(now);
    showBoostText(true, boostText(int(now > 0 ? now : 0)));
}

void ZNGameUIController::showBoostText(bool shown, const std::string& text) {
    if (!speed3ModeLeftTimeText) return;
    speed3ModeLeftTimeText->text = text;
    speed3ModeLeftTimeText->gameObject().setActive(shown);
}

void ZNGameUIController::showAutoState() {
    // Locked, the button says so before it is tapped, as the speed button does.
    autoShownLocked_ = !autoBattleUnlocked() && !spAutoBattleLocked.empty();
    // The second icon stands for auto battle switched on. When no locked icon is set, a locked
    // player sees the ordinary ones.
    if (imgAutoBattle)
        imgAutoBattle->sprite = autoShownLocked_ ? spAutoBattleLocked : spsAutoBattle[settings().isAutoBattle() ? 1 : 0];
    if (autoBattleText) autoBattleText->text = ZNGameManager::T("Auto");
}

// The cases go from the strongest right to the weakest: purchase, then locked speeds, then
// unlocked speeds with a boost that has run out. Each corrects the stored speed before it is read
// back below, so a speed the player may no longer use isn't applied.
void ZNGameUIController::refreshSpeedBtn() {
    GDESettingData& s = settings();
    const float boost = player().speedBattleTime();
    if (fastModeBought()) {
        // A purchase makes the boost pointless, so its rest is cleared and the countdown stops.
        player().set_speedBattleTime(0);
        showBoostText(false, "");
    } else if (!speedsUnlocked()) {
        // While the speeds are locked, a running boost allows speed 1 at most and no boost allows
        // only 0. A stored 2 becomes 1 in the first case and 0 in the second.
        if (boost > 0) {
            if (s.battleSpeed() > 1) s.set_battleSpeed(1);
            // Shown empty for the moment; Update() writes the remaining time on its next pass.
            showBoostText(true, "");
        } else {
            if (s.battleSpeed() > 0) s.set_battleSpeed(0);
            showBoostText(true, ZNGameManager::T("2xSpeed10Time"));
        }
    } else if (boost < 0) {
        // The boost has just run out.
        if (s.battleSpeed() == 2) s.set_battleSpeed(1);
        showBoostText(false, "");
    }
    currentSpeed = s.battleSpeed();
    switch (currentSpeed) {
    case 1: twoSpeedBtnTapped(); break;
    case 2: threeSpeedBtnTapped(); break;
    default: normalSpeedBtnTapped(); break;
    }
}

// Like the two methods after it, this sets only the time scale and the icon. It doesn't store the
// speed, so a call on its own lasts only until the next refreshSpeedBtn().
void ZNGameUIController::normalSpeedBtnTapped() {
    engine().time().setTimeScale(kTimeScales[0]);
    const bool locked = !fastModeBought() && !speedsUnlocked();
    if (imgSpeed) imgSpeed->sprite = locked ? spsSpeedNoVip[0] : spsSpeed[0];
}

void ZNGameUIController::twoSpeedBtnTapped() {
    engine().time().setTimeScale(kTimeScales[1]);
    const bool free = fastModeBought() || speedsUnlocked();
    if (imgSpeed) imgSpeed->sprite = free ? spsSpeed[1] : spsSpeedNoVip[1];
}

// Needs no locked icon, because refreshSpeedBtn() lowers a locked player to speed 1 or 0 before it
// chooses a method.
void ZNGameUIController::threeSpeedBtnTapped() {
    engine().time().setTimeScale(kTimeScales[2]);
    if (imgSpeed) imgSpeed->sprite = spsSpeed[2];
}

void ZNGameUIController::speedBtnTapped() {
    GDESettingData& s = settings();
    const bool boosted = player().speedBattleTime() > 0;
    if (fastModeBought()) {
        // With the purchase each tap goes round 0, 1, 2 and back to 0.
        if (currentSpeed >= 0 && currentSpeed <= 2) s.set_battleSpeed((currentSpeed + 1) % 3);
    } else if (speedsUnlocked()) {
        // With unlocked speeds the round is the same, but the step from 1 to 2 needs a running
        // boost. Without one the tap opens the offer page and the speed stays at 1.
        if (currentSpeed == 2) {
            s.set_battleSpeed(0);
        } else if (currentSpeed == 1 && boosted) {
            s.set_battleSpeed(2);
        } else if (currentSpeed == 1) {
            // Auto battle is switched off and the battle paused so that it doesn't play on behind
            // the offer. CloseVipPage() lifts the pause but leaves auto battle off.
            if (s.isAutoBattle()) {
                s.set_isAutoBattle(false);
                showAutoState();
            }
            ZNGameManager::Instance().isGamePaused = true;
            if (adsPage) UIEffectManager::Instance().showAnimFadeIn(*adsPage);
        } else if (currentSpeed == 0) {
            s.set_battleSpeed(1);
        }
        currentSpeed = s.battleSpeed();
    } else if (!boosted) {
        watchAdsForBattleSpeed();
        currentSpeed = s.battleSpeed();
    } else {
        // A locked player with a boost switches between 0 and 1 only; speed 2 isn't offered here.
        if (currentSpeed == 1) s.set_battleSpeed(0);
        else if (currentSpeed == 0) s.set_battleSpeed(1);
        currentSpeed = s.battleSpeed();
    }
    refreshSpeedBtn();
}

void ZNGameUIController::watchAdsForBattleSpeed() {
    KVAdsController& ads = KVAdsController::Instance();
    platform::Ref<ZNGameUIController> self = this;
    // The reward is registered before the advert is asked for, so there is a receiver when it
    // comes. The callback holds a Ref, since the scene may have been left by then.
    ads.setRewardOwner(ZNConstants::AdsRewardType::AdsBattleSpeed, *this, [self] {
        if (self) self->WatchBattleSpeedSuccess();
    });
    ads.watchAdsForBattleSpeed();
}

void ZNGameUIController::WatchBattleSpeedSuccess() {
    // Both values are stored before the refresh. Were the time still 0, the refresh would put a
    // locked player back from 1 to 0 at once.
    settings().set_battleSpeed(speedsUnlocked() ? 2 : 1);
    player().set_speedBattleTime(kBoostSeconds);
    refreshSpeedBtn();
}

void ZNGameUIController::enableSpeed3ModeSuccess() {
    currentSpeed = 2;
    settings().set_battleSpeed(2);
    refreshSpeedBtn();
    player().set_speedBattleTime(kBoostSeconds);
}

void ZNGameUIController::purchaseVipSuccess() {
    // The purchase is stored first so that refreshSpeedBtn() takes its unlimited branch. The speed
    // then moves one step on, as the tap would have done: from 1, where the offer page opens, to
    // 2.
    settings().set_isSpeed3ModeEnabled(true);
    currentSpeed = (currentSpeed + 1) % 3;
    settings().set_battleSpeed(currentSpeed);
    refreshSpeedBtn();
    YWPopoutController::CreatePopoutMessage(Utility::ReplaceAll(ZNGameManager::T("PurchaseSuccess"), "{0}", "20"),
                                            901);
}

void ZNGameUIController::CloseVipPage() {
    // The pause is lifted even when the page isn't open, so the battle can't stay paused because
    // the page is missing.
    ZNGameManager::Instance().isGamePaused = false;
    if (adsPage && adsPage->activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(*adsPage);
}

void ZNGameUIController::AdsBtnTapped() {
    ZNGameManager::Instance().isGamePaused = false;
    CloseVipPage();
    watchAdsForBattleSpeed();
}

// Leaves the pause alone: the battle stays stopped behind the info page until CloseVipPage() or
// AdsBtnTapped() lifts it.
void ZNGameUIController::BuyVipBtnTapped() {
    if (VIPInfoPage) UIEffectManager::Instance().showAnimFadeIn(*VIPInfoPage);
}

void ZNGameUIController::CloseVipInfoPage() {
    if (VIPInfoPage && VIPInfoPage->activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(*VIPInfoPage);
}

void ZNGameUIController::autoBattleBtnTapped() {
    // A tap during the use of a potion is dropped, without a message and without a change to the
    // setting.
    if (ZNGameManager::Instance().isUsingPotion) return;
    if (!autoBattleUnlocked()) {
        YWPopoutController::CreatePopoutMessage(
            Utility::ReplaceAll(ZNGameManager::T("PassLevelToUnlock"), "{0}", std::to_string(ZNConstants::AutoBattleUnLockLv)),
            901);
        return;
    }
    GDESettingData& s = settings();
    // The first tap that gets past the lock marks the hint as done for good. A tap on the locked
    // button returns earlier and leaves the hint for later.
    if (s.autoBattleHint() == 0) {
        s.set_autoBattleHint(1);
        if (autoBattleHint) autoBattleHint->setActive(false);
    }
    s.set_isAutoBattle(!s.isAutoBattle());
    showAutoState();
}

void ZNGameUIController::homeBtnTapped() {
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("HomeScene");
    ZNGameManager::Instance().isShowInteAds = true;
}

// Has an effect only in builds with the development tools; elsewhere the tap does nothing.
void ZNGameUIController::debugBtnTapped() {
#if VANTORELS_DEV_TOOLS
    if (debugPanel) debugPanel->setActive(!debugPanel->activeSelf());
#endif
}

void ZNGameUIController::quickPass(int levels) {
#if VANTORELS_DEV_TOOLS
    ZNGameController* gc = ZNGameController::Instance();
    // Leaves before the level is changed, so currentLevel doesn't move on without a battle manager
    // to start the battle for it.
    if (!gc || !gc->battleManager) return;
    ZNGameManager::Instance().currentLevel += levels;
    gc->battleManager->NextBattle();
#else
    (void)levels;
#endif
}
