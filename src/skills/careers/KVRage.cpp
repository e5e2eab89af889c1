/*
 * Walks up to one target, deals a physical hit and retreats before the plan ends.
 */
#include "skills/careers/KVRage.h"

#include "battle/units/ZNBattleUnit.h"

KVRage::KVRage()
    : KVSkill(Plan{{{Step::Approach},
                    {Step::Swing},
                    {Step::Apply},
                    {Step::AfterHit},
                    {Step::Hold},
                    {Step::Retreat, {}, Place::CastCentre, true},
                    {Step::FullEnd}},
                   ValueAt::Hit}) {}

Number KVRage::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    // The rate is in percent: an STR of 60 gives a base of 120.
    return physical(performer, 200, false);
}

void KVRage::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // Without a target no hit is dealt.
    if (target) hitPhysical(*target, value, &performer);
}
