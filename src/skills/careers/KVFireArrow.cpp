/*
 * Computes one physical value from the archer's third buff when the hit is due and hands it to
 * hitAllEnemies, so the targets share a single amount. The chosen target is ignored.
 */
#include "skills/careers/KVFireArrow.h"

KVFireArrow::KVFireArrow()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "FireArrow", Place::CastCentre},
                    {Step::Apply},
                    {Step::Hold},
                    {Step::Vampire},
                    {Step::FullEnd}},
                   ValueAt::Hit}) {}

Number KVFireArrow::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Archer, 3), true);
}

void KVFireArrow::apply(ZNBattleUnit&, ZNBattleUnit*, const Number& value, int) {
    hitAllEnemies(value, false, true);
}
