#pragma once
// The dancer's encore: every living knight rages with a share of its own STR for two
// turns; a knight already raging only gets two more turns.
#include "skills/careers/KVSkill.h"

class KVEncore : public KVSkill {
  public:
    KVEncore();
    static constexpr int kTurns = 2;
    bool isSkillMeetConditionToAutoRelease() override;
    // The int of the potion entry is not used; only the turn count is.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, int, int turns) {
        KVSkill::PotionStartSkill(performer, target, Number::Zero, turns);
    }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
