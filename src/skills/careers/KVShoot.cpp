/*
 * Fires a bullet at one target and deals a physical hit sized by the archer's second buff.
 */
#include "skills/careers/KVShoot.h"

KVShoot::KVShoot()
    : KVSkill(
          Plan{{{Step::Cast}, {Step::Bullet}, {Step::Apply}, {Step::Hold}, {Step::FullEnd}}, ValueAt::Hit}) {}

Number KVShoot::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Archer, 2), false);
}

void KVShoot::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // Without a target the hit is skipped.
    if (target) hitPhysical(*target, value, &performer);
}
