#pragma once
// The rebirth panel behind the town's door: what a rebirth pays, line by line, and the
// confirmation that plays the rebirth, pays, starts the kingdom again in the next
// dimension and reloads the story (or, from the fifth dimension on, stays in the town
// with the cross-dimension message). Kingdoms reborn before the reward existed are
// offered their compensation first.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "town/rebirth/KVRelicStoneNum.h"

namespace platform {
class GlitchEffect;
class Object;
class Text;
} // namespace platform
class ZNHomeScene;
class ZNReactiveDoor;

class KVRelicPanel : public platform::Component {
  public:
    using StoneNum = KVRelicStoneNum;
    static constexpr int kTavernRebirths = 5;
    static constexpr int kStoryDimensions = 4; // up to here a rebirth replays the story

    StoneNum stoneNumAdd;
    platform::Ref<ZNReactiveDoor> reactiveDoor;
    platform::Ref<ZNHomeScene> homeScene;
    platform::Ref<platform::Object> rebornAnim;
    platform::Ref<platform::GlitchEffect> glitch;
    // Set when a rebirth starts; the panel then ignores every further confirm, close
    // and back key until it is gone, so the reward and the reset run whole.
    bool isProcessReactive = false;

    platform::Ref<platform::Text> towerLevel, castleLevel, knightNum, itemNum, goldNum, equipNum, zoomNum;
    platform::Ref<platform::Object> stoneBg1, stoneBg2;
    platform::Ref<platform::Text> stoneNum1, stoneNum2, crystalNum;

    void InitRelicPanel();
    virtual void UpdateStone();
    void CheckElfStoneCompensation();
    void ConfirmReactiveBtnTapped();
    void PlayReactiveAnim();
    platform::Sequence IeReactiveAnim();
    void AddStone();
    void ClearData();
    void CloseBtnTapped();
    void InfoBtnTapped();

  protected:
    // The fighting tavern counts rebirth attempts; the older panel does not.
    virtual void countTavernRebirth();

  private:
    void showCrossDimension(int dimension);
    void hidePanel();
    void holdBackKey(bool hold);
};
