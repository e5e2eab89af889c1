#pragma once
// The activation view of a small statue at level 0: a normal attempt (75 in 100, its
// price paid either way) or a special one (35 in 100, paid only on success), both drawn
// from the game's shared generator.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Text;
}
class KVSingleStatue;
class KVElfStorePanel;

class KVStatueSelect : public platform::Component {
  public:
    platform::Ref<KVSingleStatue> statueItem;
    int price = 1; // crystals per attempt
    bool isProcessing = false;
    platform::Ref<platform::Text> nameText1, nameText2, effectText1, effectText2;
    platform::Ref<KVElfStorePanel> elfStorePanel;

    void initSelect();
    void activeBtnLeftTapped();
    void activeBtnRightTapped();
    void closeBtnTapped();

  private:
    void activate(bool special);
};
