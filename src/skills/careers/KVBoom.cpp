/*
 * Deals one direct hit to a single target, worth three quarters of the performer's magic damage. A
 * potion start brings its own damage instead.
 */
#include "skills/careers/KVBoom.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVBoom::KVBoom()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "LocalLightning", Place::TargetAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

Number KVBoom::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    Number v = performer.getUnitMGDamage() * 0.75f;
    // A performer with no magic damage would give 0, so the hit is raised to 1.
    if (v <= 0) v = Number(1);
    return v;
}

void KVBoom::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // With no target or no HP controller, this step simply does nothing.
    if (target && target->_hpController) target->_hpController->getDamaged(value, false, &performer, true);
}
