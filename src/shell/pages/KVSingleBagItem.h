#pragma once
// One card of a bag page: the bag's spare equipment, potions, materials and keys, the
// battle's potion list and a run's dropped materials. A fill sets the card's kind, looks
// its row up in the kind's table and draws picture, name, level, frame and count; a row
// that is missing leaves the face as it was. Taps go to the detail panels the higher
// layers bind in `hooks`.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVEquipUpTimes;

class KVSingleBagItem : public platform::Component {
  public:
    enum class Fill { None, Armor, Handheld, Sword, Shield, Stone, Props, Material, Key, DropMaterial, Empty };
    enum class Pictures { BagItemBg, EquipFrame };

    struct Hooks {
        // The picture of a list at an entry ("" when the list has none there).
        std::function<std::string(Pictures, int)> picture;
        // A tap on the card: the bag detail in the town; the potion pane in a level.
        std::function<void(KVSingleBagItem&)> tapped, potionTapped;
        // A tap on the quick-sell badge: the whole stack is sold.
        std::function<void(KVSingleBagItem&)> quickSell;
    };
    static Hooks& hooks(platform::Engine& engine);

    ZNConstants::BagItemsType type = ZNConstants::BagItemsType::Armor;
    int itemId = 0, itemNum = 0, itemLevel = 0, itemUpLv = 0;
    platform::Ref<platform::Image> bgImg, itemImg;
    platform::Ref<platform::Text> levelText, itemName, numText, quickSellPriceText;
    platform::Ref<KVEquipUpTimes> itemUpTimes;
    platform::Ref<platform::Object> button, quickSellPanel;

    // What the last fill was, and the id or key index it was given.
    Fill filledAs = Fill::None;
    int id = 0;

    void InitArmor(int itemId);
    void InitHandheld(int itemId);
    void InitSword(int itemId);
    void InitShield(int itemId);
    void InitStone(int itemId);
    void InitMaterial(int itemId);
    void InitProps(int itemId);
    void InitKey(int index);
    void InitDropMaterial(int itemId, int num);
    void InitEmpty();
    void setNumText();
    static int getInteger(std::string_view s);
    Number getSellPrice() const;
    void refreshQuickSellPanel();
    void BtnTapped();
    void quickSellBtnTapped();

    // The price of a whole stack: buy price / 50 × count, at least 1 when the item has
    // a buy price at all. The badge and the quick sale both use it, so the badge never
    // promises a coin the sale does not pay.
    static Number stackSellPrice(const Number& buyPrice, int count);
    // The table of a bag kind ("" for kinds that have none).
    static std::string_view tableOf(ZNConstants::BagItemsType kind);

  private:
    struct Face;
    void fill(Fill f, ZNConstants::BagItemsType kind, int itemId);
    void setPicture(const platform::Ref<platform::Image>& img, Pictures list, int entry);
};
