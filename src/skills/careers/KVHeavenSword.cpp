/*
 * Strikes one target with a physical hit sized by the angel's first buff. Automatic release allows
 * it only while no knight in allHeroUnits is dead.
 */
#include "skills/careers/KVHeavenSword.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

KVHeavenSword::KVHeavenSword()
    : KVSkill(Plan{{{Step::Cast}, {Step::Bullet}, {Step::Apply}, {Step::Hold}, {Step::FullEnd}}, ValueAt::Start}) {}

Number KVHeavenSword::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Angel, 1), false);
}

void KVHeavenSword::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    if (target) hitPhysical(*target, value, &performer);
}

bool KVHeavenSword::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    // One fallen knight is enough to refuse; null entries are skipped, and an empty list ends in
    // true.
    for (const auto& ref : bm->allHeroUnits)
        if (ref && ref->isDead) return false;
    return true;
}
