/*
 * Makes one chance draw in its single Apply and either sets the sleep state or reports a miss; no
 * value is computed, and the Number passed to apply is ignored.
 */
#include "skills/careers/KVSleep.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVSleep::KVSleep()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Sleep", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

// The count is set, not added; an immune target makes no draw and shows "MISS".
void KVSleep::apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number&, int) {
    if (!target) return;
    // The buff is a percentage: 30 becomes a probability of 0.3.
    const float p = float(buff(ZNConstants::CareerType::Elf, 3)) * 0.01f;
    if (!target->immuneNegtiveEffect && ifMeetProbability(p)) {
        target->_currentSleepState = ZNConstants::SleepType::Sleep;
        target->sleepStateLastTimes = kTurns;
        target->showSleepState();
    } else if (target->_hpController) {
        // Reached by a failed draw as well as by an immune target.
        target->_hpController->getDamaged(Number::Zero, false, &performer, true);
    }
}
