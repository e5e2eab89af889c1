// The detail view of the equipment choice: one item's stats with the player's buffs,
// the knight's stats after the change, and what the change does to its effects.
#include "items/ZNEquipSelect.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
using E = ZNConstants::EquipType;

void equipSelectDetailSetText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}

void setColor(const platform::Ref<platform::Text>& t, platform::Color c) {
    if (auto* p = t.get()) p->color = c;
}

// The four main stats: the item column, the knight's shown total, the slot's block, the
// player's buff, and where the texts go.
struct Stat {
    const char* column;
    // A pointer to member, so one entry can read the same stat from the knight's totals and from
    // the slot's block.
    Number ZNBasicProperty::*value;
};
// The order is shared by index: factorOf, the text arrays in setEquipStatus and setPreview, and
// n[] in setPreview all assume hp, str, mp, mgDamage. Reordering here means changing all of them.
constexpr Stat kStats[] = {{"hp", &ZNBasicProperty::HP},
                           {"str", &ZNBasicProperty::STR},
                           {"mp", &ZNBasicProperty::MP},
                           {"mgDamage", &ZNBasicProperty::MGDamage}};

// f = p / 100 + 1 for the player's buff of the k-th stat.
float factorOf(size_t k) {
    // Indexes follow kStats, and whatever is not 0, 1 or 2 gets the magic damage buff. A buff of
    // 25 gives 1.25, and no buff gives 1.
    auto& dm = ZNDataManager::Instance();
    const int perc = k == 0 ? dm.getHpPerc() : k == 1 ? dm.getStrPerc() : k == 2 ? dm.getMpPerc() : dm.getMgDmgPerc();
    return float(perc) / 100.0f + 1.0f;
}

// Reads an item's effects from its table row. The values are positional and must follow the field
// order of Effects; swapping two integers would still compile but mislabel the text.
ZNEquipSelect::Effects effectsOfRow(const TableRow& r) {
    const auto i = [&](const char* c) { return ZNDataManager::getInteger(r[c]); };
    return {i("cri"),          i("criDamage"),          i("dodge"),  i("dmgReduction"), i("dmgReflection"),
            Number(r["goldRate"]), i("mgRate"), Number(r["hpRegenPerTurn"])};
}

// The same positional mapping for the effects the slot currently gives, so effectChangeText can
// compare a row with a block.
ZNEquipSelect::Effects effectsOfBlock(const ZNBasicProperty& b) {
    return {b.CRI, b.CRIDmg, b.DODGE, b.DmgReduction, b.DmgReflection, b.GoldRate, b.MGRate, b.HPRegenPerTurn};
}
} // namespace

// The found row points into the local table, so the text is returned by value before the table
// goes away. An unknown id gives an empty string.
std::string ZNEquipSelect::getImageName(std::string_view table, int id) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    const TableRow* row = rows.findRow("id", std::to_string(id));
    return row ? row->getString("image") : "";
}

std::string ZNEquipSelect::getEquipName(std::string_view table, int id) {
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    const TableRow* row = rows.findRow("id", std::to_string(id));
    return row ? ZNDataManager::getEquipNameTranslation((*row)["name"]) : "";
}

// Clears the view for an empty slot. The currEquip fields keep their old values, so the action
// button is hidden to prevent a tap from acting on them.
void ZNEquipSelect::setEquipDetailPanelEmpty() {
    if (auto* b = equipedOrRemoveBtn.get()) b->setActive(false);
    for (auto* t : {&equipName, &equipHp, &equipAtk, &equipMp, &equipMgDamage, &heroHp, &heroAtk, &heroMp,
                    &heroMgDamage, &heroHpChanged, &heroAtkChanged, &heroMpChanged, &heroMgDamageChange,
                    &equipedItemBtnText, &heroStatus, &levelText})
        equipSelectDetailSetText(*t, "");
    if (auto* u = equipUpTimes.get()) u->initequipUpNum(0);
    if (auto* img = equipImg.get()) img->sprite = "Sprites/empty";
}

