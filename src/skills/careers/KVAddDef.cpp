/*
 * Puts the target in the defence state with a DEF that comes from the potion or, as a skill, from
 * the performer's original DEF and level.
 */
#include "skills/careers/KVAddDef.h"

#include "battle/units/ZNBattleUnit.h"

#include <cmath>

KVAddDef::KVAddDef()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalBlock", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

// originalDEF ÷ 100 × (LEVEL × 10 + 100) in single precision, halves to even.
Number KVAddDef::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // A DEF of 75 at level 1 gives 0.75 × 110 = 82.5, which rounds to 82.
    const float v = float(performer.originalDEF) / 100.0f * float(performer.getUnitLEVEL() * 10 + 100);
    return Number(int(std::nearbyint(v)));
}

void KVAddDef::apply(ZNBattleUnit&, ZNBattleUnit* target, const Number& value, int) {
    if (!target) return;
    target->showShield();
    target->_currentDefenseState = ZNConstants::DefenseType::Defense;
    // Replaces the present DEF, so repeated uses don't add up.
    target->setUnitDEF(value.ConvertNumberToInt());
    target->defenseStateLastTimes = turns_;
}
