#pragma once
// The archer's rain of arrows on every enemy of the level: one volley, one critical roll.
#include "skills/careers/KVSkill.h"

class KVAOEArrow : public KVSkill {
  public:
    KVAOEArrow();
    static constexpr int kMaxLevel = 4; // from five stars the fire arrow takes over
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
