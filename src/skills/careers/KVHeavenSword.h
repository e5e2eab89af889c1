#pragma once
// The angel's sword from afar on one enemy.
#include "skills/careers/KVSkill.h"

class KVHeavenSword : public KVSkill {
  public:
    KVHeavenSword();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
