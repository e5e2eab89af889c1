#include "skills/careers/KVPunish.h"

#include "battle/units/ZNBattleUnit.h"

KVPunish::KVPunish()
    : KVSkill(Plan{{{Step::Cast}, {Step::Bullet}, {Step::Apply}, {Step::Hold}, {Step::FullEnd}}, ValueAt::Hit}) {}

// A fixed × 1.5: the paladin's third temple node does not reach this value.
Number KVPunish::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, 150, true);
}

void KVPunish::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    if (target) hitPhysical(*target, value, &performer);
}

bool KVPunish::isSkillMeetConditionToAutoRelease() {
    return true;
}
