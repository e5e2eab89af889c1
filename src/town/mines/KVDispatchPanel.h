#pragma once
// The mines panel: the three mines, the stocks of wood, stone and copper, and the way
// into the exchange. Every opening first pays the mines for the time since the last
// reckoning, at most eight hours.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <array>

namespace platform {
class Engine;
class ScrollRect;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVDispatchExchange;
class KVDispatchMission;

class KVDispatchPanel : public platform::Component {
  public:
    // The first opening starts the mines' highlight sequence; bound by the tutorials.
    struct Hooks {
        HXHook<> tut_jobs{"tut_jobs"};
    };
    static Hooks& hooks(platform::Engine& engine);

    // Opens the panel with the standard fade-in and initialises it: what the mine
    // building of the town calls.
    static void open(platform::Engine& engine);

    // ---- scene references ---------------------------------------------------------------
    platform::Ref<platform::Text> woodNumText, stoneNumText, copperNumText;
    platform::Ref<platform::Text> woodSpeedText, stoneSpeedText, copperSpeedText;
    platform::Ref<KVDispatchMission> woodMission, stoneMission, copperMission;
    platform::Ref<KVDispatchExchange> exchangePanel;
    platform::Ref<platform::ScrollRect> scrollView;
    platform::Ref<KVBasicRedDotController> minesRedDot, exchangeRedDot;

    void initDispatchPanel();
    void checkTut();
    void updateMaterialNum();
    void refreshMaterialNum();
    // The three stocks through the big-number display; the exchange shows them too.
    static void showStocks(platform::Text* wood, platform::Text* stone, platform::Text* copper);
    void refreshMaterialSpeed();
    void exchangeBtnTapped();
    void resetScollViewPosition();
    void closeBtnTapped();

  private:
    std::array<KVDispatchMission*, 3> missions() const;
};
