#pragma once
// The tamer's beast strikes one enemy from where the tamer stands; no reduction of the
// target's applies.
#include "skills/careers/KVSkill.h"

class KVGoBallistic : public KVSkill {
  public:
    KVGoBallistic();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
