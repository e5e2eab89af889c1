/*
 * Puts the performer itself into the taunt state at its single Apply; the target and value are
 * ignored. The automatic release is decided separately from the state of the heroes, the level and
 * the performer's HP.
 */
#include "skills/careers/KVTaunt.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "shell/game/ZNGameManager.h"

KVTaunt::KVTaunt()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalTaunt", Place::PerformerAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::None}) {}

void KVTaunt::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number&, int) {
    performer.showTauntState();
    performer._currentTauntState = ZNConstants::TauntType::Taunt;
    performer.tauntStateLastTimes = 1;
}

// Nobody taunts yet, the level is late in its ten, and the soldier can take the hits.
bool KVTaunt::isSkillMeetConditionToAutoRelease() {
    const ZNBattleManager* bm = battleManager();
    const ZNBattleUnit* acting = actingUnit();
    if (!bm || !acting || !acting->_hpController) return false;
    for (const auto& hero : bm->remainingHeroUnits)
        if (hero && hero->_currentTauntState == ZNConstants::TauntType::Taunt) return false;
    // Only the last digit of the level counts: 14 to 19 pass, while 20 to 23 do not.
    if (ZNGameManager::Instance().currentLevel % 10 < 4) return false;
    // Strictly above 40 %, so a performer at or below that share does not taunt by itself.
    return acting->_hpController->CurrentHp > acting->_hpController->MaxHp * 0.4f;
}
