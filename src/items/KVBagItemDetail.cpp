// Opening the detail and the equipment builders shared by bag cards and worn items.
#include "items/KVBagItemDetail.h"

#include "items/KVBagPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
using B = ZNConstants::BagItemsType;
std::string bagItemDetailTerm(const std::string& term) { return ZNGameManager::T(term); }

// One positive percentage is enough; the result decides whether the note under the stats is shown.
bool anyBuff() {
    auto& dm = ZNDataManager::Instance();
    return dm.getHpPerc() > 0 || dm.getStrPerc() > 0 || dm.getMpPerc() > 0 || dm.getMgDmgPerc() > 0;
}

// A stat as the detail shows it: raised by the buff with the plain value beside it.
std::string buffed(const Number& value, int perc) {
    if (perc <= 0) return value.ToString();
    // With a value of 200 and 50 percent this gives 200 * 1.5 = 300 and the text "300(200)". A
    // value of 0 stays without brackets, as there is nothing to compare.
    std::string s = (value * (float(perc) / 100.0f + 1.0f)).ToString();
    if (value > 0) s += "(" + value.ToString() + ")";
    return s;
}
} // namespace

KVBagItemDetail::Hooks& KVBagItemDetail::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// The search has to reach inactive objects too: the detail is switched off while closed, and its
// openers activate it only after finding it.
KVBagItemDetail* KVBagItemDetail::find(platform::Engine& engine) {
    return engine.findObjectOfType<KVBagItemDetail>(true);
}

KVBagItemDetail::KVBagItemDetail() {
    // Entry k starts as k + 1, so the amounts run 1, 2, 3 and so on.
    for (size_t k = 0; k < awakeStoneNum.size(); ++k) awakeStoneNum[k] = int(k) + 1;
}

// A widget that is not set is skipped, so the init methods can name every field without testing
// it. show follows the same rule.
void KVBagItemDetail::setText(const platform::Ref<platform::Text>& t, std::string s) const {
    if (auto* p = t.get()) p->text = std::move(s);
}

void KVBagItemDetail::show(const platform::Ref<platform::Object>& o, bool on) const {
    if (auto* p = o.get()) p->setActive(on);
}

// True only when the detail is in bag mode and its card still exists.
bool KVBagItemDetail::bagCardShown() const { return !showsWornItem && bagItem.get(); }

// The same object shows bag cards and worn items one after another, so everything optional is
// reset first and the method for the kind then turns on what it needs. Doing the reset after the
// switch would wipe out that work.
void KVBagItemDetail::initBagItemDetail() {
    showsWornItem = false;
    show(statusPanel, false);
    setText(suitCareerText, "");
    show(useBtn, false);
    setText(sellOneTitleText, bagItemDetailTerm("Sell1"));
    show(sellOnePrice, true);
    show(summonBtn, false);
    show(resolveBtn, false);
    switch (type) {
    case B::Armor: initArmorDetail(); break;
    case B::Handheld: initHandheldDetail(); break;
    case B::Sword: initSwordDetail(); break;
    case B::Shield: initShieldDetail(); break;
    case B::Stone: initStoneDetail(); break;
    case B::Prop: initPotionDetail(); break;
    case B::Material: initMaterialDetail(); break;
    default: break;
    }
    show(subText, anyBuff());
}

