#pragma once
// A potion that strikes its user down and poisons every enemy; immune enemies only show a miss.
#include "skills/careers/KVSkill.h"

class KVKillSelfPoisonAll : public KVSkill {
  public:
    KVKillSelfPoisonAll();
    static constexpr int kSelfDamage = 99999999;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, const Number& perTurn, int turns) {
        KVSkill::PotionStartSkill(performer, nullptr, perTurn, turns);
    }
    using KVSkill::StartSkill;
    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