// Shows one item, worn (isEquiped true) or picked from the list (false), and makes it the target
// of the action button. equipLv is displayed as given, so for a worn item the caller has already
// added the upgrades.
void ZNEquipSelect::initEquipDetailPanel(int equipId, int equipLv, int equipUpLv, int equipType, bool isEquiped) {
    if (auto* d = equipDetailPanel.get()) {
        d->transform.localScale = {1, 1};
        d->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*d);
    }
    if (auto* b = equipedOrRemoveBtn.get()) b->setActive(true);
    // Remembered for equipOrRemoveBtnTapped, which takes no arguments; isEquiped decides there
    // between removing and equipping.
    currEquipId = equipId;
    currEquipLv = equipLv;
    currEquipUpLv = equipUpLv;
    currEquipType = equipType;
    isRemoveEquip = isEquiped;
    // Cleared ahead of the row lookup, so an id without a row does not keep the previous item's
    // career text.
    equipSelectDetailSetText(suitCareerText, "");
    static constexpr const char* kTables[] = {"armor", "handheld", "stone"};
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(kTables[int(_type)]);
    const TableRow* row = rows.findRow("id", std::to_string(equipId));
    if (!row) return;
    if (auto* img = equipImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    if (auto* u = equipUpTimes.get()) u->initequipUpNum(equipUpLv);
    equipSelectDetailSetText(equipName, ZNDataManager::getEquipNameTranslation((*row)["name"]));
    // Rarity counts from 1 while the frame list counts from 0: rarity 3 uses entry 2. A rarity
    // outside the list leaves the frame as it was.
    const int rarity = ZNDataManager::getInteger((*row)["rarity"]);
    if (auto* f = frameImg.get(); f && rarity >= 1 && size_t(rarity) <= equipFrameSps.size())
        f->sprite = equipFrameSps[size_t(rarity - 1)];
    equipSelectDetailSetText(levelText, "LV." + std::to_string(equipLv));
    setEquipStatus(*row, equipUpLv);
    // These are the knight's present totals; setPreview writes the values after the change into
    // separate labels.
    if (auto* k = heroTotals.get()) {
        equipSelectDetailSetText(heroHp, k->HP.ToString());
        equipSelectDetailSetText(heroAtk, k->STR.ToString());
        equipSelectDetailSetText(heroMp, k->MP.ToString());
        equipSelectDetailSetText(heroMgDamage, k->MGDamage.ToString());
    }
    const auto word = (*row)["type"];
    // The type word is read by the parser of the current kind, as armour, handhelds and stones
    // each have their own set of types.
    equipSelectDetailSetText(suitCareerText,
            _type == E::Armor      ? ZNDataManager::getArmorSuitCareerText(ZNDataManager::getArmorTypeByString(word))
            : _type == E::Handheld ? ZNDataManager::getHandheldSuitCareerText(
                                         ZNDataManager::getHandheldTypeByString(word))
                                   : ZNDataManager::getStoneSuitCareerText(ZNDataManager::getStoneTypeByString(word)));
    const auto i = [&](const char* c) { return ZNDataManager::getInteger((*row)[c]); };
    const std::string des = ZNDataManager::GetEquipDes(i("cri"), i("criDamage"), i("dodge"), i("dmgReduction"),
                                                       i("dmgReflection"), i("mgRate"), Number((*row)["hpRegenPerTurn"]));
    // An item without effects yields an empty description, and a general text is shown in its
    // place.
    equipSelectDetailSetText(heroStatus, des.empty() ? ZNGameManager::T("EquipDesText") : des);
    setPreview(*row, equipUpLv, isEquiped);
    setEquipStatusChanged(*row, isEquiped);
    if (refreshLists) refreshLists();
}

// Shows each stat as base times buff times (upgrades + 1). A base of 100 with a 25 percent buff
// and 2 upgrades gives 100 * 1.25 * 3 = 375. A factor of 1 or less is not applied.
void ZNEquipSelect::setEquipStatus(const TableRow& row, int upLv) {
    const platform::Ref<platform::Text>* texts[] = {&equipHp, &equipAtk, &equipMp, &equipMgDamage};
    for (size_t k = 0; k < 4; ++k) {
        Number v(row[kStats[k].column]);
        const float f = factorOf(k);
        if (f > 1) v = v * f;
        equipSelectDetailSetText(*texts[k], (v * float(upLv + 1)).ToString());
    }
}

