/*
 * Turns a soldier buff into a DEF value and writes it to the performer together with the defence
 * state and its turn count; the target plays no part. The auto check reads that state back, so a
 * block is not renewed while it still runs.
 */
#include "skills/careers/KVBlock.h"

#include "battle/units/ZNBattleUnit.h"
#include "shell/game/ZNGameManager.h"

KVBlock::KVBlock()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "LocalBlock", Place::PerformerAnchor},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

Number KVBlock::valueCaused(ZNBattleUnit&, ZNBattleUnit*) {
    return Number(buff(ZNConstants::CareerType::Soldier, 2));
}

// The value replaces DEF, it does not add to it.
void KVBlock::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number& value, int) {
    performer.showShield();
    performer._currentDefenseState = ZNConstants::DefenseType::Defense;
    // The buff is an absolute DEF: a value of 50 on a unit with 80 gives 50, not 130.
    performer.setUnitDEF(value.ConvertNumberToInt());
    performer.defenseStateLastTimes = turns_;
}

// Several enemies, or a boss level; and not already blocking.
bool KVBlock::isSkillMeetConditionToAutoRelease() {
    const ZNBattleUnit* acting = actingUnit();
    if (!acting) return false;
    // A lone enemy is worth a block only on levels such as 10, 20 or 30; on level 21 it takes at
    // least two enemies.
    const bool worth = remainingEnemyCount() > 1 || ZNGameManager::Instance().currentLevel % 10 == 0;
    return worth && acting->_currentDefenseState != ZNConstants::DefenseType::Defense;
}
