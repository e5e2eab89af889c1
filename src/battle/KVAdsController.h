#pragma once
// Rewarded adverts: a screen asks for an advert with its reward type; when the advert
// has been watched to its end the handler registered for that type runs once, on the
// main thread. The adverts service answers on its own thread, so the reward only
// knocks on the engine's inbox.
#include "foundations/ZNConstants.h"
#include "platform/engine/singleton.h"

#include <functional>
#include <map>

class KVAdsController : public platform::Singleton<KVAdsController> {
public:
    using AdsRewardType = ZNConstants::AdsRewardType;
    static constexpr int kMaxAdsHireTimes = 5;
    static constexpr int kAdsHireCoolDownSeconds = 300;

    // The screen that owns a reward registers what it does; a later registration of the
    // same type replaces the earlier one.
    void setRewardHandler(AdsRewardType type, std::function<void()> handler);
    void clearRewardHandler(AdsRewardType type);

    // The rare box's advert hire: refused while the roster is full or after five today,
    // silent while the cool-down runs; else plays an advert for `AdsHire`.
    void watchAdsForHire();
    // The seats' advert refresh: plays an advert for `KnightsRefresh`.
    void watchAdsForKnightsRefresh();

    // Seconds of the advert-hire cool-down left at `now`; 0 when none is running. An
    // empty or unreadable time counts as long ago.
    static int adsHireCoolDownLeft();

    // Plays a rewarded advert for the type; false (and one log line) when none is ready.
    bool playRewardedAds(AdsRewardType type);

protected:
    void SingletonAwake() override;

private:
    void rewarded();

    std::map<AdsRewardType, std::function<void()>> handlers_;
    bool pending_ = false;  // an advert is showing whose reward has not come yet
    AdsRewardType pendingType_ = AdsRewardType::REVIVE;
};
