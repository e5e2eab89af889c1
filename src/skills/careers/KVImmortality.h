#pragma once
// The angel enrages one knight: STR and MGDamage from its own values × (1 + factor); it does not stack.
#include "skills/careers/KVSkill.h"

class KVImmortality : public KVSkill {
  public:
    KVImmortality();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
