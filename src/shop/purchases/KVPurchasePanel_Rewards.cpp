// The store's advert rewards (the daily gems and coins, the medal advert, the free
// advert) and the exchanges of gems for coins and medals.
#include "shop/purchases/KVPurchasePanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
// Handles the rewards that cost an advert or gems. Advert rewards come in two halves: a tap method
// checks the day's limit and starts the advert, and the matching success method, registered with
// KVAdsController by registerAdvertRewards, grants and records the reward. Success methods store
// the date or count before refreshing, because the refresh reads it back. The exchanges finish in
// one call: check, charge, grant.
constexpr int kPurchasePanelRewardsPopoutOrder = 901;
// The daily coin percentage is also written as a literal 25 in refreshDailyReward, which shows the
// amount beforehand; change both together.
constexpr int kDailyGems = 30, kDailyCoinPercent = 25, kMedalKnightStars = 6;
using Alert = YWPopoutController::PopoutWindowAlertType;

void purchasePanelRewardsMessage(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kPurchasePanelRewardsPopoutOrder); }
// Days are compared as text for equality only, so a stored date other than today's, earlier or
// later, counts as not yet taken.
std::string today() { return ZNDataManager::getMyCurrTime().dayText(); }
}  // namespace

// Tap half of the daily gems. Nothing is stored here, so an advert that never reports success
// leaves the reward open for another try.
void KVPurchasePanel::getDailyReward() {
    if (ZNDataManager::Instance().settingData->lastGetDailyGem20Time() == today())
        return purchasePanelRewardsMessage(ZNGameManager::T("DAILY_SIGNUP_DONE"));
    KVAdsController::Instance().watchAdsForDailyGem();
}

// Works like the daily gems, but its date is kept in playerData instead of settingData.
void KVPurchasePanel::getDailyGoldReward() {
    if (ZNDataManager::Instance().playerData->lastGetDailyGoldTime() == today())
        return purchasePanelRewardsMessage(ZNGameManager::T("DAILY_SIGNUP_DONE"));
    KVAdsController::Instance().watchAdsForDailyGold();
}

// Tests only the day's count. The cool-down between adverts is shown by refreshDailyReward, which
// turns rewardHeroSummon1 off while it runs.
void KVPurchasePanel::exchangeForAdsMedal() {
    if (ZNDataManager::Instance().playerData->adsHeroSummonTimes() >= kMedalAdvertsPerDay)
        return purchasePanelRewardsMessage(ZNGameManager::T("DAILY_SIGNUP_DONE"));
    KVAdsController::Instance().watchAdsForHeroSummon();
}

// Has no limit test of its own; refreshFreeAdsBtnState hides the button once the day's count is
// reached.
void KVPurchasePanel::freeAdsBtnTapped() { KVAdsController::Instance().watchAdsFor10Gem(); }

void KVPurchasePanel::getDailyRewardSuccess() {
    auto& dm = ZNDataManager::Instance();
    dm.settingData->set_lastGetDailyGem20Time(today());
    YWPopoutController::CreateGemRewardsPopoutAlert(ZNGameManager::T("YouGetRewards"),
                                                    "<color=#FFFFFF>②</color>" + std::to_string(kDailyGems),
                                                    kPurchasePanelRewardsPopoutOrder, true, Alert::ConfrimMessage, {},
                                                    "Windows/PopoutGemRewardConfirmCon");
    // Calls ChangeGem directly: getGem(30) would also hand out 3 advert tickets.
    dm.ChangeGem(kDailyGems);
    refreshDailyReward();
}

void KVPurchasePanel::getDailyRewardGoldSuccess() {
    auto& dm = ZNDataManager::Instance();
    dm.playerData->set_lastGetDailyGoldTime(today());
    // DynamicCoin is given 25 here and is called without an argument for the 100-gem exchange.
    // getCoin both shows and adds the result.
    getCoin(dm.DynamicCoin(kDailyCoinPercent));
    refreshDailyReward();
}

void KVPurchasePanel::watchAdsMedalSuccuess() {
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    dm.addMedalNum(Number(1));
    // The count and the moment below must both be stored before refreshDailyReward, which picks
    // between the finished state and the cool-down from them.
    p.set_adsHeroSummonTimes(p.adsHeroSummonTimes() + 1);
    purchasePanelRewardsMessage(ZNGameManager::T("C7DiaHero2") + " +1");
    p.set_adsHeroStoneCDTime(ZNDataManager::getMyCurrTime().momentText());
    refreshDailyReward();
}

// The controller has granted the free advert's gems; each counts toward the day's ten.
void KVPurchasePanel::freeAdsSuccess() {
    // On this channel the free adverts are drawn by the singleAds cells, so the daily count below
    // is left alone.
    if (ZNGameManager::Instance().channelType == ZNConstants::ChannelType::ADSONLY) return refreshAdsBtnState();
    auto& s = *ZNDataManager::Instance().settingData;
    // Runs before the increment because it zeroes the count on a new day. With 10 left from
    // yesterday this gives 0, then 1; without it the count would go to 11 and the next refresh
    // would reset it, losing this advert.
    refreshFreeAdsBtnState();
    s.set_freeAdsTimes(s.freeAdsTimes() + 1);
    refreshFreeAdsBtnState();
}

// Swaps gems for coins. A balance equal to the price is enough, and a smaller one ends with a
// message before anything is taken.
void KVPurchasePanel::exchangeForCoin(int gems, const Number& coins) {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetGem() < gems) return purchasePanelRewardsMessage(ZNGameManager::T("DiamondNotEnough"));
    dm.ChangeGem(-gems);
    getCoin(coins);
}

// Shows the popout and adds the same amount, so the figure on screen is the one passed to AddCoin.
// It charges nothing; exchangeForCoin takes the gems beforehand.
void KVPurchasePanel::getCoin(const Number& coins) {
    YWPopoutController::CreateCoinRewardsPopoutAlert(ZNGameManager::T("YouGetRewards"),
                                                     "<color=#FFFFFF>①</color>" + coins.ToString(), kPurchasePanelRewardsPopoutOrder,
                                                     true, Alert::ConfrimMessage, {},
                                                     "Windows/PopoutCoinRewardConfirmCon");
    ZNDataManager::Instance().AddCoin(coins);
}

// Needs a knight of at least 6 stars as well as the gems. Both tests come before the charge, and
// the star test is first, so a player who fails both sees the star message.
void KVPurchasePanel::exchangeForMedal(int gems, int medals) {
    auto& dm = ZNDataManager::Instance();
    if (dm.getCurrOwnHeroMaxStarNum() < kMedalKnightStars) return purchasePanelRewardsMessage(ZNGameManager::T("C7DiaHero1"));
    if (dm.GetGem() < gems) return purchasePanelRewardsMessage(ZNGameManager::T("DiamondNotEnough"));
    dm.ChangeGem(-gems);
    dm.addMedalNum(Number(medals));
    purchasePanelRewardsMessage(ZNGameManager::T("C7DiaHero2") + " +" + std::to_string(medals));
}
