#pragma once
// A boss's heavy blow on one knight: STR × 2 with the critical roll. Never chosen by the
// automatic choice; a boss uses it as its default action when its template puts it first.
#include "skills/careers/KVSkill.h"

class KVRage : public KVSkill {
  public:
    KVRage();
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
