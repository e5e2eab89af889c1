#pragma once
// The assassin's blood shield: its damage reflection raised for three of its turns.
#include "skills/careers/KVSkill.h"

class KVBackWay : public KVSkill {
  public:
    KVBackWay();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
