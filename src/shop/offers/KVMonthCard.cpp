/*
 * Keeps the month card's effects in step with the stored subscriber state. The home scene's check
 * may first run the periodic renewal step, then always ends in the refresh, which sets battle
 * speed and gold rate and may grant the daily reward. The purchase panel's methods write the state
 * first and then enter the same path, so a new card works at once if the home scene is there.
 */
#include "shop/offers/KVMonthCard.h"

#include "battle/adverts/ExternalManagerGP.h"
#include "foundations/ZNGameState.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "shop/offers/KVShopEvents.h"

namespace {
constexpr int kMonthCardPopoutOrder = 901;
using Alert = YWPopoutController::PopoutWindowAlertType;

// Ids run from 10001 to 10020 and amounts from 20 to 29, as Range leaves out its upper bound. The
// two ids are drawn independently and may be equal. Everything is drawn before granting, so the
// alert shows the very numbers that were added.
void dailyReward() {
    auto& dm = ZNDataManager::Instance();
    auto& random = platform::Engine::current().random();
    ZNGameManager::Instance().showPopoutHome = true;
    const int id1 = random.Range(10001, 10021), n1 = random.Range(20, 30);
    const int id2 = random.Range(10001, 10021), n2 = random.Range(20, 30);
    dm.ChangeGem(30);
    dm.addMaterial(id1, n1);
    dm.addMaterial(id2, n2);
    dm.addMedalNum(Number(5));
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("C7DiaHero2") + "5", kMonthCardPopoutOrder);
    YWPopoutController::CreateDailySubRewardPopoutAlert(
        "Sprites/Material_assets/material" + std::to_string(id1), dm.getMaterialNameById(id1),
        "Sprites/Material_assets/material" + std::to_string(id2), dm.getMaterialNameById(id2), "X30",
        "X" + std::to_string(n1), "X" + std::to_string(n2), "", "", kMonthCardPopoutOrder, true, Alert::ConfrimOrCancel, {},
        "");
}
}  // namespace

namespace KVMonthCard {

void checkUserSubscribeState(ZNHomeScene* home) {
    auto& dm = ZNDataManager::Instance();
    // The check day is saved before the renewal step, and the refresh below reads the state
    // afterwards, so a card ended here loses its effects in the same call.
    if (dm.GetDaysSinceLastSubStateCheck() >= 2 && dm.GetSubscibeState()) {
        dm.SaveSubscribedCheckTime();
        dm.resumeSubscirbe();
    }
    refreshUserSubscribeState(home);
}

void refreshUserSubscribeState(ZNHomeScene*) {
    auto& dm = ZNDataManager::Instance();
    auto& s = *dm.settingData;
    // Both branches write the speed flag and the gold rate, so neither keeps a value from the
    // earlier state.
    if (!dm.GetSubscibeState()) {
        s.set_isSpeed3ModeEnabled(false);
        ZNGameState::current().goldRate = 1.0f;
        return;
    }
    s.set_isSpeed3ModeEnabled(true);
    ZNGameState::current().goldRate = 2.0f;
    // Zero days since the last reward means it was already given today.
    if (dm.GetDaysSinceLastDailyReward()) dailyReward();
}

}  // namespace KVMonthCard

void KVPurchasePanel::purchaseVipSuccess() {
    auto& dm = ZNDataManager::Instance();
    hideLoading();
    // A check day never written reads as "checked just now", which would keep the card
    // from ever expiring; before the first check it is the earliest day.
    if (dm.settingData->lastSubscribedWeeklyCheckTime().empty()) dm.settingData->set_lastSubscribedWeeklyCheckTime("19700101");
    // State and purchase time must be written before the check below: it acts only on subscribers,
    // and the expiry has to count from this purchase.
    dm.SetSubscibeState(true);
    dm.saveSubscribeBuyTime();
    YWPopoutController::CreatePopoutMessage(KVShopEvents::filled("PurchaseSuccess", "20"), kMonthCardPopoutOrder);
    if (auto* home = homeScene.get()) KVMonthCard::checkUserSubscribeState(home);
    KVShopEvents::attribution("buy_VIP_success");
    KVShopEvents::revenue("buy_VIP", 4.99);
}

void KVPurchasePanel::resumeSubscirbe() {
    showLoading();
    ExternalManagerGP::askRestore(engine());
}

void KVPurchasePanel::resumeSuccessNoMsg() {
    ZNDataManager::Instance().settingData->set_isSpeed3ModeEnabled(true);
    // With a home scene present, the refresh sets the speed flag once more from the stored state.
    if (auto* home = homeScene.get()) KVMonthCard::refreshUserSubscribeState(home);
    hooks(engine()).initWeeklyReward();
}

void KVPurchasePanel::resumeSuccess() {
    YWPopoutController::CreatePopoutMessage(KVShopEvents::filled("ResumeSuccess", "20"), kMonthCardPopoutOrder);
    resumeSuccessNoMsg();
}
