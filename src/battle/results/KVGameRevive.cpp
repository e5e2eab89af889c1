/*
 * Runs the revive offer from opening to one of its exits. Under automatic replay a named delayed
 * call closes the offer, while Update only keeps the visible count-down in step. Closing leads to
 * the lost-run panel, reviving by hand reloads the scene, and an advert's reward brings the
 * knights back in the running battle. All of these pass through closeOffer, which removes the
 * pending call first.
 */
#include "battle/results/KVGameRevive.h"

#include "battle/adverts/KVAdsController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/scene/ZNGameController.h"
#include "battle/results/ZNGameSuccess.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"

namespace {
// The name ties together starting, querying and cancelling the delayed close.
constexpr const char* kAutoClose = "autoClose";
}

void KVGameRevive::initGameRevive() {
    engine().time().setTimeScale(1);
    if (autoCloseText) autoCloseText->gameObject().setActive(false);
    // Clears what an earlier showing left behind; with CDTime at 0 Update does nothing.
    CDTime = 0;
    countDownTime = 0;
    if (ZNDataManager::Instance().settingData->isAutoHang()) {
        invoke(kAutoClose, [this] { closeBtnTapped(); }, float(kAutoCloseSeconds));
        CDTime = kAutoCloseSeconds;
        countDownTime = 1;
        if (autoCloseText) {
            autoCloseText->gameObject().setActive(true);
            // Written out here because showCountDown puts "00:0" before the number and so fits one
            // digit only. Update lowers CDTime to 9 before its first call.
            autoCloseText->text = ZNGameManager::T("AutoCloseCDTime") + " 00:10";
        }
    }
    if (reviveTimesText) reviveTimesText->text = "";
}

void KVGameRevive::Update() {
    if (CDTime <= 0) return;
    // Unscaled time keeps the shown seconds real whatever the battle speed. CDTime goes 10, 9 and
    // so on to 0, where the text reads 00:00 and the counting stops; the closing itself is left to
    // the delayed call.
    if (countDownTime > 0) countDownTime -= engine().time().unscaledDeltaTime();
    if (countDownTime > 0) return;
    CDTime -= 1;
    countDownTime = 1;
    showCountDown();
}

void KVGameRevive::showCountDown() {
    if (autoCloseText) autoCloseText->text = ZNGameManager::T("AutoCloseCDTime") + " 00:0" + std::to_string(CDTime);
}

bool KVGameRevive::closePending() const { return isInvoking(kAutoClose); }

// Only initGameRevive starts the automatic close again, so after this the offer stays until
// something closes it.
void KVGameRevive::cancleInvokeReplayClose() {
    if (autoCloseText) autoCloseText->gameObject().setActive(false);
    cancelInvoke(kAutoClose);
    CDTime = 0;
}

// Every way out of the offer: no automatic close may follow it.
void KVGameRevive::closeOffer() {
    cancleInvokeReplayClose();
    ZNGameController::closeLayer(gameObject());
}

void KVGameRevive::closeBtnTapped() {
    closeOffer();
    if (!gameFailLayer) return;
    ZNGameController::openLayer(*gameFailLayer);
    if (auto* panel = gameFailLayer->getComponentInChildren<ZNGameSuccess>(true))
        panel->initGameSuccessPanel(ZNGameController::coinsGained());
}

void KVGameRevive::revive() {
    closeOffer();
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("GameScene");
}

void KVGameRevive::watchAdsBtnTapped() {
    // The player chose the advert: the offer must not close under it and open the lost
    // run's result while the revive is on its way.
    cancleInvokeReplayClose();
    KVAdsController& ads = KVAdsController::Instance();
    platform::Ref<KVGameRevive> self = this;
    // The owner is registered before the advert starts. Its callbacks hold a reference they can
    // test, since the panel may be gone when they run, and the condition holds only while the
    // offer is on screen and the revive is unspent.
    ads.setRewardOwner(
        ZNConstants::AdsRewardType::REVIVE, *this,
        [self] {
            if (self) self->revivedByAds();
        },
        [self] { return self && self->gameObject().activeInHierarchy() && ZNGameManager::Instance().canRevive; });
    ads.watchAdsForRevive();
}

void KVGameRevive::revivedByAds() {
    ZNDataManager& dm = ZNDataManager::Instance();
    dm.settingData->set_reviveTimes(dm.settingData->reviveTimes() + 1);
    // Spends the revive, which also turns the condition given to the adverts false.
    ZNGameManager::Instance().canRevive = false;
    closeOffer();
    if (ZNGameController* gc = ZNGameController::Instance(); gc && gc->battleManager)
        gc->battleManager->reviveAllKnights();
}
