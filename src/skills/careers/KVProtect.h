#pragma once
// The elf guards every remaining knight: each one's DEF becomes the protect value for three of its turns.
#include "skills/careers/KVSkill.h"

class KVProtect : public KVSkill {
  public:
    KVProtect();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
