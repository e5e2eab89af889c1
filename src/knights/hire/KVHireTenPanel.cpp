/*
 * Shows the knights of a ten-hire and makes their records. A hire calls createKnight once per
 * knight and collects the hash codes; initTenKnights later receives that list, fills the cells and
 * starts the delayed lights. The panel keeps only hash codes and looks the knights up in
 * ZNDataManager each time, so a knight who has left the roster simply drops out of the display.
 */
#include "knights/hire/KVHireTenPanel.h"

#include "data/GDEHeroData.h"
#include "platform/engine/object.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/pages/ZNSingleItem.h"

void KVHireTenPanel::initTenKnights(const std::vector<int>& hashcodes) {
    shown_ = hashcodes;
    // Ends a light sequence still waiting from the previous ten; otherwise it would wake early and
    // light the new knights before their second is over.
    stopAllCoroutines();
    initKnights();
    startCoroutine(IELights());
}

void KVHireTenPanel::initKnights() {
    auto& dm = ZNDataManager::Instance();
    for (auto& light : lightsAnim)
        if (auto* l = light.get()) l->setActive(false);
    for (size_t i = 0; i < cells.size() && i < size_t(kCells); ++i) {
        auto* cell = cells[i].get();
        if (!cell) continue;
        // Cells beyond the list and knights no longer owned both give null, which hides the cell.
        // The others keep their index, so cells and lights still match.
        auto hero = i < shown_.size() ? dm.GetHeroOwnedByHashcode(shown_[i]) : nullptr;
        cell->gameObject().setActive(bool(hero));
        if (hero) cell->InitBattleHero(hero);
    }
}

platform::Sequence KVHireTenPanel::IELights() {
    co_await platform::waitSeconds(kLightDelay);
    auto& dm = ZNDataManager::Instance();
    for (size_t i = 0; i < shown_.size() && i < lightsAnim.size(); ++i) {
        // Looked up after the delay, since a knight may have left the roster in the meantime.
        auto hero = dm.GetHeroOwnedByHashcode(shown_[i]);
        if (auto* l = lightsAnim[i].get(); l && hero && hero->lv() >= 5) l->setActive(true);
    }
}

void KVHireTenPanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

bool KVHireTenPanel::isOpen() const { return gameObject().activeInHierarchy(); }

// The block is shared scratch space that each call overwrites, so the power has to be read from it
// before the next knight is made.
int KVHireTenPanel::createKnight(ZNBasicProperty& block, const NewKnight& k) {
    auto& dm = ZNDataManager::Instance();
    const auto def = dm.GetHeroDataByID(k.id, 0);
    block.initHeroData(ZNConstants::CareerType(k.career), k.grade, k.level, def.hp, def.str, def.def, def.speed,
                       def.cri, def.criDmg, def.dodge, def.dmgReduction, def.dmgReflection, def.goldRate,
                       def.mgDamage, def.mgRate, def.mp, def.hpRegenPerTurn, k.id, def.name, 0);
    // Relic bonuses have to be in the block before the power is computed from its HP, STR,
    // MGDamage and MP; added later, they would be missing from the stored value.
    block.addRelicEffect();
    const Number force =
        ZNDataManager::getKnightPower(block.HP, block.STR, block.MGDamage, block.MP, dm.getLevelByExp(k.exp));
    // The id is appended to the time so that different knights made at the same moment have
    // different seeds.
    const std::string seed = ZNDataManager::getMyCurrTime().momentText() + std::to_string(k.id);
    const int hashCode = dm.getKnightUniqHashcode(seed);
    dm.setHeroOwned(k.id, k.star, k.exp, hashCode, def.name, force, k.starUps);
    dm.addTargetHireNum();
    dm.addCareerHireNum(ZNDataManager::getCareerHireType(ZNConstants::CareerType(k.career)));
    if (k.countRarity) dm.addRarity3HireNum();
    dm.addAchievementDataByType("ownKnight", 1);
    return hashCode;
}
