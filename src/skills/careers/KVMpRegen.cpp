/*
 * Raises the target's mana regeneration per turn, marks the state on the unit and stores how many
 * turns it lasts.
 */
#include "skills/careers/KVMpRegen.h"

#include "battle/units/ZNBattleUnit.h"

KVMpRegen::KVMpRegen()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalAddMp", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVMpRegen::valueCaused(ZNBattleUnit&, ZNBattleUnit*) { return Number(10); }

void KVMpRegen::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target) return;
    target->showMpAddState();
    target->_currentMpAddState = ZNConstants::MpAddType::AddMp;
    // Builds on the rate the getter returns, so with a value of 10 a rate of 3 becomes 13.
    target->setUnitMpRegen(target->getUnitMPRegenPerTurn() + value);
    target->mpAddStateLastTimes = turns_;
}
