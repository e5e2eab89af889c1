/*
 * Deals a ten-forge onto the cards: one pool of rows is built for the kind and level, then each
 * card picks from it, shows its item and has it added to the player's data at once. Closing the
 * panel therefore loses nothing. The cards then serve as the record of the draw: a tap hands one
 * to the single result panel, which may upgrade it, and the quick sale reads their current rarity
 * and price. forgeType and forgeLevel must be set before initForgeTenSuccessPanel runs.
 */
#include "items/KVForgeTenSuccess.h"

#include "items/KVForgeSuccess.h"
#include "items/ZNSingleEquipItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Kind = ZNConstants::ForgeType;
int forgeTenSuccessInteger(std::string_view s) { return ZNDataManager::getInteger(s); }
constexpr int kForgeTenSuccessUnrankedBlade = 9999;

const char* forgeTenSuccessTableOf(Kind kind) {
    switch (kind) {
    case Kind::Armor: return "armor";
    case Kind::Handheld: return "handheld";
    default: return "stone";
    }
}
} // namespace

// The weight is how often a row enters the pool, so the odds also depend on how many rows each
// rarity has. With one ordinary row of each rarity from 1 to 5 there are 5 + 2 + 2 + 1 + 1 = 11
// entries, and rarity 1 comes up 5 times in 11. A weight of 0 keeps the row out.
int KVForgeTenSuccess::rarityWeight(Kind kind, int id, int rarity) {
    switch (rarity) {
    case 1: return 5;
    case 2:
    case 3: return 2;
    case 4: return 1;
    case 5: return kind == Kind::Handheld && id == kForgeTenSuccessUnrankedBlade ? 0 : 1;
    default: return 0;
    }
}

std::vector<const TableRow*> KVForgeTenSuccess::weightedRows(const ResourceTable& table, Kind kind, int level) {
    std::vector<const TableRow*> out;
    for (const TableRow& row : table) {
        if (forgeTenSuccessInteger(row["level"]) != level) continue;
        const int n = rarityWeight(kind, forgeTenSuccessInteger(row["id"]), forgeTenSuccessInteger(row["rarity"]));
        // Repeats the pointer, not the row, so the table must outlive the pool; a row of weight 2
        // simply fills two places.
        out.insert(out.end(), size_t(n), &row);
    }
    return out;
}

void KVForgeTenSuccess::showCards(bool state) {
    for (auto& ref : items)
        if (auto* c = ref.get()) c->gameObject().setActive(state);
}

void KVForgeTenSuccess::initForgeTenSuccessPanel() {
    bool drawn = false;
    switch (forgeType) {
    case Kind::Armor: drawn = forgeTenArmor(); break;
    case Kind::Handheld: drawn = forgeTenHandheld(); break;
    case Kind::Stone: drawn = forgeTenStone(); break;
    case Kind::Potion: drawn = forgeTenPotion(); break;
    default: break;
    }
    if (drawn) {
        auto& dm = ZNDataManager::Instance();
        const bool potion = forgeType == Kind::Potion;
        dm.addAchievementDataByType(potion ? "forgePotion" : "forgeEquip", kCards);
        static constexpr const char* kTargets[] = {"armorAll", "handheldAll", "stoneAll", "potionAll"};
        dm.addTargetForgeNum(kTargets[int(forgeType)], kCards);
    }
    if (auto* b = quickSellBtn.get()) b->setActive(drawn);
}

bool KVForgeTenSuccess::forgeTenEquip(Kind kind) {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV(forgeTenSuccessTableOf(kind));
    const auto rows = weightedRows(table, kind, forgeLevel);
    allRarity1Price = Number(0);
    if (rows.empty()) {
        platform::logWarning("forge: no ", forgeTenSuccessTableOf(kind), " of level ", forgeLevel, " for a ten-forge; nothing forged");
        showCards(false);
        return false;
    }
    for (auto& ref : items) {
        auto* card = ref.get();
        if (!card) continue;
        card->gameObject().setActive(true);
        // Picks are made with replacement, so the same item can turn up on several cards.
        const TableRow& row = *rows[size_t(engine().random().Range(0, int(rows.size())))];
        const int id = forgeTenSuccessInteger(row["id"]);
        switch (kind) {
        case Kind::Armor:
            forgeItemType = ZNDataManager::getArmorTypeByString(row["type"]);
            card->InitArmor(id, true);
            dm.addArmor(id, forgeLevel, 0, forgeItemType, 1);
            break;
        case Kind::Handheld:
            forgeItemType = ZNDataManager::getHandheldTypeByString(row["type"]);
            card->InitHandheld(id, true);
            dm.addHandheld(id, forgeLevel, 0, forgeItemType, 1);
            dm.addTargetForgeWeaponNum(ZNConstants::HandheldType(forgeItemType), forgeLevel, 1);
            break;
        default:
            forgeItemType = ZNDataManager::getStoneTypeByString(row["type"]);
            card->InitStone(id, true);
            dm.addStone(id, forgeLevel, 0, forgeItemType, 1);
            break;
        }
        // Read after the card has been set up above; any sooner, rarity and price would still be
        // those of its previous item.
        if (card->itemRarity == 1) allRarity1Price = allRarity1Price + card->sellPrice;
    }
    if (auto* t = quickSellPrice.get()) t->text = allRarity1Price.ConvertNumberToString();
    return true;
}

