#pragma once
// A potion's blindness: the target's basic attack misses by the given ratio for some turns.
#include "skills/careers/KVSkill.h"

class KVBlind : public KVSkill {
  public:
    KVBlind();
    static constexpr int kTurns = 3, kRatio = 30;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, int ratio, int turns) {
        KVSkill::PotionStartSkill(performer, target, Number(ratio), turns);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
