/*
 * Goes through the living knights once and either starts a rage or lengthens one already running.
 * Auto release waits until KVBadgerGame's check finds no unbroken special defence.
 */
#include "skills/careers/KVEncore.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "skills/careers/KVBadgerGame.h"

KVEncore::KVEncore()
    : KVSkill(Plan{{{Step::Cast}, {Step::Apply}, {Step::Effect}, {Step::Idle}, {Step::ShortEnd}}, ValueAt::None}) {}

// The bonus comes from each knight's own originalSTR but is added to its present STR.
void KVEncore::apply(ZNBattleUnit&, ZNBattleUnit*, const Number&, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    const float f = float(buff(ZNConstants::CareerType::Dancer, 1)) * 0.01f;
    for (auto& ref : bm->allHeroUnits) {
        ZNBattleUnit* k = ref.get();
        if (!k || k->isDead) continue;
        playAtAnchor("LocalBless", *k);
        if (k->_currentRageState == ZNConstants::RageType::Rage) {
            // Only the count grows, so one turn left becomes three. STR is left alone, which keeps
            // repeated encores from piling up bonuses.
            k->rageStateLastTimes += kTurns;
            continue;
        }
        k->showRageState();
        k->_currentRageState = ZNConstants::RageType::Rage;
        // With a buff of 30, a present STR of 120 and an original of 100, the result is 120 + 30 =
        // 150.
        k->setUnitSTR(k->getUnitSTR() + k->originalSTR * f);
        k->rageStateLastTimes = turns_;
    }
}

bool KVEncore::isSkillMeetConditionToAutoRelease() {
    if (KVBadgerGame::anyUnbrokenSpecialDefence(battleManager())) return false;
    const ZNBattleUnit* acting = actingUnit();
    // Only the acting unit's own rage blocks the cast; other raging knights do not.
    return !(acting && acting->_currentRageState == ZNConstants::RageType::Rage);
}
