#pragma once
// A potion that hurts its user and strikes one random remaining enemy.
#include "skills/careers/KVSkill.h"

class KVDamageSelfAndRandomEnemy : public KVSkill {
  public:
    KVDamageSelfAndRandomEnemy();
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(ZNBattleUnit* performer, const Number& selfDamage, const Number& enemyDamage);
    using KVSkill::StartSkill;
    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;

  private:
    // Drawn from the remaining enemies when the sequence begins.
    ZNBattleUnit* pickEnemy();
    Number self_;
};
