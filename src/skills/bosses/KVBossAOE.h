#pragma once
// A boss's lightning on every knight of the level in turn; a blind boss may miss them all.
#include "skills/careers/KVAreaBlow.h"

class KVBossAOE : public KVAreaBlow {
  public:
    KVBossAOE() : KVAreaBlow(false) {}
    static constexpr float kChance = 0.5f;
    bool isSkillMeetConditionToAutoRelease() override { return ifMeetProbability(kChance); }

  protected:
    platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit> target) override;
};
