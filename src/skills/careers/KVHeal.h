#pragma once
// The priest heals one knight; the heal is fixed at the start.
#include "skills/careers/KVSkill.h"

class KVHeal : public KVSkill {
  public:
    KVHeal();
    static constexpr int kMaxLevel = 4; // from five stars the group heal takes over
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
