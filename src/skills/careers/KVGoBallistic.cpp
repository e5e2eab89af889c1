/*
 * Strikes one target from where the performer stands, with an effect on the target and a physical
 * value worked out at the hit. Auto release puts healing first: it gives way while a remaining
 * knight is low by KVTherapeutic's measure, and only then looks at the enemies.
 */
#include "skills/careers/KVGoBallistic.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "skills/careers/KVTherapeutic.h"

// The first wait is the 0.2 s the performer stands before its swing; it does not move.
KVGoBallistic::KVGoBallistic()
    : KVSkill(Plan{{{Step::AfterHit}, {Step::Swing}, {Step::Apply}, {Step::AfterHit}, {Step::Hold}, {Step::FullEnd}},
                   ValueAt::Hit}) {}

Number KVGoBallistic::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return physical(performer, buff(ZNConstants::CareerType::Tamer, 2), false);
}

void KVGoBallistic::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // Returns before the effect, so nothing plays without a target that can be hurt.
    if (!target || !target->_hpController) return;
    playAtAnchor("GoBallistic", *target);
    target->_hpController->isCriDmg = isCausedCriDmg;
    target->_hpController->getDamaged(value, false, &performer, true);
}

bool KVGoBallistic::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    if (!bm) return false;
    for (const auto& ref : bm->remainingHeroUnits)
        if (ref && KVTherapeutic::isLow(*ref)) return false;
    const int enemies = remainingEnemyCount();
    if (enemies > 1) return true;
    // Leaves exactly one enemy for the test below; front() needs a list that is not empty.
    if (enemies != 1) return false;
    const ZNBattleUnit* last = bm->remainingEnermyUnits.front().get();
    // A lone enemy is worth the skill only at half its HP or more: with a max of 400, 200 passes
    // and 199 does not.
    return last && last->_hpController &&
           last->_hpController->CurrentHp >= last->_hpController->MaxHp * 0.5f;
}
