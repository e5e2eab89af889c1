#pragma once
// The paladin shields one knight: its DEF becomes the shield value for three of its turns.
#include "skills/careers/KVSkill.h"

class KVShield : public KVSkill {
  public:
    KVShield();
    static constexpr int kTurns = 3;
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
    int stateTurns() const override { return kTurns; }
};
