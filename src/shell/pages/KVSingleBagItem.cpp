/*
 * Draws one bag card from the data tables and answers taps on it. The Init methods record what the
 * card shows and how it was filled, and most equipment, potion and material cards share one fill
 * routine that looks the id up in the table for its kind. The quick-sell badge is worked out from
 * the item and count held by the card. Taps and picture choices go out through hooks kept on the
 * engine, and an unbound hook is skipped.
 */
#include "shell/pages/KVSingleBagItem.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/game/ZNGameManager.h"

#include <charconv>

namespace {
using B = ZNConstants::BagItemsType;

void setText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}

bool isEquipment(B kind) {
    return kind == B::Armor || kind == B::Handheld || kind == B::Sword || kind == B::Shield || kind == B::Stone;
}
} // namespace

KVSingleBagItem::Hooks& KVSingleBagItem::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// Swords and shields share the handheld table. A kind without a table gives an empty name, which
// getSellPrice takes as having no price.
std::string_view KVSingleBagItem::tableOf(B kind) {
    switch (kind) {
    case B::Armor: return "armor";
    case B::Handheld:
    case B::Sword:
    case B::Shield: return "handheld";
    case B::Stone: return "stone";
    case B::Prop: return "potion";
    case B::Material: return "material";
    default: return "";
    }
}

