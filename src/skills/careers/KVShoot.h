#pragma once
// The archer's aimed shot on one enemy; chosen automatically for the last one.
#include "skills/careers/KVSkill.h"

class KVShoot : public KVSkill {
  public:
    KVShoot();
    bool isSkillMeetConditionToAutoRelease() override { return remainingEnemyCount() == 1; }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
