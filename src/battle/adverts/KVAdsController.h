#pragma once
// Rewarded adverts: every feature asks for its reward through one entry operation. The
// player watches an advert, spends an ad ticket or pays 10 gems; any of the three raises
// one flag and the next frame hands the reward of the recorded type out once. The adverts
// service answers on its own thread, so its reward only knocks on the engine's inbox, and
// is taken only while a rewarded advert of ours is showing.
//
// Screens that own a reward register it here (setRewardHandler, or setRewardOwner with the
// owning component and an optional readiness check); a request whose reward has no live
// owner is refused before anything is shown or paid, and a ticket or gems paid for a reward
// whose owner went away meanwhile are given back.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/ref.h"
#include "platform/engine/singleton.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>

class ZNBattleManager;

class KVAdsController : public platform::Singleton<KVAdsController> {
public:
    using AdsRewardType = ZNConstants::AdsRewardType;
    static constexpr int kMaxAdsHireTimes = 5;
    static constexpr int kAdsHireCoolDownSeconds = 300;
    static constexpr int kGemSubstitute = 10;
    static constexpr int kMaxGemVideos = 20, kMaxCoinVideos = 30;

    // The screen that owns a reward registers what it does; a later registration of the
    // same type replaces the earlier one.
    void setRewardHandler(AdsRewardType type, std::function<void()> handler);
    // As above, for as long as `owner` lives; `canTake` (when set) must also hold for an
    // advert to be offered.
    void setRewardOwner(AdsRewardType type, platform::Component& owner, std::function<void()> handler,
                        std::function<bool()> canTake = {});
    void clearRewardHandler(AdsRewardType type);
    // Whether a reward of the type would reach anyone now.
    bool canDeliver(AdsRewardType type) const;

    // ---- entry operations -----------------------------------------------------------
    void watchAdsForRevive();
    void watchAdsForDoublebattleCoin();
    void watchAdsFor500Coin();
    void watchAdsFor5Gem();
    void watchAdsForConinGem10();
    void watchAdsFor10Gem();
    void watchAdsForGems(int index);
    void watchAdsForKnightsRefresh();
    void watchAdsForGoodsRefresh();
    void watchAdsForRandomEquip();
    void freeCoinBtnTapped(ZNBattleManager* battleManager);
    void watchAdsForEquipUpgrade();
    void watchAdsForDiaKnights();
    void watchAdsForLuckyWheel();
    void watchAdsFor20Gem();
    void watchAdsFor20GemStore();
    void watchAdsForDoubleAbility();
    // The rare box's advert hire: refused while the roster is full or after five today,
    // silent while the cool-down runs.
    void watchAdsForHire();
    void watchAdsForHeroSummon();
    void watchAdsForDailyGold();
    void watchAdsForDailyGem();
    void WatchAdsForAchieveRewards();
    void watchAdsForBattleSpeed();

    // ---- request steps --------------------------------------------------------------
    bool checkAdsAvailable();
    bool isRewardAdsReady() const;
    void showRewardAds(AdsRewardType type);
    void showAds(AdsRewardType type);
    void adsNotReady();
    void getRewardByTicket();
    void getRewardByGem();
    void watchAdsFailed();

    // Seconds of the advert-hire cool-down left at `now`; 0 when none is running. An
    // empty or unreadable time counts as long ago.
    static int adsHireCoolDownLeft();
    static int coolDownLeft(const std::string& stored, int seconds);

    // Plays a rewarded advert for the type straight away, with no ticket or gem offer;
    // false (and one log line) when none is ready.
    bool playRewardedAds(AdsRewardType type);

    // The service's (or the host activity's) reward event, on the main thread.
    void rewarded();

    // True while a reward waits for the next frame or an advert is showing.
    bool busy() const { return outstanding_ || isRewardShouldGiven.load(); }

    // The reward types' own grants, also used by other screens.
    static void getCoin(const Number& amount);
    static void getGem(int count);

    AdsRewardType type = AdsRewardType::None;
    Number rewardNum = Number::Zero;

#if VANTORELS_DEV_TOOLS
    void getTennAdsTickets();
#endif

protected:
    void SingletonAwake() override;
    void Update() override;

private:
    enum class Payment { Advert, Ticket, Gems };
    struct Owner {
        std::function<void()> reward;
        std::function<bool()> canTake;
        platform::Ref<platform::Component> life;
        bool tracksLife = false;
    };
    void request(AdsRewardType t);
    void raise(AdsRewardType t, Payment paid);
    void deliver(AdsRewardType t, Payment paid);
    bool grant(AdsRewardType t);
    bool notifyOwner(AdsRewardType t);
    bool ownerAlive(AdsRewardType t) const;
    void ticketAlert(bool confirmOnly);

    std::map<AdsRewardType, Owner> owners_;
    std::atomic<bool> isRewardShouldGiven{false};
    bool outstanding_ = false;  // a rewarded advert of ours is showing
    AdsRewardType outstandingType_ = AdsRewardType::None;
    AdsRewardType deliverType_ = AdsRewardType::None;
    Payment paid_ = Payment::Advert;
};
