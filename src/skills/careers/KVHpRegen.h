/*
 * Takes the amount and length of the regeneration from the potion and passes both to the base
 * skill, while the class holds a length of its own in kTurns.
 */
#pragma once
// A potion's regeneration: the target's HP regeneration per turn raised for some turns.
#include "skills/careers/KVSkill.h"

class KVHpRegen : public KVSkill {
  public:
    KVHpRegen();
    static constexpr int kTurns = 3;
    // Always false and sets no _autoBattleTarget, so it must be started by an explicit call.
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& perTurn, int turns) {
        KVSkill::PotionStartSkill(performer, target, perTurn, turns);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