// Shared by bag cards and worn items: finds the row by id and fills picture, name, price, stats
// and career text. It also sets sellPrice, which refreshBtnStates and zeroPriceRule read, so it
// has to run before them.
void KVBagItemDetail::equipDetail(Table table, const std::string& kindTerm, int id, int lv, int upLv) {
    // Indexed by the Table value, so the names must stay in the order of that enum.
    static constexpr const char* kTables[] = {"armor", "handheld", "stone"};
    auto& dm = ZNDataManager::Instance();
    const ResourceTable rows = dm.ReadFromCSV(kTables[int(table)]);
    const TableRow* row = rows.findRow("id", std::to_string(id));
    // An unknown id ends here, before any text or the price is touched.
    if (!row) return;
    if (auto* img = itemImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    setText(itemName, ZNDataManager::getEquipNameTranslation((*row)["name"]));
    const int rarity = KVSingleBagItem::getInteger((*row)["rarity"]);
    // Rarity counts from 1 and the sprites from 0, so rarity 1 takes the first sprite. A rarity
    // outside the list keeps the current frame.
    if (auto* f = frameImg.get(); f && rarity >= 1 && size_t(rarity) <= equipFrameSps.size())
        f->sprite = equipFrameSps[size_t(rarity - 1)];
    setText(levelText, "LV." + std::to_string(lv));
    if (auto* u = itemUpTimes.get()) u->initequipUpNum(upLv);
    sellPrice = getSellPriceBySellPrice(Number((*row)["buyPrice-gold"]));
    setText(itemType, kindTerm);
    // The up-level is applied to the table value first and the percentage afterwards, so the
    // figure in brackets already contains the up-level.
    setText(itemHp, buffed(ZNDataManager::getEquipHpByUpLv(Number((*row)["hp"]), upLv), dm.getHpPerc()));
    setText(itemAtk, buffed(ZNDataManager::getEquipStrByUpLv(Number((*row)["str"]), upLv), dm.getStrPerc()));
    setText(itemMp, buffed(ZNDataManager::getEquipMpByUpLv(Number((*row)["mp"]), upLv), dm.getMpPerc()));
    setText(itemMgDamage,
            buffed(ZNDataManager::getEquipMgDamageByUpLv(Number((*row)["mgDamage"]), upLv), dm.getMgDmgPerc()));
    setStatus(*row);
    // The same column is read as an armour, handheld or stone type depending on the table, hence
    // the three separate lookups.
    const auto word = (*row)["type"];
    if (table == Table::Armor)
        setText(suitCareerText, ZNDataManager::getArmorSuitCareerText(ZNDataManager::getArmorTypeByString(word)));
    else if (table == Table::Handheld)
        setText(suitCareerText,
                ZNDataManager::getHandheldSuitCareerText(ZNDataManager::getHandheldTypeByString(word)));
    else
        setText(suitCareerText, ZNDataManager::getStoneSuitCareerText(ZNDataManager::getStoneTypeByString(word)));
}

void KVBagItemDetail::initArmor(int id, int lv, int upLv) { equipDetail(Table::Armor, bagItemDetailTerm("Amor"), id, lv, upLv); }
void KVBagItemDetail::initHandheld(int id, int lv, int upLv) {
    equipDetail(Table::Handheld, bagItemDetailTerm("Weapon"), id, lv, upLv);
}
void KVBagItemDetail::initStone(int id, int lv, int upLv) { equipDetail(Table::Stone, bagItemDetailTerm("Ring"), id, lv, upLv); }

void KVBagItemDetail::initArmorDetail() {
    show(statusPanel, true);
    if (auto* c = bagItem.get()) initArmor(c->itemId, c->itemLevel, c->itemUpLv);
    refreshBtnStates();
}

void KVBagItemDetail::initHandheldDetail() {
    show(statusPanel, true);
    auto* c = bagItem.get();
    if (c) initHandheld(c->itemId, c->itemLevel, c->itemUpLv);
    refreshBtnStates();
    show(useBtn, false);
    zeroPriceRule();
    // This item hides its stats and replaces its description. It has to come after initHandheld,
    // which writes both the career text and the description.
    if (c && c->itemId == 9999) {
        show(statusPanel, false);
        setText(suitCareerText, "");
        setText(itemDes, bagItemDetailTerm("SpecialItem"));
    }
}

void KVBagItemDetail::initSwordDetail() {
    show(statusPanel, true);
    // Swords and shields come from the handheld table as well; only the kind caption differs.
    if (auto* c = bagItem.get()) equipDetail(Table::Handheld, bagItemDetailTerm("Sword"), c->itemId, c->itemLevel, c->itemUpLv);
    refreshBtnStates();
    zeroPriceRule();
}

void KVBagItemDetail::initShieldDetail() {
    show(statusPanel, true);
    if (auto* c = bagItem.get()) equipDetail(Table::Handheld, bagItemDetailTerm("Shiled"), c->itemId, c->itemLevel, c->itemUpLv);
    refreshBtnStates();
    zeroPriceRule();
}

void KVBagItemDetail::initStoneDetail() {
    show(statusPanel, true);
    if (auto* c = bagItem.get()) initStone(c->itemId, c->itemLevel, c->itemUpLv);
    refreshBtnStates();
}

// The counterpart of initBagItemDetail for worn gear. It hides the sell, use, summon and resolve
// controls and does not call refreshBtnStates, so nothing brings them back.
void KVBagItemDetail::initEquipItemDetail() {
    using I = ZNConstants::ItemsType;
    showsWornItem = true;
    for (auto* o : {&sellOnePrice, &sellAllBtn, &useBtn, &summonBtn, &resolveBtn}) show(*o, false);
    setText(sellOneTitleText, "");
    show(statusPanel, false);
    setText(suitCareerText, "");
    if (equipType == I::Sword || equipType == I::Shield)
        initEquipHandheldDetail();
    else if (equipType == I::Stone)
        initEquipStoneDetail();
    else if (equipType == I::Armor)
        initEquipArmorDetail();
    show(subText, anyBuff());
}

void KVBagItemDetail::initEquipArmorDetail() {
    show(statusPanel, true);
    initArmor(equipItem.id, equipItem.level, equipItem.upLv);
}

void KVBagItemDetail::initEquipHandheldDetail() {
    show(statusPanel, true);
    initHandheld(equipItem.id, equipItem.level, equipItem.upLv);
}

void KVBagItemDetail::initEquipStoneDetail() {
    show(statusPanel, true);
    initStone(equipItem.id, equipItem.level, equipItem.upLv);
}

// Divides the purchase price by the ratio and keeps the result in range. A nonzero price whose
// quotient comes to 0 or less sells for 1, a quotient of 250000 is cut to 200000, and a price of 0
// stays 0, which zeroPriceRule treats as not for sale.
Number KVBagItemDetail::getSellPriceBySellPrice(const Number& buyPri) {
    Number p = buyPri / float(ZNConstants::sellPriceRatio);
    if (!(buyPri == 0) && p <= 0) p = Number(1);
    if (p > 200000) p = Number(200000);
    return p;
}

void KVBagItemDetail::setStatus(const TableRow& s) {
    const auto i = [&](const char* c) { return ZNDataManager::getInteger(s[c]); };
    std::string des = ZNDataManager::GetEquipDes(i("cri"), i("criDamage"), i("dodge"), i("dmgReduction"),
                                                 i("dmgReflection"), i("mgRate"), Number(s["hpRegenPerTurn"]));
    // An item without special effects yields an empty description and gets the general text
    // instead.
    setText(itemDes, des.empty() ? bagItemDetailTerm("EquipDesText") : des);
}

void KVBagItemDetail::refreshBtnStates() {
    auto* c = bagItem.get();
    // Worn items leave here, which keeps their sell controls hidden.
    if (!c || showsWornItem) return;
    setText(sellOneText, sellPrice.ToString());
    // Selling all is offered only for a stack: 3 pieces at 40 show 120, while a single piece hides
    // the button.
    if (c->itemNum > 1) {
        setText(sellAllText, (sellPrice * float(c->itemNum)).ToString());
        show(sellAllBtn, true);
    } else {
        show(sellAllBtn, false);
    }
}

// Must follow refreshBtnStates, which may have shown the sell-all button that a zero price has to
// hide again. With any other price the normal title and price are put back.
void KVBagItemDetail::zeroPriceRule() {
    if (sellPrice == 0) {
        show(useBtn, false);
        setText(sellOneTitleText, bagItemDetailTerm("NoSold"));
        show(sellOnePrice, false);
        show(sellAllBtn, false);
        return;
    }
    setText(sellOneTitleText, bagItemDetailTerm("Sell1"));
    refreshBtnStates();
    show(sellOnePrice, true);
    // Only props have their use button worked out again here; for other kinds it stays as the
    // caller set it.
    if (type == B::Prop) refreshhUseBtnState();
}

// The bag is listed again on closing, so changes made from the detail show up in it.
void KVBagItemDetail::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* bag = bagPanel.get()) bag->initBagPanel();
}

// Switches the detail off at once instead of fading, for callers that cannot leave it on screen
// during the animation.
void KVBagItemDetail::closeWithNoAnim() {
    gameObject().setActive(false);
    if (auto* bag = bagPanel.get()) bag->initBagPanel();
}
