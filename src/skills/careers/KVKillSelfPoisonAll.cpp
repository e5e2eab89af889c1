/*
 * Deals kSelfDamage to the performer, then poisons the units in allEnermyUnits through
 * KVPoisonAll::poisonUnit. Started as a skill, it takes the poison's length from the performer's
 * LEVEL; started as a potion, from the caller.
 */
#include "skills/careers/KVKillSelfPoisonAll.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "skills/careers/KVPoisonAll.h"

KVKillSelfPoisonAll::KVKillSelfPoisonAll()
    : KVSkill(Plan{{{Step::Cast},
                    {Step::Spotlight},
                    {Step::Effect, "Poison", Place::CastCentre},
                    {Step::Apply},
                    {Step::Hold},
                    {Step::FullEnd}},
                   ValueAt::Start}) {}

void KVKillSelfPoisonAll::StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
    // Tested here because turns_ is written after the base call: a start during a running skill
    // would otherwise change that skill's turns, and a null performer would be dereferenced.
    if (isProcessing || !performer) return;
    KVSkill::StartSkill(performer, target);
    turns_ = performer->getUnitLEVEL() - 1;
}

Number KVKillSelfPoisonAll::valueCaused(ZNBattleUnit&, ZNBattleUnit*) { return Number(10); }

// The self-hit is an ordinary one: defence, reduction and dodge apply and max HP caps it.
// A user that falls to it still poisons the enemies.
void KVKillSelfPoisonAll::apply(ZNBattleUnit& performer, ZNBattleUnit*, const Number& value, int) {
    if (performer._hpController) performer._hpController->getDamaged(Number(kSelfDamage), false, nullptr, true);
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    // Walks a copy, so a change to the manager's list during the hits cannot upset the loop.
    const auto enemies = bm->allEnermyUnits;
    for (const auto& ref : enemies) {
        ZNBattleUnit* e = ref.get();
        if (!e) continue;
        if (e->immuneNegtiveEffect) {
            if (e->_hpController) e->_hpController->getDamaged(Number::Zero, false, &performer, true);
        } else {
            KVPoisonAll::poisonUnit(*e, value, turns_);
        }
    }
}
