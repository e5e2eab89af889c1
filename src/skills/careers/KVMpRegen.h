/*
 * Passes a potion's mana amount and length to the base skill, and refuses automatic release.
 */
#pragma once
// A potion's mana regeneration per turn for some turns.
#include "skills/careers/KVSkill.h"

class KVMpRegen : public KVSkill {
  public:
    KVMpRegen();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    // perTurn is a whole number here and is wrapped in a Number for the base; KVHpRegen takes a
    // Number directly.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, int perTurn, int turns) {
        KVSkill::PotionStartSkill(performer, target, Number(perTurn), turns);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
