#pragma once
// The paladin enrages every remaining knight: STR and MGDamage from their own values × the bless factor.
#include "skills/careers/KVSkill.h"

class KVBless : public KVSkill {
  public:
    KVBless();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override;
    // The bless potion: the same rage for the given number of turns.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, int turns) {
        KVSkill::PotionStartSkill(performer, target, Number::Zero, turns);
    }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
