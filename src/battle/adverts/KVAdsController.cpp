/*
 * Offers rewarded adverts for the game's many reward types and keeps the owner that receives each
 * one. The watch methods check their own limits and end in request, which refuses when nothing can
 * take the reward or another is still outstanding, and only then records the type and shows the
 * advert. The free coin offer goes its own way: a random roll and a confirmation alert come first,
 * with the game paused. Service events that change the controller are posted to the engine's inbox
 * and look the instance up again there.
 */
#include "battle/adverts/KVAdsController.h"

#include "battle/turns/ZNBattleManager.h"
#include "foundations/DateTime.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Channel = ZNConstants::ChannelType;
void refuse(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
bool isGp() { return ZNGameManager::Instance().channelType == Channel::GP; }
}  // namespace

void KVAdsController::SingletonAwake() {
    auto& adverts = *engine().services().adverts;
    platform::Engine* e = &engine();
    std::weak_ptr<const bool> life = lifeToken();
    platform::AdvertListener listener;
    // Nothing here captures this: the posted work carries the life token and asks for the existing
    // instance, so a late event cannot reach a destroyed controller.
    listener.rewarded = [e, life](const std::string&) {
        e->inbox().post(life, [] {
            if (auto* ads = InstanceIfExists()) ads->rewarded();
        });
    };
    // A closed or failed advert ends its wait; a reward always arrives before its close.
    auto ended = [e, life] {
        e->inbox().post(life, [] {
            if (auto* ads = InstanceIfExists()) ads->outstanding_ = false;
        });
    };
    listener.closed = [ended](platform::AdKind kind, const std::string&) {
        if (kind == platform::AdKind::Interstitial) platform::logInfo("=== onInterstitialAdRewardedEvent");
        ended();
    };
    listener.showFailed = [ended](platform::AdKind kind, const std::string&, const std::string& error) {
        platform::logInfo(kind == platform::AdKind::Rewarded ? "===> RewardedVideoAdShowFailed: "
                                                             : "===> InterstitialAdShowFailed: ",
                          error);
        ended();
    };
    // Only logs, so it needs no trip through the inbox. It leaves outstanding_ alone, because a
    // failed load says nothing about an advert already being shown.
    listener.loadFailed = [](platform::AdKind kind, const std::string& error) {
        platform::logInfo(kind == platform::AdKind::Rewarded ? "===> RewardedVideoAdLoadFailed(" : "===> InterstitialAdLoadFailed(",
                          platform::kRewardedPlacement, "): ", error);
    };
    // The listener goes in before the service is started and asked to load, so the events of that
    // first load are not missed.
    adverts.setListener(std::move(listener));
    if (!adverts.initialized()) adverts.initialize("");
    adverts.load(platform::AdKind::Rewarded);
}

// Registers a handler with no owner and no condition; the final false records that. setRewardOwner
// stores true with its reference, because an empty reference alone could not tell "never had an
// owner" from "the owner is gone". Either call replaces the earlier entry of that type.
void KVAdsController::setRewardHandler(AdsRewardType t, std::function<void()> handler) {
    owners_[t] = Owner{std::move(handler), {}, {}, false};
}

void KVAdsController::setRewardOwner(AdsRewardType t, platform::Component& owner, std::function<void()> handler,
                                     std::function<bool()> canTake) {
    owners_[t] = Owner{std::move(handler), std::move(canTake), platform::Ref<platform::Component>(owner), true};
}

void KVAdsController::clearRewardHandler(AdsRewardType t) { owners_.erase(t); }

// An empty time is read as emptyMoment and an unreadable one leaves no cool-down. The fraction is
// cut from the elapsed time, so the rest rounds up: with 300 seconds, 120.7 elapsed gives 180 and
// 299.5 gives 1. The result thus reaches 0 only when the whole time has passed.
int KVAdsController::coolDownLeft(const std::string& stored, int seconds) {
    const auto last = DateTime::parseMoment(stored.empty() ? std::string(DateTime::emptyMoment) : stored);
    if (!last) return 0;
    const double elapsed = (ZNDataManager::getMyCurrTime() - *last).totalSeconds();
    if (elapsed >= seconds) return 0;
    return seconds - int(elapsed);
}

