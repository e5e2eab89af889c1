/*
 * Rolls its value through physical before the approach, with the buff applied ahead of the
 * critical factor, and deals it through hitPhysical at the single Apply between Swing and
 * AfterHit.
 */
#include "skills/careers/KVSlash.h"

KVSlash::KVSlash()
    : KVSkill(Plan{{{Step::Approach},
                    {Step::Swing, "Slash"},
                    {Step::Apply},
                    {Step::AfterHit},
                    {Step::Hold},
                    {Step::Retreat, {}, Place::CastCentre, true},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

Number KVSlash::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Soldier, 3), false);
}

void KVSlash::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    if (target) hitPhysical(*target, value, &performer);
}
