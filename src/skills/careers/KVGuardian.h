#pragma once
// The tamer's guard: every remaining knight dodges more for two turns; a knight already
// guarded only gets two more turns.
#include "skills/careers/KVSkill.h"

class KVGuardian : public KVSkill {
  public:
    KVGuardian();
    static constexpr int kTurns = 2;
    static constexpr int kMaxDodge = 100;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) {
        KVSkill::PotionStartSkill(performer, target, Number::Zero, kTurns);
    }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
