/*
 * Poisons the units in allEnermyUnits with one amount and one length. poisonUnit is static so that
 * KVKillSelfPoisonAll can write the same state without an instance of this skill.
 */
#include "skills/careers/KVPoisonAll.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"

KVPoisonAll::KVPoisonAll()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Effect, "Poison", Place::CastCentre},
                    {Step::Apply, {}, Place::CastCentre, true},
                    {Step::Hold},
                    {Step::ShortEnd}},
                   ValueAt::Start}) {}

// The skill entry's count is LEVEL − 1: at LEVEL 1 that is 0, which is never lowered, so
// the poison lasts the level.
void KVPoisonAll::StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
    // Must come before the base call: without it a start refused as already running would still
    // overwrite turns_ below.
    if (isProcessing || !performer) return;
    KVSkill::StartSkill(performer, target);
    turns_ = performer->getUnitLEVEL() - 1;
}

Number KVPoisonAll::valueCaused(ZNBattleUnit&, ZNBattleUnit*) { return Number(10); }

void KVPoisonAll::poisonUnit(ZNBattleUnit& unit, const Number& perTurn, int turns) {
    unit._currentHealthState = ZNConstants::HealthType::Poisoning;
    // Amount and count are replaced, not added, so a dose of 10 followed by one of 15 leaves 15
    // per turn.
    unit.poisonDamagePerTurn = perTurn;
    unit.healthStateLastTimes = turns;
    unit.showUnhealthState();
}

void KVPoisonAll::apply(ZNBattleUnit&, ZNBattleUnit*, const Number& value, int) {
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    for (auto& ref : bm->allEnermyUnits)
        if (ref) poisonUnit(*ref, value, turns_);
}
