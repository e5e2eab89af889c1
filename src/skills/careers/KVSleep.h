#pragma once
// The elf puts one enemy to sleep for two of its turns, by chance; used only by tap.
#include "skills/careers/KVSkill.h"

class KVSleep : public KVSkill {
  public:
    KVSleep();
    static constexpr int kTurns = 2;
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
