/*
 * Computes one magic value at the start and deals it to the whole enemy list; hitAllEnemies leaves
 * the sum that the Vampire step needs, so that step follows Apply.
 */
#include "skills/careers/KVStorm.h"

KVStorm::KVStorm()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "Lightning", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Vampire},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

Number KVStorm::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return magic(performer, buff(ZNConstants::CareerType::Mage, 2));
}

void KVStorm::apply(ZNBattleUnit&, ZNBattleUnit*, const Number& value, int) {
    hitAllEnemies(value, true, false);
}
