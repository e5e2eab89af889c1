/*
 * Fills an item card from a CSV row or from fixed values and carries a store purchase through to
 * the bag. An Init call sets the kind first, then the picture, name, frame and price. That kind
 * later decides which balance is checked and charged, which bag limit applies and what is added.
 * The purchase steps read the fields the card has stored, so an Init call has to come before a tap
 * on the buy button. Redrawing the store, the good's detail and the forge result are left to the
 * hooks.
 */
#include "items/ZNSingleEquipItem.h"

#include "battle/effects/YWEffectManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"

namespace {
std::string singleEquipItemTerm(const std::string& term) { return ZNGameManager::T(term); }
constexpr int kMessageOrder = 901;
// The gem and awakening-stone goods cost this many coins or elf stones.
constexpr const char* kBulkGoodPrice = "200000";
constexpr int kMaterialPieces = 50;
constexpr int kWakeStoneId = 10073;
constexpr int kWakeStonePieces = 5;
constexpr int kGemsPerGood = 5;
constexpr int kPugilistPurchases = 20;

void singleEquipItemMessage(const std::string& term) { YWPopoutController::CreatePopoutMessage(singleEquipItemTerm(term), kMessageOrder); }
int singleEquipItemInteger(std::string_view cell) { return KVSingleBagItem::getInteger(cell); }
} // namespace

ZNSingleEquipItem::Hooks& ZNSingleEquipItem::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

Number ZNSingleEquipItem::sellPriceOf(const Number& buyPriceGold) {
    Number p = buyPriceGold / float(ZNConstants::sellPriceRatio);
    return p < 1 ? Number(1) : p;
}

// A gold value of 250000 gives 25 gems. A zero value skips the conversion and gives 1, so such an
// item still has a price.
int ZNSingleEquipItem::gemPriceOf(const Number& buyPriceGold) {
    const Number q = buyPriceGold / 10000.0f;
    return q > 0 ? q.ConvertNumberToInt() : 1;
}

// A forge card takes its frame from itemRarity, so the rarity has to be read from the row before
// this call. A store card takes the background its caller names: 0 for equipment priced in gems, 1
// for the other goods. A value outside the sprite list leaves the frame as it was.
void ZNSingleEquipItem::setFrame(bool isForgeItem, int storeEntry) {
    auto* f = frameImg.get();
    if (!f) return;
    auto& e = YWEffectManager::Instance();
    if (isForgeItem) {
        // Rarity counts from 1 and the list from 0, so rarity 3 takes entry 2.
        if (itemRarity >= 1 && size_t(itemRarity) <= e.equipFrameSps.size())
            f->sprite = e.equipFrameSps[size_t(itemRarity - 1)];
    } else if (size_t(storeEntry) < e.storeItemBgSps.size()) {
        f->sprite = e.storeItemBgSps[size_t(storeEntry)];
    }
}

// Reads type and isSold, so both have to be right before the call. A change to isSold alone does
// not alter what the card shows until the price is shown again.
void ZNSingleEquipItem::showPrice(const std::string& price) {
    if (auto* icon = priceIcon.get()) {
        // Goods of kind Gem give gems but are paid for in coins, so they are left out here and get
        // the gold icon, in line with the default branches of fundsShort and pay.
        const bool gems = type == Kind::Armor || type == Kind::Handheld || type == Kind::Stone;
        icon->sprite = gems ? "Sprites/Currency/gem" : type == Kind::WakeStone ? "Sprites/Currency/elfStone" : "Sprites/Currency/gold";
        icon->gameObject().setActive(!isSold);
    }
    auto* t = buyPriceText.get();
    if (!t) return;
    auto* b = buyButton.get();
    // Both branches set the button, because a card that showed a sold good can be filled again
    // with one still for sale.
    if (isSold) {
        t->text = singleEquipItemTerm("Sold");
        if (b) b->interactable = false;
    } else {
        t->text = price;
        if (b) b->interactable = true;
    }
}

