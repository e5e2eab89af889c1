/*
 * Shows one store card in full and sends the purchase back to that card. Opening stores the card,
 * sets the defaults that all kinds share, then branches by the card's type to a method that reads
 * the item's table row and fills the texts. The table methods end in refreshBtnStates, which shows
 * or hides the buy button by the card's sold mark. Equipment is priced in gems, potions and
 * materials in coins, and each has its own button. Closing redraws the store's cards, so a
 * purchase shows there at once.
 */
#include "items/KVStoreItemDetail.h"

#include "battle/effects/YWEffectManager.h"
#include "items/KVStorePanel.h"
#include "items/ZNSingleEquipItem.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Kind = ZNConstants::ForgeType;
std::string storeItemDetailTerm(const std::string& term) { return ZNGameManager::T(term); }
void setText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* x = t.get()) x->text = s;
}
void show(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* x = o.get()) x->setActive(on);
}
int cell(const TableRow& row, const char* column) { return ZNDataManager::getInteger(row[column]); }
}  // namespace

ZNSingleEquipItem* KVStoreItemDetail::card() const { return equipItem.get(); }

void KVStoreItemDetail::open(ZNSingleEquipItem& c) {
    // The card must be set before initStoreItemDetail runs, because card() reads it from here and
    // a null card leaves the pane as it was.
    equipItem = c;
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initStoreItemDetail();
}

void KVStoreItemDetail::initStoreItemDetail() {
    ZNSingleEquipItem* c = card();
    if (!c) return;
    show(statusPanel, true);
    // Cleared for each card because only equipment writes this text; without it a potion would
    // still show the line of the equipment viewed before.
    setText(suitCareerText, "");
    const auto& frames = YWEffectManager::Instance().equipFrameSps;
    // Rarity counts from 1 and the frames from 0, so rarity 3 takes frames[2]. A rarity of 0 or
    // beyond the list keeps the frame already shown.
    if (auto* f = frameImg.get(); f && c->itemRarity >= 1 && size_t(c->itemRarity) <= frames.size())
        f->sprite = frames[size_t(c->itemRarity - 1)];
    setText(levelText, storeItemDetailTerm("LV.") + std::to_string(c->itemLevel));
    // Starts from the equipment layout, with the gem button on and the coin button off; potions
    // and materials swap the two below. refreshBtnStates later touches only the button of the
    // card's own kind, so the other one has to be hidden here.
    show(buyBtn, false);
    show(buyGemBtn, true);
    switch (c->type) {
    case Kind::Armor: return initArmorDetail();
    case Kind::Handheld: return initHandheldDetail();
    case Kind::Stone: return initStoneDetail();
    case Kind::Potion:
    case Kind::Material:
        show(statusPanel, false);
        show(buyBtn, true);
        show(buyGemBtn, false);
        return c->type == Kind::Potion ? initPotionDetail() : initMaterialDetail();
    default: return;
    }
}

