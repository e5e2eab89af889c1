#pragma once
// The paladin's bolt on one enemy: STR × 1.5 with the critical roll; the temple does not change it.
#include "skills/careers/KVSkill.h"

class KVPunish : public KVSkill {
  public:
    KVPunish();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