// Strict reading for table cells: "12" gives 12, while an empty cell, a sign, a space or a number
// too large for int gives 0.
int KVSingleBagItem::getInteger(std::string_view s) {
    if (s.empty()) return 0;
    for (char c : s)
        if (c < '0' || c > '9') return 0;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

void KVSingleBagItem::setPicture(const platform::Ref<platform::Image>& img, Pictures list, int entry) {
    auto* p = img.get();
    if (!p) return;
    auto& pictures = hooks(engine()).picture;
    // Without a bound hook the image keeps the sprite it has.
    if (pictures) p->sprite = pictures(list, entry);
}

// The caller must set itemNum and itemUpLv beforehand, and itemLevel too for equipment, because
// they are drawn here and not read from the table.
void KVSingleBagItem::fill(Fill f, B kind, int idToShow) {
    filledAs = f;
    id = idToShow;
    type = kind;
    // The count sits in a holder object, and it is the holder that is switched on.
    if (auto* t = numText.get(); t && t->gameObject().parent()) t->gameObject().parent()->setActive(true);
    if (auto* b = button.get()) b->setActive(true);
    setPicture(bgImg, Pictures::BagItemBg, 0);
    auto& dm = ZNDataManager::Instance();
    const std::string key = std::to_string(idToShow);
    for (const auto& row : dm.ReadFromCSV(tableOf(kind))) {
        // Ids are compared as text, so the table must write them without padding.
        if (row["id"] != key) continue;
        itemId = idToShow;
        std::string picture, name;
        if (isEquipment(kind)) {
            picture = "Sprites/EquipImage/" + row.getString("image");
            name = ZNDataManager::getEquipNameTranslation(row["name"]);
        } else if (kind == B::Material) {
            picture = "Sprites/Material_assets/material" + key;
            name = ZNGameManager::T(row.getString("name"));
            // Materials and potions take their level from the table. Equipment keeps the level
            // already on the card.
            itemLevel = getInteger(row["level"]);
        } else {
            picture = "Sprites/PotionImage/" + row.getString("image");
            name = ZNGameManager::T("POTION_NAME_" + key);
            itemLevel = getInteger(row["level"]);
        }
        if (auto* p = itemImg.get()) p->sprite = picture;
        setText(itemName, name);
        setText(levelText, ZNGameManager::T("LV.") + std::to_string(itemLevel));
        if (auto* u = itemUpTimes.get()) u->initequipUpNum(itemUpLv);
        // Rarity counts from 1 and frames from 0, so rarity 3 uses frame 2. This replaces the
        // plain background set above.
        setPicture(bgImg, Pictures::EquipFrame, getInteger(row["rarity"]) - 1);
        setNumText();
        break;
    }
    // Comes after the loop because the price depends on the itemId, type and count now on the
    // card.
    refreshQuickSellPanel();
}

void KVSingleBagItem::InitArmor(int i) { fill(Fill::Armor, B::Armor, i); }
void KVSingleBagItem::InitHandheld(int i) { fill(Fill::Handheld, B::Handheld, i); }
void KVSingleBagItem::InitSword(int i) { fill(Fill::Sword, B::Sword, i); }
void KVSingleBagItem::InitShield(int i) { fill(Fill::Shield, B::Shield, i); }
void KVSingleBagItem::InitStone(int i) { fill(Fill::Stone, B::Stone, i); }
void KVSingleBagItem::InitMaterial(int i) { fill(Fill::Material, B::Material, i); }
void KVSingleBagItem::InitProps(int i) { fill(Fill::Props, B::Prop, i); }

void KVSingleBagItem::InitKey(int index) {
    // A held key's face is the key tab's own look; the card only remembers which key.
    filledAs = Fill::Key;
    id = index;
}

// Takes its count as an argument and always writes it, so a single piece reads "X1" where
// setNumText would leave it blank. The quick-sell badge is not refreshed here.
void KVSingleBagItem::InitDropMaterial(int materialId, int num) {
    filledAs = Fill::DropMaterial;
    id = materialId;
    itemNum = num;
    type = B::Material;
    if (auto* t = numText.get(); t && t->gameObject().parent()) t->gameObject().parent()->setActive(true);
    setPicture(bgImg, Pictures::BagItemBg, 0);
    const std::string key = std::to_string(materialId);
    for (const auto& row : ZNDataManager::Instance().ReadFromCSV("material")) {
        if (row["id"] != key) continue;
        itemId = materialId;
        itemLevel = getInteger(row["level"]);
        if (auto* p = itemImg.get()) p->sprite = "Sprites/Material_assets/material" + key;
        setText(itemName, ZNGameManager::T(row.getString("name")));
        setText(levelText, ZNGameManager::T("LV.") + std::to_string(itemLevel));
        setPicture(bgImg, Pictures::EquipFrame, getInteger(row["rarity"]) - 1);
        setText(numText, "X" + std::to_string(num));
        return;
    }
}

void KVSingleBagItem::InitEmpty() {
    filledAs = Fill::Empty;
    id = 0;
    // Zeroed before refreshQuickSellPanel runs, since an itemId of 0 is what hides the badge.
    itemId = 0;
    if (auto* p = itemImg.get()) p->sprite = "Sprites/empty";
    if (auto* b = button.get()) b->setActive(false);
    refreshQuickSellPanel();
    itemLevel = 0;
    itemUpLv = 0;
    setText(levelText, "");
    if (auto* u = itemUpTimes.get()) u->initequipUpNum(0);
    setText(numText, "");
    // Entry 1 is the background of an empty card, and filled cards start from entry 0.
    setPicture(bgImg, Pictures::BagItemBg, 1);
    setText(itemName, "");
}

// Counts of 0 and 1 show nothing, and 2 shows "X2".
void KVSingleBagItem::setNumText() { setText(numText, itemNum < 2 ? "" : "X" + std::to_string(itemNum)); }

// A buy price of 0 stays 0 and marks an item that cannot be quick-sold. Any other stack brings at
// least 1, and that minimum applies to the whole stack, not to each piece.
Number KVSingleBagItem::stackSellPrice(const Number& buyPrice, int count) {
    if (buyPrice == 0) return Number();
    Number price = buyPrice / float(ZNConstants::sellPriceRatio) * float(count);
    return price < 1 ? Number(1) : price;
}

Number KVSingleBagItem::getSellPrice() const {
    const std::string_view table = tableOf(type);
    const Number buy = table.empty() ? Number() : ZNDataManager::Instance().getItemBuyPrice(table, itemId);
    return stackSellPrice(buy, itemNum);
}

void KVSingleBagItem::refreshQuickSellPanel() {
    auto* badge = quickSellPanel.get();
    if (!badge) return;
    // The cheap checks come first, so the price is looked up only for a card that could show the
    // badge. Item id 9999 and keys never show it.
    bool show = itemId != 0 && itemId != 9999 && type != B::Keys && ZNGameManager::Instance().isQuickSellItems;
    Number price;
    if (show) {
        price = getSellPrice();
        show = !(price == 0);
    }
    badge->setActive(show);
    if (show) setText(quickSellPriceText, price.ToString());
}

void KVSingleBagItem::BtnTapped() {
    auto& h = hooks(engine());
    // The same tap goes to the potion handler during a game and to the general one outside it.
    auto& handler = ZNGameManager::Instance().isGaming ? h.potionTapped : h.tapped;
    if (handler) handler(*this);
}

void KVSingleBagItem::quickSellBtnTapped() {
    // Checked again at the tap, so nothing is sold once quick-sell mode is off.
    if (!ZNGameManager::Instance().isQuickSellItems) return;
    if (auto& sell = hooks(engine()).quickSell) sell(*this);
}
