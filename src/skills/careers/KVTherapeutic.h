#pragma once
// The tamer restores the same amount of HP and MP to every living knight.
#include "skills/careers/KVSkill.h"

class KVTherapeutic : public KVSkill {
  public:
    KVTherapeutic();
    bool isSkillMeetConditionToAutoRelease() override;
    // HP and MP given apart; the skill entry gives the same amount of both.
    void PotionStartSkill(ZNBattleUnit* performer, ZNBattleUnit* target, const Number& hp, const Number& mp);

    // A remaining knight with HP at most 40 % or MP at most 50 % of its maximum.
    static bool isLow(const ZNBattleUnit& knight);

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;

  private:
    Number mp_;
    bool separateMp_ = false;
};