void ZNSingleEquipItem::initEquip(Table table, Kind kind, int id, bool isForgeItem) {
    // Indexed by the value of Table, so the names have to keep the order of that enum.
    static constexpr const char* kTables[] = {"armor", "handheld", "stone"};
    type = kind;
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(kTables[int(table)]);
    const TableRow* row = rows.findRow("id", std::to_string(id));
    // For an unknown id only the kind has changed by now; the id, prices and pictures keep their
    // earlier values.
    if (!row) return;
    itemId = id;
    const auto word = (*row)["type"];
    itemType = table == Table::Armor      ? ZNDataManager::getArmorTypeByString(word)
               : table == Table::Handheld ? ZNDataManager::getHandheldTypeByString(word)
                                          : ZNDataManager::getStoneTypeByString(word);
    if (auto* img = itemImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    if (auto* n = itemName.get()) n->text = ZNDataManager::getEquipNameTranslation((*row)["name"]);
    itemLevel = singleEquipItemInteger((*row)["level"]);
    if (auto* l = levelText.get()) l->text = singleEquipItemTerm("LV.") + std::to_string(itemLevel);
    itemRarity = singleEquipItemInteger((*row)["rarity"]);
    setFrame(isForgeItem, 0);
    buyPrice = Number((*row)["buyPrice-gold"]);
    // Equipment carries two prices. The gem price is shown and charged, while the gold value stays
    // in buyPrice as the base of the sell price.
    buyGemPrice = gemPriceOf(buyPrice);
    showPrice(std::to_string(buyGemPrice));
    sellPrice = sellPriceOf(buyPrice);
}

void ZNSingleEquipItem::InitArmor(int id, bool f) { initEquip(Table::Armor, Kind::Armor, id, f); }
void ZNSingleEquipItem::InitHandheld(int id, bool f) { initEquip(Table::Handheld, Kind::Handheld, id, f); }
void ZNSingleEquipItem::InitStone(int id, bool f) { initEquip(Table::Stone, Kind::Stone, id, f); }

void ZNSingleEquipItem::InitPotion(int id, bool isForgeItem) {
    type = Kind::Potion;
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("potion");
    const TableRow* row = rows.findRow("id", std::to_string(id));
    if (!row) return;
    itemId = id;
    if (auto* img = itemImg.get()) img->sprite = "Sprites/PotionImage/" + row->getString("image");
    // The name comes from the id and not from the row: id 12 looks up the term POTION_NAME_12.
    if (auto* n = itemName.get()) n->text = singleEquipItemTerm("POTION_NAME_" + std::to_string(id));
    itemLevel = singleEquipItemInteger((*row)["level"]);
    if (auto* l = levelText.get()) l->text = singleEquipItemTerm("LV.") + std::to_string(itemLevel);
    itemRarity = singleEquipItemInteger((*row)["rarity"]);
    setFrame(isForgeItem, 1);
    // Kept on the card because grant passes it on when the potion is added to the bag.
    canUseInGame = singleEquipItemInteger((*row)["canUseInGame"]) == 1;
    buyPrice = Number((*row)["buyPrice-gold"]);
    showPrice(buyPrice.ToString());
    sellPrice = sellPriceOf(buyPrice);
}

void ZNSingleEquipItem::InitMaterial(int id, bool isForgeItem) {
    type = Kind::Material;
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    const TableRow* row = rows.findRow("id", std::to_string(id));
    if (!row) return;
    itemId = id;
    if (auto* img = itemImg.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    if (auto* n = itemName.get()) n->text = singleEquipItemTerm(row->getString("name"));
    itemLevel = singleEquipItemInteger((*row)["level"]);
    if (auto* l = levelText.get()) l->text = singleEquipItemTerm("LV.") + std::to_string(itemLevel);
    itemRarity = singleEquipItemInteger((*row)["rarity"]);
    setFrame(isForgeItem, 1);
    const Number one((*row)["buyPrice-gold"]);
    // The good is a pack of 50 pieces, sold at five times their value.
    buyPrice = one * float(kMaterialPieces) * 5.0f;
    showPrice(buyPrice.ToString());
    // Worked out from one piece, not from the pack. With a piece at 100 the pack costs 100 × 50 ×
    // 5 = 25000, yet the sell price is derived from 100.
    sellPrice = sellPriceOf(one);
}

// The two goods without a table say what they give: a card the store fills anew keeps no
// picture or name of the good it showed before.
void ZNSingleEquipItem::showBulkGood(const std::string& picture, const std::string& term, int pieces) {
    if (auto* img = itemImg.get()) img->sprite = picture;
    if (auto* n = itemName.get()) {
        std::string name = singleEquipItemTerm(term);
        // The translation decides where the count stands. The first {0} is replaced, and a text
        // without it is shown unchanged.
        if (size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(pieces));
        n->text = name;
    }
    // These goods have no level, so the text of an item shown earlier has to go.
    if (auto* l = levelText.get()) l->text.clear();
    setFrame(false, 1); // dressed as the other goods bought with coins
}

void ZNSingleEquipItem::InitGem(int) {
    type = Kind::Gem;
    showBulkGood("Sprites/Currency/gem", "StoreGoodGems", kGemsPerGood);
    buyPrice = Number(kBulkGoodPrice);
    showPrice(buyPrice.ToString());
}

void ZNSingleEquipItem::InitWakeStone(int) {
    type = Kind::WakeStone;
    showBulkGood("Sprites/Material_assets/material" + std::to_string(kWakeStoneId), "StoreGoodWakeBadges", kWakeStonePieces);
    buyPrice = Number(kBulkGoodPrice);
    showPrice(buyPrice.ToString());
}

// Materials, gems and wake stones have no limit here and report false, so they can be bought
// whatever the bag holds.
bool ZNSingleEquipItem::checkBagUpToMaxNum(bool isTen) const {
    auto& dm = ZNDataManager::Instance();
    switch (type) {
    case Kind::Armor: return dm.checkArmorUnequipedUpToMaxNum(isTen);
    case Kind::Handheld: return dm.checkHandheldUnequipedUpToMaxNum(isTen);
    case Kind::Stone: return dm.checkStoneUnequipedUpToMaxNum(isTen);
    case Kind::Potion: return dm.checkPotionUpToMaxNum(isTen);
    default: return false;
    }
}

// Returns true when the purchase has to stop, with the message already shown. A balance equal to
// the price is enough: 25 gems buy a good of 25.
bool ZNSingleEquipItem::fundsShort() {
    auto& dm = ZNDataManager::Instance();
    switch (type) {
    case Kind::Armor:
    case Kind::Handheld:
    case Kind::Stone:
        if (dm.GetGem() >= buyGemPrice) return false;
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        singleEquipItemMessage("DiamondNotEnough");
        return true;
    case Kind::WakeStone:
        if (dm.getElfStoneNum() >= buyPrice) return false;
        singleEquipItemMessage("ElfStoneNotEnough");
        return true;
    default:
        if (dm.GetCoin() >= buyPrice) return false;
        singleEquipItemMessage("CoinsNotEnough");
        return true;
    }
}

// The cases have to match those of fundsShort. A kind moved to another currency in only one of the
// two would be charged from a balance nobody checked.
void ZNSingleEquipItem::pay() {
    auto& dm = ZNDataManager::Instance();
    switch (type) {
    case Kind::Armor:
    case Kind::Handheld:
    // ChangeGem takes a signed amount, hence the minus; the other two calls subtract the price
    // they are given.
    case Kind::Stone: dm.ChangeGem(-buyGemPrice); break;
    case Kind::WakeStone: dm.subElfStoneNum(buyPrice); break;
    default: dm.SubCoin(buyPrice); break;
    }
}

void ZNSingleEquipItem::grant() {
    auto& dm = ZNDataManager::Instance();
    switch (type) {
    case Kind::Armor: dm.addArmor(itemId, itemLevel, 0, itemType, 1); break;
    case Kind::Handheld: dm.addHandheld(itemId, itemLevel, 0, itemType, 1); break;
    case Kind::Stone: dm.addStone(itemId, itemLevel, 0, itemType, 1); break;
    case Kind::Potion: dm.addPotion(itemId, canUseInGame, 1); break;
    case Kind::Material: dm.addMaterial(itemId, kMaterialPieces); break;
    case Kind::Gem: dm.ChangeGem(kGemsPerGood); break;
    case Kind::WakeStone: dm.addMaterial(kWakeStoneId, kWakeStonePieces); break;
    }
}

void ZNSingleEquipItem::buyBtnTapped() {
    // The store detail calls this too, so a good already bought since the refresh is refused here.
    if (isSold) {
        singleEquipItemMessage("Sold");
        return;
    }
    // Funds are tested before bag space, so a player short of both sees only the message about
    // funds.
    if (fundsShort()) return;
    if (checkBagUpToMaxNum(false)) {
        singleEquipItemMessage("Inventory_Full_Buy");
        return;
    }
    auto& dm = ZNDataManager::Instance();
    // Counts purchases while PugilistLv is 1 and stops at 20: a count of 19 passes as 20, a count
    // of 20 would become 21 and stays. It comes after the checks, so a refused tap is not counted.
    if (auto& p = *dm.playerData; p.PugilistLv() == 1 && p.Pugilist2_4() + 1 <= kPugilistPurchases)
        p.set_Pugilist2_4(p.Pugilist2_4() + 1);
    pay();
    // The sale is recorded under itemIndex in the player's data and on the card itself, both
    // before goodsChanged runs, so a redraw from either finds the good sold.
    dm.setGoodSold(itemIndex);
    isSold = true;
    grant();
    singleEquipItemMessage("PurchaseSuccess");
    hooks(gameObject().engine()).goodsChanged(*this);
    dm.addTargetBuyNum();
}

void ZNSingleEquipItem::StoreItemDetailBtnTapped() {
    // These two goods have no table row, and their Init calls set no id, level or rarity that a
    // detail view could show.
    if (type == Kind::Gem || type == Kind::WakeStone) return;
    hooks(gameObject().engine()).storeDetail(*this);
}

void ZNSingleEquipItem::BtnTapped() { hooks(gameObject().engine()).forgeResult(*this); }
