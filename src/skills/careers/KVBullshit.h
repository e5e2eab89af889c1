#pragma once
// The tramp talks every remaining enemy to sleep, each by its own chance.
#include "skills/careers/KVSkill.h"

class KVBullshit : public KVSkill {
  public:
    KVBullshit();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
