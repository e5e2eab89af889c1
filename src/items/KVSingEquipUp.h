#pragma once
// One slot of the equipment upgrade: the main item (slot 0) or one of the two consumed
// items (slots 1 and 2). A slot holds only (id, effective level, up-level); the stacks
// change only when an upgrade is applied.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform
class KVEquipUpPanel;
class KVEquipUpTimes;

class KVSingEquipUp : public platform::Component {
  public:
    int itemId = 0;
    int itemLevel = 0; // level + up-level
    int itemUpLv = 0;
    bool isMainEquip = false;
    int currEquipIndex = 0;
    platform::Ref<KVEquipUpPanel> equipUpPanel;
    platform::Ref<platform::Image> itemImg;
    std::string addSp = "Sprites/add";
    platform::Ref<platform::Text> levelText, nameText;
    platform::Ref<KVEquipUpTimes> equipUpTimes;

    bool empty() const { return itemId == 0; }
    void initEquip(int itemId1, int itemLevel1, int itemUpLv1);
    void initEmpty(bool mainEquip);
    void EquipSelectBtnTapped();
    void EquipSelectAutoBtnTapped();
};
