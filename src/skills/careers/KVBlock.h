#pragma once
// The soldier sets its own DEF to the block value for three of its turns; DEF returns to its own value after.
#include "skills/careers/KVSkill.h"

class KVBlock : public KVSkill {
  public:
    KVBlock();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
