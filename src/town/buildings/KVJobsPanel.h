#pragma once
// The jobs panel: six coin jobs, each a KVSingleJob cell, with the cross-dimension tip.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>

namespace platform {
class Engine;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVSingleJob;

class KVJobsPanel : public platform::Component {
  public:
    std::array<platform::Ref<KVSingleJob>, 6> jobs;
    platform::Ref<KVBasicRedDotController> redDot;
    platform::Ref<platform::Object> goldTarget;
    platform::Ref<platform::ScrollRect> scrollView;
    platform::Ref<platform::Text> CrossInfo;
    platform::Ref<platform::Object> CrossInfoButton;

    // Opens the panel with the standard fade-in and fills it: what the jobs tab calls.
    static void open(platform::Engine& engine);
    static KVJobsPanel* find(platform::Engine& engine);

    void initJobsPanel();
    void ShowCrossInfoTip();
    void resetScollViewPosition();
    void closeBtnTapped();
    // Settles every job (as opening does, without touching the panel's own badge) and
    // tells whether some store is full: what the jobs badges ask.
    bool anyStoreFull();
};