bool KVForgeTenSuccess::forgeTenPotion() {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("potion");
    // Called once for all the cards, so the chance that keeps or drops a permanent potion is
    // rolled once per ten-forge. One that is dropped can't appear on any card, and one that is
    // kept can appear on several. Rarity carries no weight here.
    const auto rows = KVForgeSuccess::potionCandidates(table, forgeLevel);
    allRarity1Price = Number(0);
    if (rows.empty()) {
        platform::logWarning("forge: no potion of level ", forgeLevel, " for a ten-forge; nothing forged");
        showCards(false);
        return false;
    }
    for (auto& ref : items) {
        auto* card = ref.get();
        if (!card) continue;
        card->gameObject().setActive(true);
        const TableRow& row = *rows[size_t(engine().random().Range(0, int(rows.size())))];
        const int id = forgeTenSuccessInteger(row["id"]);
        card->InitPotion(id, true);
        if (card->itemRarity == 1) allRarity1Price = allRarity1Price + card->sellPrice;
        dm.addPotion(id, forgeTenSuccessInteger(row["canUseInGame"]) == 1, 1);
    }
    if (auto* t = quickSellPrice.get()) t->text = allRarity1Price.ConvertNumberToString();
    return true;
}

void KVForgeTenSuccess::showCard(ZNSingleEquipItem& card) {
    auto* one = forgeSuccess.get();
    if (!one) return;
    platform::Object& o = one->gameObject();
    o.transform.localScale = {1, 1};
    o.setActive(true);
    o.setAsLastSibling();
    UIEffectManager::Instance().showAnimFadeIn(o);
    // An upgrade made in the single panel adds the new item at that panel's own forgeLevel, so it
    // has to take over the level of this ten-forge first.
    one->forgeLevel = forgeLevel;
    one->showRepeatForgeBtn(false, 0);
    platform::Ref<ZNSingleEquipItem> ref(card);
    switch (card.type) {
    case Kind::Armor: one->singleEquipItem = ref; return one->initArmorPanel(card.itemId);
    case Kind::Handheld: one->singleEquipItem = ref; return one->initHandheldPanel(card.itemId);
    case Kind::Stone: one->singleEquipItem = ref; return one->initStonePanel(card.itemId);
    case Kind::Potion: one->singleEquipItem = ref; return one->initPotionPanel(card.itemId);
    case Kind::Material: return one->initMaterialPanel(card.itemId);
    default: return;
    }
}

// One piece of the card's item leaves the bag, if it is still there.
bool KVForgeTenSuccess::sellOne(ZNSingleEquipItem& card) {
    auto& dm = ZNDataManager::Instance();
    switch (card.type) {
    case Kind::Armor:
        // Only pieces not worn count, and the 0 matches the one passed when the draw added the
        // item. The item may have left the bag since then; returning false tells the quick sale
        // not to pay for it.
        if (dm.getUnequipedArmorNumById(card.itemId, 0) < 1) return false;
        dm.sellArmor(card.itemId, 0, 1);
        return true;
    case Kind::Handheld:
        if (dm.getUnequipedHandheldNumById(card.itemId, 0) < 1) return false;
        dm.sellHandheld(card.itemId, 0, 1);
        return true;
    case Kind::Stone:
        if (dm.getUnequipedStoneNumById(card.itemId, 0) < 1) return false;
        dm.sellStone(card.itemId, 0, 1);
        return true;
    case Kind::Potion:
        if (dm.getPotionNum(card.itemId) < 1) return false;
        dm.consumePotion(card.itemId, 1);
        return true;
    default: return false;
    }
}

Number KVForgeTenSuccess::quickSellRarity1Items() {
    // Priced at the sale: a card upgraded since the draw shows its new item and is kept.
    Number total(0);
    for (auto& ref : items) {
        auto* card = ref.get();
        if (!card || !card->gameObject().activeSelf() || card->itemRarity != 1) continue;
        // Hidden whether or not the sale goes through, so a later run skips this card. Coins are
        // added only for a piece that really left the bag: with three such cards at 100 each and
        // one item already gone, the total is 200.
        card->gameObject().setActive(false);
        if (sellOne(*card)) total = total + card->sellPrice;
    }
    ZNDataManager::Instance().AddCoin(total);
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("GetCoins") + " " + total.ConvertNumberToString(), 901);
    if (auto* b = quickSellBtn.get()) b->setActive(false);
    return total;
}

void KVForgeTenSuccess::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
