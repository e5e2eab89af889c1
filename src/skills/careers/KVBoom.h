#pragma once
// A potion's blast on one unit: a physical hit that no reduction of the target's cuts.
#include "skills/careers/KVSkill.h"

class KVBoom : public KVSkill {
  public:
    KVBoom();
    bool isSkillMeetConditionToAutoRelease() override { return remainingEnemyCount() > 2; }
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& damage) {
        KVSkill::PotionStartSkill(performer, target, damage);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
