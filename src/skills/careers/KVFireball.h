#pragma once
// The mage's bolt on one enemy; used by tap only.
#include "skills/careers/KVSkill.h"

class KVFireball : public KVSkill {
  public:
    KVFireball();
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
