#pragma once
// The mage's lightning over every enemy of the level, with the run's vampire share.
#include "skills/careers/KVSkill.h"

class KVStorm : public KVSkill {
  public:
    KVStorm();
    bool isSkillMeetConditionToAutoRelease() override { return remainingEnemyCount() > 1; }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
