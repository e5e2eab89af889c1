/*
 * Runs a full melee sequence on one target, then charges the performer for it. The value is worked
 * out at the hit, and the critical flag travels to the target's HP controller with it.
 */
#include "skills/careers/KVDuel.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVDuel::KVDuel()
    : KVSkill(Plan{{{Step::Approach},
                    {Step::Swing},
                    {Step::Apply},
                    {Step::AfterHit},
                    {Step::Hold},
                    {Step::Retreat},
                    {Step::FullEnd}},
                   ValueAt::Hit}) {}

Number KVDuel::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Tramp, 2), false);
}

// The target's physical reduction is not applied; the tramp pays a tenth of its max HP.
void KVDuel::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    if (target && target->_hpController) {
        // The flag goes in before the damage call, so it is there when the hit is handled.
        target->_hpController->isCriDmg = isCausedCriDmg;
        target->_hpController->getDamaged(value, false, &performer, true);
    }
    // The price depends on max HP, not current: with a max of 500 it is 50 at any health. It is
    // charged even when there was no target to hit.
    if (ZNHpController* hp = performer._hpController.get()) hp->getDamaged(hp->MaxHp * 0.1f, false, &performer, true);
}

bool KVDuel::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    if (!acting || !acting->_hpController) return false;
    // With a max HP of 500 the tramp needs at least about 150 left, and no more than two enemies
    // may remain.
    return acting->_hpController->CurrentHp >= acting->_hpController->MaxHp * 0.3f && remainingEnemyCount() < 3;
}
