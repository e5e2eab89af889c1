/*
 * Shows one relic and sells it or its next level. The store sets itemId, itemUpLv and isSold, and
 * InitElfStoneItem then loads the price, rarity and effect from the relic table, which a purchase
 * depends on. After buying, the cell has the store refresh every paired cell from the records
 * instead of changing its own level.
 */
#include "town/rebirth/KVSingleElfStoneItem.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfItemDetail.h"
#include "town/rebirth/KVElfStorePanel.h"

#include <charconv>

// Price 10 at lv 3 with rarity 2 costs 10 * 3 + 2 * 3 * 2 + 2 * 2 = 46.
Number KVSingleElfStoneItem::getUpLvPrice(const Number& price, int lv, int rarity) {
    return price * float(lv) + Number(2 * lv * rarity + (lv - 1) * (lv - 1));
}

// "addHPPercentage:50" gives 50. Without a colon, or without a number right after it, the result
// stays 0.
int KVSingleElfStoneItem::effectValue(const std::string& special) {
    const size_t colon = special.find(':');
    int v = 0;
    if (colon != std::string::npos) std::from_chars(special.data() + colon + 1, special.data() + special.size(), v);
    return v;
}

void KVSingleElfStoneItem::InitElfStoneItem() {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("relic"); // cached after the first read
    const TableRow* row = nullptr;
    // The search does not stop at a match, so the last row wins if an id occurs twice. An unknown
    // id leaves the cell as it was.
    for (const TableRow& r : table)
        if (r.getInteger("id") == itemId) row = &r;
    if (!row) return;
    image = row->getString("image");
    des = row->getString("des");
    if (itemImg) itemImg->sprite = "Sprites/RelicImage/" + image;
    if (itemName) itemName->text = ZNGameManager::T("RELIC_NAME_" + std::to_string(itemId));
    // Levels are stored from 0 and shown from 1, so a newly bought relic reads as level 1.
    if (levelText)
        levelText->text = isSold ? ZNGameManager::T("LV.") + std::to_string(itemUpLv + 1) : ZNGameManager::T("C5_Collect3");
    itemRarity = row->getInteger("rarity");
    if (frameImg) frameImg->sprite = "Sprites/ElfStore/frame_store";
    buyPrice = Number(row->getString("buyPrice-gold"));
    specialStr = row->getString("special");
    const bool capped = isSold && itemUpLv >= maxUpLevel;
    if (buyPriceText) buyPriceText->text = capped ? ZNGameManager::T("MAX") : currentPrice().ToString();
    if (buyButton) buyButton->interactable = !capped;
}

void KVSingleElfStoneItem::BtnTapped() {
    if (KVElfItemDetail* d = elfstoneItemDetail.get()) d->showRelic(*this);
}

void KVSingleElfStoneItem::buyBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    const Number price = currentPrice();
    if (dm.getElfStoneNum() < price) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ElfStoneNotEnough"), 901);
        return;
    }
    // Kept before the records change, because the store refresh at the end rewrites isSold. A
    // first purchase only sets ownership; later ones add a level.
    const bool ownedBefore = isSold;
    dm.subElfStoneNum(price);
    dm.setRelicOwned(itemId);
    if (ownedBefore) dm.addRelicOwnedLevel(itemId);
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T(ownedBefore ? "UpgradeSuccess" : "PurchaseSuccess"), 901);
    // Applied before the store refresh, so the bonus line there already includes the new value.
    addRelicEffects(ownedBefore);
    if (KVElfStorePanel* store = elfStorePanel.get()) store->initElfStorePanel();
}

void KVSingleElfStoneItem::addRelicEffects(bool ownedBefore) {
    auto& dm = ZNDataManager::Instance();
    int v = effectValue(specialStr);
    // An upgrade adds a tenth of the first effect, rounded down: 50 gives 5, 25 gives 2, and
    // anything below 10 gives 0.
    if (ownedBefore) v /= 10;
    const std::string kind = specialStr.substr(0, specialStr.find(':'));
    if (kind == "addHPPercentage") dm.addHpPerc(v);
    else if (kind == "addSTRPercentage") dm.addStrPerc(v);
    else if (kind == "addMPPercentage") dm.addMpPerc(v);
    else if (kind == "addMgDamagePercentage") dm.addMgDmgPerc(v);
    else if (kind == "addGoldPercentage") dm.addGoldPerc(v);
}
