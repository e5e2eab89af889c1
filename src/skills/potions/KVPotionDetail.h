#pragma once
// The potion panel's detail pane: the chosen potion's picture, name, level, count and
// description, the use button and, once a potion is in use, the cancel button that
// gives it back.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Text;
class Object;
}  // namespace platform
class KVSingleBagItem;
class KVPotionPanel;
class ZNBattleManager;

class KVPotionDetail : public platform::Component {
  public:
    platform::Ref<KVSingleBagItem> currPotion;
    platform::Ref<platform::Image> itemImg, frameImg;
    platform::Ref<platform::Text> itemName, levelText, itemNum, itemDes;
    std::string specialStr, target;
    platform::Ref<ZNBattleManager> battleManager;
    platform::Ref<KVPotionPanel> potionPanel;
    platform::Ref<platform::Object> useBtn, cancelBtn;

    void initEmptyPotionPanel();
    void initPotionDetail();
    // Reads the effect before anything is spent: a potion whose text cannot be read
    // stays in the bag, the player is told and the row is logged.
    void useBtnTapped();
    // Writes the turn engine's effect name and values; false when the text is unreadable,
    // and then nothing is written.
    bool parseSpecialStr();
    void cancelUseBtnTapped();

    static constexpr int kFirstRevivePotion = 10040, kLastRevivePotion = 10042;

  private:
    int usedId_ = 0;
};
