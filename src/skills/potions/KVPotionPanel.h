#pragma once
// The battle's potion panel: the potions that may be used in a fight, one cell per stack,
// with the detail pane. Opened by the potion button while a knight waits for its action.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Engine;
class Object;
class ScrollRect;
class Text;
}  // namespace platform
class KVPageController;
class KVPotionDetail;
class ZNBattleManager;

class KVPotionPanel : public platform::Component {
  public:
    static constexpr int kCells = 12;

    platform::Ref<KVPotionDetail> potionDetail;
    platform::Ref<KVPageController> pageController;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Text> potionEmptyHintText;

    void initPotionPanel();
    void resetScollViewPosition();
    void closeBtnTapped();

    // Builds the panel on the battle's canvas and binds the turn engine's potion hooks
    // and its cancel button.
    static void build(ZNBattleManager& bm, platform::Object& canvas);
};
