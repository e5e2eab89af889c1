#pragma once
// The angel brings a fallen knight back with a share of its max HP; on a living knight it only heals.
#include "skills/careers/KVSkill.h"

class KVRevive : public KVSkill {
  public:
    KVRevive();
    bool isSkillMeetConditionToAutoRelease() override;
    using KVSkill::PotionStartSkill;
    // The revive potions: the HP and MP given.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp, const Number& mp);

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;

  private:
    Number mp_;
};
