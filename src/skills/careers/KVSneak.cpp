/*
 * Strikes at the first Apply and heals the performer at the second, after the retreat. The value
 * is computed at the hit, and handed_ carries the reduced damage from one phase to the other, so
 * the hit phase must run first.
 */
#include "skills/careers/KVSneak.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/engine.h"

namespace {
constexpr int kHitPhase = 0, kSelfHealPhase = 1;
} // namespace

KVSneak::KVSneak()
    : KVSkill(Plan{{{Step::Approach},
                    {Step::Swing, "Sneak"},
                    {Step::Apply, {}, Place::CastCentre, false, kHitPhase},
                    {Step::AfterHit},
                    {Step::Hold},
                    {Step::Retreat, {}, Place::CastCentre, true},
                    {Step::Apply, {}, Place::CastCentre, false, kSelfHealPhase},
                    {Step::FullEnd}},
                   ValueAt::Hit, kHitPhase}) {}

// STR, the critical roll, less the target's DEF (never below 1), then × buff(Thief, 1).
Number KVSneak::valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) {
    Number v = performer.getUnitSTR();
    isCausedCriDmg = engine().random().Range(0, 100) < performer.getUnitCRI();
    if (isCausedCriDmg) v = v * float(performer.getUnitCRIDmg() + 100) * 0.01f;
    if (target) v = v - Number(target->getUnitDEF());
    // The floor comes before the buff, so the result can differ from 1 when DEF outweighs STR. STR
    // 100, a critical with CRIDmg 50, DEF 30 and buff 150 go 100 → 150 → 120 → 180.
    if (v <= 0) v = Number(1);
    return v * float(buff(ZNConstants::CareerType::Thief, 1)) * 0.01f;
}

// The self-heal is half of what was handed over, whatever the target's dodge made of it.
void KVSneak::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) {
    if (phase == kSelfHealPhase) {
        if (performer._hpController) performer._hpController->addHp(handed_ * 0.5f);
        return;
    }
    // Cleared first so that a run without a target heals nothing instead of half of an earlier
    // hit.
    handed_ = Number::Zero;
    if (!target || !target->_hpController) return;
    // A value of 180 against physReduce 20 hands over 144, and the second phase heals 72.
    handed_ = value * float(100 - target->physReduce) * 0.01f;
    target->_hpController->isCriDmg = false; // a sneak never shows a critical hit
    target->_hpController->getDamaged(handed_, false, &performer, true);
    target->showPhysReduceAnim(false);
}

bool KVSneak::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    return acting && acting->_hpController &&
           acting->_hpController->CurrentHp < acting->_hpController->MaxHp * 0.8f;
}
