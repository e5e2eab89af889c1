/*
 * Heals the knights in remainingHeroUnits by one shared amount. valueCaused scales the performer's
 * MGDamage by its MGRate and the priest's third buff, and apply adds the result to each knight's
 * HP, whatever target was chosen.
 */
#include "skills/careers/KVGroupHeal.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVGroupHeal::KVGroupHeal()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Heal", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Hit}) {}

Number KVGroupHeal::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // With MGDamage 50, MGRate 20 and a buff of 80, v is 50 × 120 × 0.01 = 60 and the heal is 48.
    const Number v = performer.getUnitMGDamage() * float(performer.getUnitMGRate() + 100) * 0.01f;
    return v * float(buff(ZNConstants::CareerType::Priest, 3)) * 0.01f;
}

void KVGroupHeal::apply(ZNBattleUnit&, ZNBattleUnit*, const Number& value, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    const auto knights = bm->remainingHeroUnits; // a copy: a heal must not change what it walks
    for (const auto& hero : knights)
        if (hero && hero->_hpController) hero->_hpController->addHp(value);
}

bool KVGroupHeal::isSkillMeetConditionToAutoRelease() {
    ZNBattleUnit* wounded = woundedKnight(true);
    if (wounded) _autoBattleTarget = wounded;
    return wounded != nullptr;
}
