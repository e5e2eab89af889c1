#pragma once
// The level select's ride panel: the three rides' use cells and the current range of
// levels with the best level reached.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Text;
} // namespace platform
class KVSingleRide;

// The level select redraws itself after a ride (its list and progress); bound by it.
struct KVRidePanelHooks {
    HXHook<> levelSelectChanged{"levelSelectChanged"};
    static KVRidePanelHooks& of(platform::Engine& engine);
};

class KVRidePanel : public platform::Component {
  public:
    platform::Ref<platform::Text> levelText;
    std::vector<platform::Ref<KVSingleRide>> rideItems;

    // "C7PassLv1：F-F+9\nC7PassLv2 best", F the first level of the current ten.
    static std::string rangeLine(int maxPass, int best);

    // The level select's ride button: slides the panel in from the top and fills it.
    void rideBtnTapped();
    void initRidePanel();
    void closeBtnTapped();
};
