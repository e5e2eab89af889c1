#pragma once
// The ten results of a ten-forge as item cards: equipment weighted by rarity among the
// level's rows, potions uniform among the level's potions; a tap on a card opens the
// single result for it, and the quick sale sells every rarity-1 result at once.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <vector>

namespace platform {
class Object;
class Text;
} // namespace platform
class KVForgeSuccess;
class ResourceTable;
class TableRow;
class ZNSingleEquipItem;

class KVForgeTenSuccess : public platform::Component {
  public:
    using Kind = ZNConstants::ForgeType;
    static constexpr int kCards = 10;
    // Entries per row by rarity 1..5 in the ten-forge's weighted list.
    static int rarityWeight(Kind kind, int id, int rarity);
    static std::vector<const TableRow*> weightedRows(const ResourceTable& table, Kind kind, int level);

    Kind forgeType = Kind::Armor;
    int forgeLevel = 1;
    std::array<platform::Ref<ZNSingleEquipItem>, kCards> items;
    platform::Ref<KVForgeSuccess> forgeSuccess;
    int forgeItemType = 0;
    // The sell prices of the rarity-1 results as drawn; the sale pays what it sells.
    Number allRarity1Price;
    platform::Ref<platform::Object> quickSellBtn;
    platform::Ref<platform::Text> quickSellPrice;

    void initForgeTenSuccessPanel();
    bool forgeTenArmor() { return forgeTenEquip(Kind::Armor); }
    bool forgeTenHandheld() { return forgeTenEquip(Kind::Handheld); }
    bool forgeTenStone() { return forgeTenEquip(Kind::Stone); }
    bool forgeTenPotion();
    // Opens the single result for one card (the card's tap).
    void showCard(ZNSingleEquipItem& card);
    // Pays the coins of what it sold.
    Number quickSellRarity1Items();
    void closeBtnTapped();

  private:
    bool forgeTenEquip(Kind kind);
    void showCards(bool state);
    bool sellOne(ZNSingleEquipItem& card);
};
