#pragma once
// The castle town's adverts: the interstitial shown on returns from battle by its
// schedule, and the states of the two home video buttons (gems and coins) with their
// cool-downs and daily counts. Lives on the home scene's object, so the failures it
// counts last one visit.
#include "platform/engine/component.h"
#include "platform/engine/sequence.h"

namespace platform {
class Engine;
}
class ZNHomeScene;

class KVHomeAdverts : public platform::Component {
public:
    static constexpr int kGemVideoCoolDown = 240, kCoinVideoCoolDown = 120;

    // The one of the home scene, made on first use.
    static KVHomeAdverts& of(ZNHomeScene& home);
    static void bindHomeHooks(platform::Engine& engine);

    void checkInteAds();
    void showInterstitialAds();
    platform::Sequence IEShowInterAdsWithDelay();
    void checkWatchVideoBtn();
    void checkWatchVideoCoinBtn();

    int adsFail = 0;  // interstitials that failed to show during this visit

protected:
    void Awake() override;
};
