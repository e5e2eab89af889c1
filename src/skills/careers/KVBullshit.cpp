/*
 * Makes one pass over the remaining enemies, where each either falls asleep or takes a hit of
 * zero. The tramp's third buff is the chance in percent, so 40 gives each roll 0.4.
 */
#include "skills/careers/KVBullshit.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

KVBullshit::KVBullshit()
    : KVSkill(Plan{{{Step::Cast}, {Step::Effect, "Sleep", Place::CastCentre}, {Step::Apply}, {Step::ShortEnd}},
                   ValueAt::None}) {}

// An immune enemy makes no draw; an enemy already asleep keeps its count.
void KVBullshit::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number&, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    const float p = float(buff(ZNConstants::CareerType::Tramp, 3)) * 0.01f;
    // A copy of the list, so the walk does not depend on the manager's own list staying unchanged
    // while hits are handed out.
    const auto enemies = bm->remainingEnermyUnits;
    for (const auto& ref : enemies) {
        ZNBattleUnit* e = ref.get();
        if (!e) continue;
        // Immunity is tested first, and the short circuit skips the draw. Immune and lucky enemies
        // both get the zero hit, which names the performer.
        if (e->immuneNegtiveEffect || !ifMeetProbability(p)) {
            if (e->_hpController) e->_hpController->getDamaged(Number::Zero, false, &performer, true);
        } else if (e->_currentSleepState != ZNConstants::SleepType::Sleep) {
            e->_currentSleepState = ZNConstants::SleepType::Sleep;
            e->sleepStateLastTimes = 1;
            e->showSleepState();
        }
    }
}

bool KVBullshit::isSkillMeetConditionToAutoRelease() {
    // Needs at least three remaining enemies.
    return remainingEnemyCount() > 2;
}
