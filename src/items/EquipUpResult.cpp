/*
 * Fills the card that shows an upgraded item, comparing its stats before and after. The kind picks
 * a table, the id picks a row, and initDetail writes the picture, badge, name and level from it
 * before handing the row's cells to setStatus and showEquipStatus. The item's up-level before the
 * upgrade is kept in equipUpLv, which setStatus reads, so it must be set first. Labels that are
 * not linked are skipped one by one.
 */
#include "items/EquipUpResult.h"

#include "foundations/Number.h"
#include "items/KVEquipUpPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
int integer(std::string_view s) { return ZNDataManager::getInteger(s); }
// A base stat raised by the player's bonus percentage for it, when there is one.
Number boosted(std::string_view cell, int percent) {
    Number base(cell);
    // A base of 500 with a bonus of 20 percent becomes 500 × 1.2 = 600. Zero or a negative
    // percentage leaves the base as it is.
    if (percent > 0) base = base * (1.0f + float(percent) / 100.0f);
    return base;
}
} // namespace

void EquipUpResult::intEquipUpResult(int type, int id, int upLv) { initDetail(type, id, upLv); }

// upLv is the level before the upgrade. An item of level 10 with upLv 2 gets badge 3 but the text
// LV.12, because only the badge counts the new step.
void EquipUpResult::initDetail(int kind, int id, int upLv) {
    equipId = id;
    equipUpLv = upLv;
    const auto k = ZNConstants::ForgeType(kind);
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV(KVEquipUpPanel::tableOf(k));
    const TableRow* row = table.findRow("id", std::to_string(id));
    // An unknown id leaves the card's earlier contents standing, although equipId and equipUpLv
    // have already changed.
    if (!row) return;
    if (auto* img = equipImg.get()) img->sprite = "Sprites/EquipImage/" + row->getString("image");
    if (auto* b = equipUpTimes.get()) b->initequipUpNum(upLv + 1);
    if (auto* n = equipName.get()) n->text = ZNDataManager::getEquipNameTranslation((*row)["name"]);
    if (auto* l = levelText.get()) l->text = "LV." + std::to_string(integer((*row)["level"]) + upLv);
    setStatus(row->getString("hp"), row->getString("str"), row->getString("mp"), row->getString("mgDamage"));
    if (auto* t = suitCareerText.get()) {
        const auto word = (*row)["type"];
        // A kind that is neither armor nor handheld is read as a stone.
        t->text = k == ZNConstants::ForgeType::Armor ? ZNDataManager::getArmorSuitCareerText(ZNDataManager::getArmorTypeByString(word))
                  : k == ZNConstants::ForgeType::Handheld
                      ? ZNDataManager::getHandheldSuitCareerText(ZNDataManager::getHandheldTypeByString(word))
                      : ZNDataManager::getStoneSuitCareerText(ZNDataManager::getStoneTypeByString(word));
    }
    showEquipStatus(*row);
}

// The str cell feeds the Atk labels. The player's bonus goes into the base before growth, so both
// columns include it.
void EquipUpResult::setStatus(const std::string& hp, const std::string& str, const std::string& mp,
                              const std::string& mgDamage) {
    auto& dm = ZNDataManager::Instance();
    using Grow = Number (*)(const Number&, int);
    // The members are references into the arguments and the card's own fields, so the table is
    // good only during this call.
    const struct {
        const std::string& cell;
        int percent;
        Grow grow;
        platform::Ref<platform::Text>&before, &after;
    } lines[] = {{hp, dm.getHpPerc(), &ZNDataManager::getEquipHpByUpLv, equipHp, equipHp2},
                 {str, dm.getStrPerc(), &ZNDataManager::getEquipStrByUpLv, equipAtk, equipAtk2},
                 {mp, dm.getMpPerc(), &ZNDataManager::getEquipMpByUpLv, equipMp, equipMp2},
                 {mgDamage, dm.getMgDmgPerc(), &ZNDataManager::getEquipMgDamageByUpLv, equipMgDamage, equipMgDamage2}};
    for (const auto& l : lines) {
        const Number base = boosted(l.cell, l.percent);
        if (auto* t = l.before.get()) t->text = l.grow(base, equipUpLv).ConvertNumberToString();
        if (auto* t = l.after.get()) t->text = l.grow(base, equipUpLv + 1).ConvertNumberToString();
    }
}

void EquipUpResult::showEquipStatus(const TableRow& row) {
    auto* t = heroStatus.get();
    if (!t) return;
    const std::string des = ZNDataManager::GetEquipDes(
        integer(row["cri"]), integer(row["criDamage"]), integer(row["dodge"]), integer(row["dmgReduction"]),
        integer(row["dmgReflection"]), integer(row["mgRate"]), Number(row["hpRegenPerTurn"]));
    // An item without special effects shows a stock sentence instead of a blank line.
    t->text = des.empty() ? ZNGameManager::T("EquipDesText") : des;
}

void EquipUpResult::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