int KVAdsController::adsHireCoolDownLeft() {
    return coolDownLeft(ZNDataManager::Instance().playerData->adsHireCDTime(), kAdsHireCoolDownSeconds);
}

void KVAdsController::request(AdsRewardType t) {
    // Asked before anything is shown, so the player does not sit through an advert whose reward no
    // screen can take.
    if (!canDeliver(t)) {
        platform::logInfo("adverts: nothing can take the reward ", int(t), " here; no advert offered");
        return;
    }
    if (busy()) {
        platform::logInfo("adverts: a reward is still on its way; request ", int(t), " ignored");
        return;
    }
    // Written only after both checks. An earlier write would let an ignored request change the
    // type of a reward that is still on its way.
    type = t;
    if (checkAdsAvailable()) showRewardAds(t);
}

void KVAdsController::watchAdsForRevive() { request(AdsRewardType::REVIVE); }
void KVAdsController::watchAdsForDoublebattleCoin() { request(AdsRewardType::DOUBLECOIN); }
void KVAdsController::watchAdsFor500Coin() { request(AdsRewardType::COIN500); }

void KVAdsController::watchAdsFor5Gem() {
    auto& player = *ZNDataManager::Instance().playerData;
    // The limit and its counter count on the GP channel only; elsewhere the request goes straight
    // through.
    if (isGp()) {
        if (player.watchVideoFor5GemLimit() >= kMaxGemVideos) return;
        player.set_watchVideoFor5GemLimit(player.watchVideoFor5GemLimit() + 1);
    }
    request(AdsRewardType::Gem5);
}

// The same GP-only limit as watchAdsFor5Gem, but with a counter and a maximum of its own, so coin
// and gem videos do not use up each other's allowance.
void KVAdsController::watchAdsForConinGem10() {
    auto& player = *ZNDataManager::Instance().playerData;
    if (isGp()) {
        if (player.watchVideoFor5ConicLimit() >= kMaxCoinVideos) return;
        player.set_watchVideoFor5ConicLimit(player.watchVideoFor5ConicLimit() + 1);
    }
    request(AdsRewardType::CoinGem10);
}

void KVAdsController::watchAdsFor10Gem() { request(AdsRewardType::Gem10); }

// Uses the same reward type as watchAdsFor10Gem, so the index has to travel beside it in
// ZNGameManager. It is written first, to be in place before the advert can start.
void KVAdsController::watchAdsForGems(int index) {
    ZNGameManager::Instance().watchAdsType = index;
    request(AdsRewardType::Gem10);
}

void KVAdsController::watchAdsForKnightsRefresh() { request(AdsRewardType::KnightsRefresh); }
void KVAdsController::watchAdsForGoodsRefresh() { request(AdsRewardType::GoodsRefresh); }
void KVAdsController::watchAdsForRandomEquip() { request(AdsRewardType::RandomEquip); }
void KVAdsController::watchAdsForEquipUpgrade() { request(AdsRewardType::UpgadeEquip); }
void KVAdsController::watchAdsForDiaKnights() { request(AdsRewardType::DiaKnights); }

void KVAdsController::watchAdsForLuckyWheel() {
    if (ZNDataManager::Instance().playerData->luckyTimes() >= ZNConstants::MaxTimes) return refuse("SummonDone");
    request(AdsRewardType::LuckyWheel);
}

void KVAdsController::watchAdsFor20Gem() { request(AdsRewardType::Gem20); }
void KVAdsController::watchAdsFor20GemStore() { request(AdsRewardType::Gem20Store); }
void KVAdsController::watchAdsForDoubleAbility() { request(AdsRewardType::DoubleAbility); }

