// The purchase panel's advert medal: one medal for an advert (or a ticket, or 10 gems),
// five a day, with the advert controller's cool-down between two.
#include "battle/KVAdsController.h"
#include "rules/ZNDataManager.h"
#include "shell/YWPopoutController.h"
#include "shell/ZNGameManager.h"
#include "shop/KVPurchasePanel.h"

void KVPurchasePanel::registerAdvertOwners() {
    platform::Ref<KVPurchasePanel> self(this);
    KVAdsController::Instance().setRewardOwner(ZNConstants::AdsRewardType::AdsHeroSummon, *this, [self] {
        if (auto* p = self.get()) p->watchAdsMedalSuccuess();
    });
}

void KVPurchasePanel::exchangeForAdsMedal() {
    if (ZNDataManager::Instance().playerData->adsHeroSummonTimes() < kAdsMedalsPerDay)
        return KVAdsController::Instance().watchAdsForHeroSummon();
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DAILY_SIGNUP_DONE"), 901);
}

void KVPurchasePanel::watchAdsMedalSuccuess() {
    auto& dm = ZNDataManager::Instance();
    dm.addMedalNum(Number(1));
    dm.playerData->set_adsHeroSummonTimes(dm.playerData->adsHeroSummonTimes() + 1);
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("C7DiaHero2") + " +1", 901);
    dm.playerData->set_adsHeroStoneCDTime(ZNDataManager::getMyCurrTime().momentText());
}
