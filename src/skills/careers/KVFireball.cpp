/*
 * Follows the same path as KVEnergyBlast, bullet then one magic hit, but draws on the mage's first
 * buff and idles before the end.
 */
#include "skills/careers/KVFireball.h"

KVFireball::KVFireball()
    : KVSkill(Plan{{{Step::Cast}, {Step::Bullet}, {Step::Apply}, {Step::Hold}, {Step::Idle}, {Step::FullEnd}},
                   ValueAt::Hit}) {}

Number KVFireball::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return magic(performer, buff(ZNConstants::CareerType::Mage, 1));
}

void KVFireball::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // A missing target makes this step do nothing.
    if (target) hitMagic(*target, value, &performer);
}