// Shared by the three equipment kinds: `table` names both the table to read and, further down, the
// suit lookup to use, while `kindText` is only displayed. Armor, for example, comes in as "armor".
void KVStoreItemDetail::initEquipDetail(const char* table, const char* kindText) {
    ZNSingleEquipItem* c = card();
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    const TableRow* row = c ? rows.findRow("id", std::to_string(c->itemId)) : nullptr;
    // With no row for the id the texts keep their earlier content, but the buttons are still
    // brought in line with the card.
    if (!row) return refreshBtnStates();
    if (auto* img = itemImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    setText(itemName, ZNDataManager::getEquipNameTranslation((*row)["name"]));
    setText(itemType, kindText);
    setText(itemHp, Number((*row)["hp"]).ToString());
    setText(itemAtk, Number((*row)["str"]).ToString());
    setText(itemMp, Number((*row)["mp"]).ToString());
    setText(itemMgDamage, Number((*row)["mgDamage"]).ToString());
    setText(levelText, storeItemDetailTerm("LV.") + std::to_string(c->itemLevel));
    setStatus(*row);
    // The view points into the row, so it may be used only while `rows` is alive, which is until
    // this method returns.
    const std::string_view word = (*row)["type"];
    const std::string t = table;
    setText(suitCareerText,
            t == "armor"      ? ZNDataManager::getArmorSuitCareerText(ZNDataManager::getArmorTypeByString(word))
            : t == "handheld" ? ZNDataManager::getHandheldSuitCareerText(ZNDataManager::getHandheldTypeByString(word))
                              : ZNDataManager::getStoneSuitCareerText(ZNDataManager::getStoneTypeByString(word)));
    refreshBtnStates();
}

void KVStoreItemDetail::initArmorDetail() { initEquipDetail("armor", "盔甲"); }
void KVStoreItemDetail::initHandheldDetail() { initEquipDetail("handheld", "手持"); }
void KVStoreItemDetail::initStoneDetail() { initEquipDetail("stone", "饰品"); }

void KVStoreItemDetail::setStatus(const TableRow& row) {
    const std::string des = ZNDataManager::GetEquipDes(cell(row, "cri"), cell(row, "criDamage"), cell(row, "dodge"),
                                                       cell(row, "dmgReduction"), cell(row, "dmgReflection"),
                                                       cell(row, "mgRate"), Number(row["hpRegenPerTurn"]));
    // A piece with none of these bonuses gives an empty description, and a general text takes its
    // place.
    setText(itemDes, des.empty() ? storeItemDetailTerm("EquipDesText") : des);
}

void KVStoreItemDetail::initPotionDetail() {
    ZNSingleEquipItem* c = card();
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("potion");
    const TableRow* row = c ? rows.findRow("id", std::to_string(c->itemId)) : nullptr;
    if (!row) return refreshBtnStates();
    if (auto* img = itemImg.get()) img->sprite = "Sprites/PotionImage/" + row->getString("image");
    setText(itemName, storeItemDetailTerm("POTION_NAME_" + std::to_string(c->itemId)));
    setText(itemType, "药水");
    setText(itemDes, ZNDataManager::Instance().GetPotionDes(storeItemDetailTerm(row->getString("des")), (*row)["special"], false));
    refreshBtnStates();
}

void KVStoreItemDetail::initMaterialDetail() {
    ZNSingleEquipItem* c = card();
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    const TableRow* row = c ? rows.findRow("id", std::to_string(c->itemId)) : nullptr;
    if (!row) return refreshBtnStates();
    const int id = c->itemId;
    if (auto* img = itemImg.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    setText(itemName, storeItemDetailTerm(row->getString("name")));
    setText(itemType, storeItemDetailTerm("MaterialTypeText"));
    std::string des = storeItemDetailTerm("MaterialDesText");
    if ((*row)["materialType"] == "badge") {
        des = storeItemDetailTerm("MaterialBadgeDesText");
        // The placeholder is three characters long, hence the 3: "{0}" becomes the rarity as
        // written in the table. Only the first one is replaced, and a translation without it is
        // shown unchanged.
        if (auto at = des.find("{0}"); at != std::string::npos) des.replace(at, 3, row->getString("rarity"));
    }
    // This comes last because it overrides both texts above, the badge one included. The ids are
    // 10068 to 10072, 10074 and 10079; 10073, for instance, keeps the ordinary description.
    if ((id >= 10068 && id <= 10072) || id == 10074 || id == 10079) des = ZNDataManager::getFiveRareKnightStoneDes(id);
    setText(itemDes, des);
    refreshBtnStates();
}

// Sets the button and price for the card's own currency. It relies on isSold being right already,
// so showBonus marks its card sold before it gets here.
void KVStoreItemDetail::refreshBtnStates() {
    ZNSingleEquipItem* c = card();
    if (!c) return;
    const bool equipment = c->type == Kind::Armor || c->type == Kind::Handheld || c->type == Kind::Stone;
    if (equipment) {
        show(buyGemBtn, !c->isSold);
        setText(buyGemPriceText, std::to_string(c->buyGemPrice));
    } else {
        show(buyBtn, !c->isSold);
        setText(buyPriceText, c->buyPrice.ToString());
    }
}

void KVStoreItemDetail::buyBtnTapped() {
    ZNSingleEquipItem* c = card();
    if (!c) return;
    auto& dm = ZNDataManager::Instance();
    const bool equipment = c->type == Kind::Armor || c->type == Kind::Handheld || c->type == Kind::Stone;
    // A balance equal to the price is enough: with a price of 30, 30 gems pass and 29 lead to the
    // store page and the message. Too few coins give the message only.
    if (equipment && dm.GetGem() < c->buyGemPrice) {
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        YWPopoutController::CreatePopoutMessage(storeItemDetailTerm("DiamondNotEnough"), 901);
        return;
    }
    if (!equipment && dm.GetCoin() < c->buyPrice) {
        YWPopoutController::CreatePopoutMessage(storeItemDetailTerm("CoinsNotEnough"), 901);
        return;
    }
    // The pane itself takes no payment and hands that to the card. It must come before closing,
    // since closing redraws the cards from the saved goods.
    c->buyBtnTapped();
    closeBtnTapped();
}

void KVStoreItemDetail::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* store = storePanel.get()) store->updateGoods();
}

void KVStoreItemDetail::showBonus(Kind kind, int id) {
    ZNSingleEquipItem* b = bonusItem.get();
    if (!b) return;
    // Any kind other than armor and handheld is set up as a stone, so callers must pass one of the
    // three equipment kinds.
    if (kind == Kind::Armor) b->InitArmor(id, true);
    else if (kind == Kind::Handheld) b->InitHandheld(id, true);
    else b->InitStone(id, true);
    // Set before initStoreItemDetail, whose button refresh reads it; otherwise the gem button
    // would offer a piece the player already has.
    b->isSold = true;
    equipItem = *b;
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initStoreItemDetail();
}
