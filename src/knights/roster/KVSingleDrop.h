#pragma once
// A small card of one rewarded or offered item: picture, name and an optional count,
// for materials, potions and the three equipment kinds, with buttons that explain a
// summon stone or a potion. The caller sets `itemId` (and `itemNum`) before each fill;
// an id without a row leaves the card as it was.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <string_view>

namespace platform {
class Image;
class Text;
} // namespace platform

class KVSingleDrop : public platform::Component {
  public:
    platform::Ref<platform::Image> itemImg;
    platform::Ref<platform::Text> itemName, itemNumText;
    int itemId = 0;
    int itemNum = 0;

    void InitDropMaterial(bool showNum, bool isField);
    void InitDropPotion(bool showNum);
    void InitDropHandheld(bool showNum) { InitDropEquip("handheld", showNum); }
    void InitDropArmor(bool showNum) { InitDropEquip("armor", showNum); }
    void InitDropStone(bool showNum) { InitDropEquip("stone", showNum); }
    void InitDropEquip(std::string_view filename, bool showNum);
    void SummonStoneBtnTapped();
    void PotionStoneBtnTapped(int index);

    // A potion's explanation: its description without the value marks.
    static std::string potionExplanation(int index);

  private:
    void setFace(const std::string& picture, const std::string& name, bool showNum);
};
