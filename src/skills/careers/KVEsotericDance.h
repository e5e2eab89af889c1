#pragma once
// The dancer's dance over every living enemy: magic, each hit naming the dancer.
#include "skills/careers/KVSkill.h"

class KVEsotericDance : public KVSkill {
  public:
    KVEsotericDance();
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(ZNBattleUnit* performer, const Number& damage) {
        KVSkill::PotionStartSkill(performer, nullptr, damage);
    }

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
