#pragma once
// The elf's magic heal on one knight; no critical roll, no floor.
#include "skills/careers/KVSkill.h"

class KVCure : public KVSkill {
  public:
    KVCure();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