// A full roster and a used-up daily count are told to the player; a running cool-down ends the
// call without a message.
void KVAdsController::watchAdsForHire() {
    auto& dm = ZNDataManager::Instance();
    if (!dm.checkIfCanHireKnight()) return refuse("GuildFull");
    if (dm.playerData->adsHireTimes() >= kMaxAdsHireTimes) return refuse("DAILY_HIRE_DONE");
    if (adsHireCoolDownLeft() > 0) return;
    request(AdsRewardType::AdsHire);
}

void KVAdsController::watchAdsForHeroSummon() {
    auto& player = *ZNDataManager::Instance().playerData;
    // Unlike coolDownLeft, which only substitutes emptyMoment while reading, this writes it into
    // the player data. The summon has its own time stamp but shares the length of the hire
    // cool-down.
    if (player.adsHeroStoneCDTime().empty()) player.set_adsHeroStoneCDTime(std::string(DateTime::emptyMoment));
    if (coolDownLeft(player.adsHeroStoneCDTime(), kAdsHireCoolDownSeconds) > 0) return;
    request(AdsRewardType::AdsHeroSummon);
}

void KVAdsController::watchAdsForDailyGold() { request(AdsRewardType::AdsDailyGold); }
void KVAdsController::watchAdsForDailyGem() { request(AdsRewardType::AdsDailyGem); }
void KVAdsController::WatchAdsForAchieveRewards() { request(AdsRewardType::AdsAchievement); }
void KVAdsController::watchAdsForBattleSpeed() { request(AdsRewardType::AdsBattleSpeed); }

void KVAdsController::freeCoinBtnTapped(ZNBattleManager* bm) {
    if (!bm) return;
    // A roll of 30 or more only plays the coin animation again; a lower one leads to the offer.
    if (engine().random().Range(0, 100) >= 30) return bm->showFreeCoinAnim();
    auto& gm = ZNGameManager::Instance();
    // Five percent of DynamicCoin: 2000 gives 100. The amount is worked out once and captured, so
    // the alert and the reward use the same number.
    const Number amount = ZNDataManager::Instance().DynamicCoin() / 100.0f * 5.0f;
    bm->hideFreeCoin();
    // Paused while the alert is open. The callback must undo this on each path that shows no
    // advert: a cancel, a reward outstanding, no advert available or a controller that is gone.
    gm.isGamePaused = true;
    const bool torven = gm.channelType == Channel::TORVEN;
    // The alert may outlive the controller, so the callback holds a reference it can test instead
    // of this.
    platform::Ref<KVAdsController> self(this);
    using Action = YWPopoutController::PopoutWindowAlertActionType;
    YWPopoutController::CreateFreeCoinPopoutAlert(
        ZNGameManager::T(torven ? "获得大量金币" : "WatchForFreeCoin"), amount.ToString(), 901, true,
        YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel,
        [self, amount](YWPopoutController&, Action a) {
            auto* ads = self.get();
            // This path does not go through request, so it tests busy itself, and does so at the
            // answer because a reward may have become outstanding while the alert was open.
            if (ads && a == Action::OnConfirm && !ads->busy()) {
                ads->type = AdsRewardType::FreeCoin;
                ads->rewardNum = amount;
                ZNGameManager::Instance().rewardNum = amount;
                // Returning here skips the line that resumes the game, which stays paused when the
                // advert is started.
                if (ads->checkAdsAvailable()) return ads->showRewardAds(AdsRewardType::FreeCoin);
            }
            ZNGameManager::Instance().isGamePaused = false;
        },
        "Windows/PopoutFreeCoinConfirmCon");
}

#if VANTORELS_DEV_TOOLS
void KVAdsController::getTennAdsTickets() {
    ZNDataManager::Instance().changeAdsTicketsNum(10);
    const bool torven = ZNGameManager::Instance().channelType == Channel::TORVEN;
    // Here refuse serves only as the shortcut for a translated message; the tickets have already
    // been added.
    refuse(torven ? "AdsTicketsAdd10_2" : "AdsTicketsAdd10");
}
#endif
