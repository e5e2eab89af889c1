#pragma once
// The tramp's duel: a strong hit that no physical reduction softens, paid with a tenth of its max HP.
#include "skills/careers/KVSkill.h"

class KVDuel : public KVSkill {
  public:
    KVDuel();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
