/*
 * Fires one volley at the enemies, with the damage taken from the archer's buff and handed to
 * hitAllEnemies in a single apply.
 */
#include "skills/careers/KVAOEArrow.h"

#include "battle/units/ZNBattleUnit.h"

KVAOEArrow::KVAOEArrow()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "AOEArrow", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Vampire},
                    {Step::FullEnd}},
                   ValueAt::Hit}) {}

Number KVAOEArrow::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Archer, 1), true);
}

void KVAOEArrow::apply(ZNBattleUnit&, ZNBattleUnit*, const Number& value, int) {
    hitAllEnemies(value, false, true);
}

bool KVAOEArrow::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    // At level 4 two remaining enemies are enough; a lone enemy or level 5 rules it out.
    return acting && acting->getUnitLEVEL() <= kMaxLevel && remainingEnemyCount() > 1;
}
