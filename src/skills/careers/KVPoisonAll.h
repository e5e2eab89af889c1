#pragma once
// A potion that poisons every enemy of the level, fallen ones included.
#include "skills/careers/KVSkill.h"

class KVPoisonAll : public KVSkill {
  public:
    KVPoisonAll();
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, const Number& perTurn, int turns) {
        KVSkill::PotionStartSkill(performer, nullptr, perTurn, turns);
    }
    // Poisons one unit as this potion does.
    static void poisonUnit(ZNBattleUnit& unit, const Number& perTurn, int turns);
    using KVSkill::StartSkill;
    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
