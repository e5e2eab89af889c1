#pragma once
// A boss raises its DEF to 50 for three of its turns; it pays no mana.
#include "skills/careers/KVSkill.h"

class KVBossShield : public KVSkill {
  public:
    KVBossShield();
    static constexpr int kTurns = 3;
    static constexpr int kDef = 50;
    static constexpr float kChance = 0.2f;
    bool isSkillMeetConditionToAutoRelease() override { return ifMeetProbability(kChance); }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
