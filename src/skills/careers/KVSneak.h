#pragma once
// The thief strikes past the target's DEF and heals itself by half of what it handed over.
#include "skills/careers/KVSkill.h"

class KVSneak : public KVSkill {
  public:
    KVSneak();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;

  private:
    Number handed_;
};
