/*
 * Lands one magic value on each living enemy between two camera changes. The plan calls apply
 * twice: phase 0 turns the camera effect on and deals the hits, phase 1 only turns it off. The
 * value is worked out once at the start, so all the targets are handed the same amount.
 */
#include "skills/careers/KVEsotericDance.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "skills/careers/KVBadgerGame.h"

// The spotlight is on while the hits land and goes off after the effect's wait.
KVEsotericDance::KVEsotericDance()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Apply, {}, Place::CastCentre, false, 0},
                    {Step::Effect},
                    {Step::Apply, {}, Place::CastCentre, true, 1},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

Number KVEsotericDance::valueCaused(ZNBattleUnit& performer, ZNBattleUnit*) {
    return magic(performer, buff(ZNConstants::CareerType::Dancer, 2));
}

void KVEsotericDance::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number& value, int phase) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    // Must return here, or the second call would strike the enemies again.
    if (phase == 1) {
        bm->hideSkillCameraEffect();
        return;
    }
    bm->showSkillCameraEffect();
    const auto enemies = bm->allEnermyUnits; // a copy: a death must not change what it walks
    for (const auto& ref : enemies) {
        ZNBattleUnit* e = ref.get();
        // Tested as each enemy's turn comes, so one that died earlier in the walk gets neither
        // effect nor hit.
        if (!e || e->isDead) continue;
        playAtAnchor("EsotericDance", *e);
        hitMagic(*e, value, &performer);
    }
}

bool KVEsotericDance::isSkillMeetConditionToAutoRelease() {
    // Waits for broken defences first, then asks for at least two enemies.
    if (KVBadgerGame::anyUnbrokenSpecialDefence(battleManager())) return false;
    return remainingEnemyCount() > 1;
}
