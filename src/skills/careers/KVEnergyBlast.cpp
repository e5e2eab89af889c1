/*
 * Casts, sends a bullet and lands one magic hit, its value taken from the mage's third buff at the
 * moment of the hit.
 */
#include "skills/careers/KVEnergyBlast.h"

KVEnergyBlast::KVEnergyBlast()
    : KVSkill(
          Plan{{{Step::Cast}, {Step::Bullet}, {Step::Apply}, {Step::Hold}, {Step::FullEnd}}, ValueAt::Hit}) {}

Number KVEnergyBlast::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return magic(performer, buff(ZNConstants::CareerType::Mage, 3));
}

void KVEnergyBlast::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // With no target, nothing is hit.
    if (target) hitMagic(*target, value, &performer);
}
