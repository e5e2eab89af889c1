#pragma once
// The thief's poisoned strike: a hit now and half of it each turn the poison lasts.
#include "skills/careers/KVSkill.h"

class KVPoison : public KVSkill {
  public:
    KVPoison();
    static constexpr int kTurns = 1;
    bool isSkillMeetConditionToAutoRelease() override { return true; }
    using KVSkill::PotionStartSkill;
    // The poison potion: the given hit, poison per turn and turns.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& damage,
                          const Number& poisonPerTurn, int turns);

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }

  private:
    Number poison_;
    bool potion_ = false;
};
