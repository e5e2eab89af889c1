#pragma once
// The soldier draws every enemy attack onto itself until its next turn, and takes less from each hit
// meanwhile.
#include "skills/careers/KVSkill.h"

class KVTaunt : public KVSkill {
  public:
    KVTaunt();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
