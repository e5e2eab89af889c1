#pragma once
// The field: the town's second map, with the altar and the three side modes (hut,
// mountain, circus) behind their kingdom-level locks, and four places not open yet.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Engine;
class ScrollRect;
} // namespace platform
class KVBasicRedDotController;
class KVHousePanel;
class ZNHomeScene;

class KVFieldPanel : public platform::Component {
  public:
    static constexpr int kHutLevel = 4, kMountainLevel = 9, kCircusLevel = 102;
    static constexpr int kHutFlag = 3, kMountainFlag = 7;
    static constexpr int kStarUpTab = 2;

    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<KVHousePanel> hutPanel, moutainPanel, circusPanel;
    platform::Ref<KVBasicRedDotController> redDotController;
    platform::Ref<ZNHomeScene> homeScene;

    // Opens the scene's field with the scroll view at its start.
    static void open(platform::Engine& engine);

    void resetScollViewPosition();
    void altarBtnTapped();
    void smallHouseBtnTapped();
    void MountainBtnTapped();
    void CircusBtnTapped();
    void GoldMineBtnTapped() { popWillOpenMsg(); }
    void TreasureHouseBtnTapped() { popWillOpenMsg(); }
    void PortBtnTapped() { popWillOpenMsg(); }
    void FutureBtn1Tapped() { popWillOpenMsg(); }
    void popWillOpenMsg();
    void closeBtnTapped();

  private:
    void openHouse(const platform::Ref<KVHousePanel>& house);
};