// Works out the knight's totals after the action by taking out the slot's buffed share and, when
// equipping, adding the new item's. With total 1000, slot 200, new item 300 and factor 1.25,
// equipping shows 1000 + 375 - 250 = 1125 and removing shows 750.
void ZNEquipSelect::setPreview(const TableRow& row, int upLv, bool isEquiped) {
    const ZNBasicProperty* knight = heroTotals.get();
    const ZNBasicProperty* block = slotBlock.get();
    const platform::Ref<platform::Text>* changes[] = {&heroHpChanged, &heroAtkChanged, &heroMpChanged,
                                                      &heroMgDamageChange};
    equipSelectDetailSetText(equipedItemBtnText, ZNGameManager::T(isEquiped ? "RemoveEquip" : "Equip"));
    int n[4] = {};
    for (size_t k = 0; k < 4; ++k) {
        const float f = factorOf(k);
        // A missing sheet or slot block counts as zero, so the preview still produces numbers.
        const Number total = knight ? knight->*kStats[k].value : Number();
        const Number s = block ? block->*kStats[k].value : Number();
        // The item's stat with upgrades but without the player's buff: 100 with 2 upgrades is 300.
        // The unbuffed value is also what getEquipPower receives below.
        n[k] = ZNDataManager::getInteger(row[kStats[k].column]) * (upLv + 1);
        if (isEquiped) {
            equipSelectDetailSetText(*changes[k], (total - s * f).ToString());
            if (s > 0) setColor(*changes[k], platform::Color::white());
        } else {
            equipSelectDetailSetText(*changes[k], (total + Number(n[k]) * f - s * f).ToString());
            // Green marks a gain over what the slot gives now; an equal or lower stat stays white.
            // Both sides are compared before the buff, which multiplies them alike.
            setColor(*changes[k], Number(n[k]) > s ? platform::Color{0, 1, 0, 1} : platform::Color::white());
        }
    }
    // Needed only for an item that can be equipped, since equipNow stores it. Note the argument
    // order: magic damage (n[3]) goes before mp (n[2]), unlike kStats. The level passed is the
    // table's level plus the upgrades.
    if (!isEquiped)
        currEquipFightForce =
            ZNDataManager::getEquipPower(n[0], n[1], n[3], n[2], upLv + ZNDataManager::getInteger(row["level"]));
}

// For a worn item the text runs from its effects to none, as removal would leave the slot empty.
// Otherwise it runs from the slot's present effects to the item's; without a slot block the old
// side is all zero.
void ZNEquipSelect::setEquipStatusChanged(const TableRow& row, bool isEquiped) {
    const Effects item = effectsOfRow(row);
    Effects slotNow;
    if (auto* b = slotBlock.get()) slotNow = effectsOfBlock(*b);
    equipSelectDetailSetText(heroStatusChanged, isEquiped ? effectChangeText(item, Effects{}) : effectChangeText(slotNow, item));
}

// Writes one "old->new" sentence per effect that is nonzero on at least one side, so gained and
// lost effects both appear; with none the result is empty. Crit damage is shown only along with
// crit chance: chance 5 to 0 and damage 50 to 0 gives "5%->0%" followed by "50%->0%".
std::string ZNEquipSelect::effectChangeText(const Effects& o, const Effects& n) {
    const auto i = [](int v) { return std::to_string(v); };
    const auto b = [](const Number& v) { return v.ToString(); };
    std::string s;
    if (o.cri != 0 || n.cri != 0)
        s += i(o.cri) + "%->" + i(n.cri) + "% chance tp cause " + i(o.criDamage) + "%->" + i(n.criDamage) +
             "% critDamage.";
    if (o.dodge != 0 || n.dodge != 0) s += i(o.dodge) + "%->" + i(n.dodge) + "% chance to evade.";
    if (o.dmgReduction != 0 || n.dmgReduction != 0)
        s += i(o.dmgReduction) + "%->" + i(n.dmgReduction) + "% damage reduction.";
    if (o.dmgReflection != 0 || n.dmgReflection != 0)
        s += i(o.dmgReflection) + "%->" + i(n.dmgReflection) + "% damage reflection.";
    if (!(o.goldRate == 0) || !(n.goldRate == 0)) s += b(o.goldRate) + "%->" + b(n.goldRate) + "% extra gold earned.";
    if (o.mgRate != 0 || n.mgRate != 0) s += i(o.mgRate) + "%->" + i(n.mgRate) + "% magic damage boost.";
    if (!(o.hpRegenPerTurn == 0) || !(n.hpRegenPerTurn == 0))
        s += b(o.hpRegenPerTurn) + "%->" + b(n.hpRegenPerTurn) + " hp add per turn.";
    return s;
}

// Appends to heroStatus, whereas initEquipDetailPanel overwrites it, so this has to come after
// that call to remain visible. An unknown word adds nothing, and repeating a call repeats the
// sentence.
void ZNEquipSelect::showStoneStaticSkill(std::string_view s) {
    auto* t = heroStatus.get();
    if (!t) return;
    if (s == "immune") t->text += "Immnue all negative effect.";
    else if (s == "showBlood") t->text += "Show enemy blood permanently.";
}

// Appends in the same way for active skills; the comparison is exact, including upper and lower
// case.
void ZNEquipSelect::showStoneActiveSkill(std::string_view s) {
    auto* t = heroStatus.get();
    if (!t) return;
    if (s == "attack") t->text += "Attack one target.";
    else if (s == "heal") t->text += "Heal one target.";
    else if (s == "groupAtk") t->text += "Attack a group.";
    else if (s == "addMp") t->text += "Recover one target's mp.";
}
