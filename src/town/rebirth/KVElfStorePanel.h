#pragma once
// The elf store ("RebornStore"): the relic goods and the rides and tools under the store
// tab, the statues under the dimension altar tab, and a line at the top with the current
// relic bonuses. It holds no state beyond what its cells read from the records.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/color.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class KVElfItemDetail;
class KVSingleElfStoneItem;
class KVSingleRide;
class KVSingleSpecialTool;
class KVSingleStatue;
class ZNHomeScene;

// Tutorials the store starts; bound by the tutorial controller.
struct KVElfStoreHooks {
    HXHook<> showTutSpecialItem{"showTutSpecialItem"};
    HXHook<> showTutDimensionAltar{"showTutDimensionAltar"};
    static KVElfStoreHooks& of(platform::Engine& engine);
};

class KVElfStorePanel : public platform::Component {
  public:
    static constexpr int kPopoutOrder = 901;
    static constexpr int kRidesLock = 8;  // the lock icon of the rides and tools tab
    static constexpr int kAltarLock = 12; // the lock icon of the dimension altar

    platform::Ref<platform::Text> currElfStoneEffectText, effectHintText, titleText, LeftText, RightText;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Object> content, tab2Panel, tab3Panel;
    platform::Ref<platform::Image> tab1, tab2, tab3, tab4;
    platform::Ref<platform::Object> btn1, btn2, btn3, btn4;
    std::vector<std::string> sps1, sps2; // {plain, selected} of the sub-tabs and the top tabs
    platform::Color HideColor = platform::Color::rgba8(150, 150, 150);
    std::vector<platform::Ref<KVSingleElfStoneItem>> elfstoneItems;
    platform::Ref<KVElfItemDetail> elfstoneItemDetail;
    std::vector<platform::Ref<KVSingleRide>> rideItems;
    std::vector<platform::Ref<KVSingleSpecialTool>> toolItems;
    std::vector<platform::Ref<KVSingleStatue>> statueItems;
    platform::Ref<ZNHomeScene> homeScene;

    // The effect line as the store writes it; the hint is set when the statues add a bonus.
    static std::string effectLine();

    void initElfStorePanel();
    void refreshCurrEffect();
    void tap1BtnTapped();
    void tab2BtnTapped();
    void tab3BtnTapped();
    void tab4BtnTapped();
    void openTab3();
    void infoBtn1Tapped();
    void infoBtn2Tapped();
    void closeBtnTapped();
    void resetScollViewPosition();

  private:
    void selectSubTab(bool relics);
};
