/*
 * Raises the target's HP regeneration per turn, marks the state on the unit and stores how many
 * turns it lasts.
 */
#include "skills/careers/KVHpRegen.h"

#include "battle/units/ZNBattleUnit.h"

KVHpRegen::KVHpRegen()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalHeal", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVHpRegen::valueCaused(ZNBattleUnit&, ZNBattleUnit*) { return Number(10); }

void KVHpRegen::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target) return;
    target->showHpAddState();
    target->_currentHpAddState = ZNConstants::HpAddType::AddHp;
    // Builds on the rate the getter returns, so with a value of 10 a rate of 5 becomes 15.
    target->setUnitHpRegen(target->getUnitHPRegenPerTurn() + value);
    target->hpAddStateLastTimes = turns_;
}
