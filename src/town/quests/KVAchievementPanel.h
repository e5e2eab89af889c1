#pragma once
// The achievement panel: one cell per achievement record, finished ones first and
// received ones last, and the small reward panel of the claim: the plain reward or,
// after a rewarded advert, five times the reward.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVSingleAchieve;

class KVAchievementPanel : public platform::Component {
  public:
    static constexpr int kAdsScale = 5;
    // The reward panel's advert button: the advert controller plays the advert for the
    // achievement reward type and hands its reward to adsRewarded().
    struct Hooks {
        HXHook<> watchAdsForAchieveRewards{"achievement advert"};
    };
    static Hooks& hooks(platform::Engine& engine);
    static KVAchievementPanel* find(platform::Engine& engine);

    // Makes one cell under the list, named after its achievement ("Achieve1101").
    std::function<KVSingleAchieve&(platform::Object& parent, const std::string& name)> makeCell;
    platform::Ref<platform::Object> achieveParent, RewardPanel;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<KVBasicRedDotController> redDotController;
    platform::Ref<platform::Text> coinText, gemText;
    float singlePrefHeight = 150;
    platform::Ref<KVSingleAchieve> currentAchieve;
    // The live cells in their shown order.
    std::vector<platform::Ref<KVSingleAchieve>> cells;

    void Awake() override;
    void initAchievePanel();
    void sortAchievements();
    void resetScollViewPosition();
    void closeBtnTapped();
    void RewardPanelCloseBtnTapped();
    void NotUseBtnTapped();
    void WatchAdsBtnTapped();
    // The advert's reward: five times the reward of the cell whose reward panel is open;
    // nothing when no cell is.
    void adsRewarded();
};
