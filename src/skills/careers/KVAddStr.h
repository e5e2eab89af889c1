#pragma once
// A potion's strength: the target rages with a bonus added to its present STR.
#include "skills/careers/KVSkill.h"

class KVAddStr : public KVSkill {
  public:
    KVAddStr();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& bonus, int turns) {
        KVSkill::PotionStartSkill(performer, target, bonus, turns);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
