// Selling a bag card, piece by piece, whole, or in quick-sell mode, and decomposing
// awakening stones.
#include "items/KVBagItemDetail.h"

#include "rules/ZNDataManager.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using B = ZNConstants::BagItemsType;

void message(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); }

// Takes `num` pieces of the card's stack out of the bag; false for kinds the bag does
// not sell.
bool removePieces(const KVSingleBagItem& card, B kind, int num) {
    auto& dm = ZNDataManager::Instance();
    // Gear is taken by id and upgrade level together, potions and materials by id alone.
    switch (kind) {
    case B::Armor: dm.sellArmor(card.itemId, card.itemUpLv, num); return true;
    case B::Handheld:
    case B::Sword:
    case B::Shield: dm.sellHandheld(card.itemId, card.itemUpLv, num); return true;
    case B::Stone: dm.sellStone(card.itemId, card.itemUpLv, num); return true;
    case B::Prop: dm.consumePotion(card.itemId, num); return true;
    case B::Material: dm.consumeMaterial(card.itemId, num); return true;
    default: return false;
    }
}
} // namespace

// A price of zero refuses the sale before anything leaves the bag. The card keeps its own count
// beside the data manager's stack, so both go down by one here. After the last piece the detail
// closes, otherwise its buttons are refreshed for the smaller stack.
void KVBagItemDetail::sellOneBtnTapped() {
    auto* card = bagItem.get();
    if (!card || showsWornItem || sellPrice == 0) return;
    card->itemNum -= 1;
    removePieces(*card, type, 1);
    if (card->itemNum <= 0)
        closeBtnTapped();
    else
        refreshBtnStates();
    ZNDataManager::Instance().AddCoin(sellPrice);
    message(ZNGameManager::T("GetCoins") + " " + sellPrice.ToString());
}

void KVBagItemDetail::sellAllBtnTapped() {
    auto* card = bagItem.get();
    if (!card || showsWornItem) return;
    removePieces(*card, type, card->itemNum);
    // sellPrice is for one piece, so a price of 30 and a stack of 4 pay 120.
    const Number amount = sellPrice * float(card->itemNum);
    ZNDataManager::Instance().AddCoin(amount);
    message(ZNGameManager::T("GetCoins") + amount.ToString());
    closeBtnTapped();
}

// Works from the item's table price and not from sellPrice, so only bagItem and type have to be
// set.
void KVBagItemDetail::quickSellAllBtnTapped() {
    auto* card = bagItem.get();
    if (!card) return;
    Number amount;
    const std::string_view table = KVSingleBagItem::tableOf(type);
    // removePieces comes last in the test, so for keys and for kinds without a table nothing
    // leaves the bag and amount keeps its default value.
    if (!table.empty() && type != B::Keys && removePieces(*card, type, card->itemNum)) {
        // The badge showed this same price.
        amount = KVSingleBagItem::stackSellPrice(ZNDataManager::Instance().getItemBuyPrice(table, card->itemId),
                                                 card->itemNum);
        ZNDataManager::Instance().AddCoin(amount);
    }
    message(ZNGameManager::T("GetCoins") + " " + amount.ToString());
    closeWithNoAnim();
}

void KVBagItemDetail::resolveBtnTapped() {
    auto* card = bagItem.get();
    if (!card || showsWornItem) return;
    // Ids 10025 to 10035 map to entries 0 to 10 of awakeStoneNum, which initMaterialDetail must
    // have filled first. Four stones of id 10027 give k = 2, a yield of 3 each and n = 12 pieces
    // of material 10073.
    const int k = card->itemId - 10025;
    if (k < 0 || k >= int(awakeStoneNum.size())) return;
    const int n = awakeStoneNum[size_t(k)] * card->itemNum;
    auto& dm = ZNDataManager::Instance();
    dm.consumeMaterial(card->itemId, card->itemNum);
    dm.addMaterial(10073, n);
    message(dm.getMaterialNameById(10073) + "+" + std::to_string(n));
    closeWithNoAnim();
}
