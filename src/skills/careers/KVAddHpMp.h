#pragma once
// A potion's HP and mana for one unit; the effect shown is mana's when only mana is given.
#include "skills/careers/KVSkill.h"

class KVAddHpMp : public KVSkill {
  public:
    KVAddHpMp();
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp, const Number& mp);
    using KVSkill::StartSkill;
    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;

  private:
    Number mp_;
};
