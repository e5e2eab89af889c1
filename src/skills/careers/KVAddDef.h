#pragma once
// A potion's defence: the target's DEF is set to the given value for some turns.
#include "skills/careers/KVSkill.h"

class KVAddDef : public KVSkill {
  public:
    KVAddDef();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, int def, int turns) {
        KVSkill::PotionStartSkill(performer, target, Number(def), turns);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
