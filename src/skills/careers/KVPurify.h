#pragma once
// The priest may cleanse one knight of poison and sleep, then strikes every enemy with magic.
#include "skills/careers/KVSkill.h"

class KVPurify : public KVSkill {
  public:
    KVPurify();
    static constexpr int kCleanse = 0, kStrike = 1;
    static constexpr int kChancePerLevel = 20; // cleanses when LEVEL × 20 ≥ a draw of 0..99
    bool isSkillMeetConditionToAutoRelease() override { return woundedKnight(false) == nullptr; }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
