#pragma once
// A boss heals itself by twice its STR; it pays no mana.
#include "skills/careers/KVSkill.h"

class KVBossHeal : public KVSkill {
  public:
    KVBossHeal();
    static constexpr float kChance = 0.2f;
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
