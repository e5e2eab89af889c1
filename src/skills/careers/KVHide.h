#pragma once
// The thief hides one knight from the enemies for two of its turns, by chance.
#include "skills/careers/KVSkill.h"

class KVHide : public KVSkill {
  public:
    KVHide();
    static constexpr int kTurns = 2;
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
