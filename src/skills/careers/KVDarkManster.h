#pragma once
// The assassin's dark blow: one value handed to every enemy of the level in turn, past their physical reduction.
#include "skills/careers/KVAreaBlow.h"

class KVDarkManster : public KVAreaBlow {
  public:
    KVDarkManster() : KVAreaBlow(true) {}
    bool isSkillMeetConditionToAutoRelease() override { return remainingEnemyCount() > 2; }

  protected:
    platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit> target) override;
};
