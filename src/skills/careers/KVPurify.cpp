/*
 * Runs two Apply steps in one plan and tells them apart by phase: kCleanse may purify the target,
 * then kStrike hits the enemies with magic after the hold.
 */
#include "skills/careers/KVPurify.h"

#include "battle/units/ZNBattleUnit.h"
#include "platform/engine/engine.h"

KVPurify::KVPurify()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "Purify", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true, kCleanse},
                    {Step::Hold},
                    {Step::Apply, {}, Place::CastCentre, false, kStrike},
                    {Step::Vampire},
                    {Step::ShortEnd}},
                   ValueAt::Hit,
                   kStrike}) {}

Number KVPurify::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return magic(performer, buff(ZNConstants::CareerType::Priest, 2));
}

void KVPurify::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) {
    if (phase == kCleanse) {
        // At LEVEL 3 the limit is 60, so draws of 0 to 60 cleanse; from LEVEL 5 every draw does.
        const int r = engine().random().Range(0, 100);
        if (target && performer.getUnitLEVEL() * kChancePerLevel >= r) target->PurifyStates();
        // Without this return the cleanse phase would strike the enemies as well.
        return;
    }
    isCausedCriDmg = false; // no critical roll
    hitAllEnemies(value, true, false);
}
