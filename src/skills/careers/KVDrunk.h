#pragma once
// The tramp drinks: its STR from its own value × the drink factor for three turns, at the cost of 30 % of its current HP.
#include "skills/careers/KVSkill.h"

class KVDrunk : public KVSkill {
  public:
    KVDrunk();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
