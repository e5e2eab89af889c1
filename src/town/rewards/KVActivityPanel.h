#pragma once
// The activity hub of the town: the version notes, three information pop-outs and the
// pass-level rewards page with its progress bar of eight segments.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <vector>

namespace platform {
class Engine;
class Object;
class ScrollRect;
} // namespace platform
class KVBasicRedDotController;
class KVKnightReveal;
class KVPassLvItem;

class KVActivityPanel : public platform::Component {
  public:
    static constexpr std::array<int, 8> kThresholds{20, 50, 100, 200, 300, 500, 700, 1000};

    platform::Ref<platform::Object> activityPanel, passLvRewardPanel;
    std::vector<platform::Ref<KVPassLvItem>> passLvItems;
    std::vector<platform::Ref<platform::Object>> progressItems;
    platform::Ref<KVKnightReveal> reveal;
    platform::Ref<KVBasicRedDotController> redDot;
    platform::Ref<platform::ScrollRect> scrollRect;

    static KVActivityPanel* find(platform::Engine& engine);
    // Segment i's horizontal fill for a best level.
    static float segmentScale(int i, int best);

    void ActivityBtnTapped();
    void closeActivityBtnTapped();
    void VersionContentBtnTapped();
    void WechatBtnTapped();
    void QuillfenWechatBtnTapped();
    void QuickGuideBtnTapped();
    void passLvRewardBtnTapped();
    void initPassLvReward();
    void closePassLvRewardBtnTapped();
    void refreshProgressBar();
};
