/*
 * Runs a melee sequence whose target is drawn here, whatever target the caller passes. Both entry
 * points first store the user's own damage in self_, then start the base sequence with the drawn
 * enemy. When the hit lands, apply spends self_ on the user and the value on the enemy.
 */
#include "skills/careers/KVDamageSelfAndRandomEnemy.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/engine.h"

KVDamageSelfAndRandomEnemy::KVDamageSelfAndRandomEnemy()
    : KVSkill(Plan{{{Step::Approach},
                    {Step::Swing},
                    {Step::Apply},
                    {Step::AfterHit},
                    {Step::Hold},
                    {Step::Retreat, {}, Place::CastCentre, true},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

ZNBattleUnit* KVDamageSelfAndRandomEnemy::pickEnemy() {
    ZNBattleManager* bm = battleManager();
    // Without a manager or any remaining enemy the sequence still starts, with a null target that
    // apply has to accept.
    if (!bm || bm->remainingEnermyUnits.empty()) return nullptr;
    const int n = int(bm->remainingEnermyUnits.size());
    // The draw has to stay below n, as it is used directly as an index.
    return bm->remainingEnermyUnits[size_t(engine().random().Range(0, n))].get();
}

void KVDamageSelfAndRandomEnemy::PotionStartSkill(ZNBattleUnit* performer, const Number& selfDamage,
                                                  const Number& enemyDamage) {
    // This must come before the write to self_: a second start during a run would otherwise change
    // the damage the running sequence has yet to apply.
    if (isProcessing) return;
    self_ = selfDamage;
    KVSkill::PotionStartSkill(performer, pickEnemy(), enemyDamage);
}

void KVDamageSelfAndRandomEnemy::StartSkill(ZNBattleUnit* performer, ZNBattleUnit*) {
    if (isProcessing) return;
    // A start without a potion has no damage handed in, so the user pays a fixed 10.
    self_ = Number(10);
    KVSkill::StartSkill(performer, pickEnemy());
}

// STR, the critical roll and the floor, then × (LEVEL × 10 + 130) ÷ 100.
Number KVDamageSelfAndRandomEnemy::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    Number v = physical(performer, 100, true);
    // At level 7 this is 70 + 130 = 200, which doubles the hit; each further level adds a tenth of
    // the base.
    return v * float(performer.getUnitLEVEL() * 10 + 130) * 0.01f;
}

void KVDamageSelfAndRandomEnemy::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int) {
    // The user is hurt first, and also when there is no enemy to strike.
    if (performer._hpController) performer._hpController->getDamaged(self_, false, &performer, true);
    if (!target || !target->_hpController) return;
    // Set before getDamaged, so the flag is in place when the hit is handled.
    target->_hpController->isCriDmg = isCausedCriDmg;
    target->_hpController->getDamaged(value, false, &performer, true);
}
