#pragma once
// The pugilist's fists on every enemy in turn, stronger when the chosen target has been hit more than twice running.
#include "skills/careers/KVAreaBlow.h"

class FistOfJustice : public KVAreaBlow {
  public:
    FistOfJustice() : KVAreaBlow(true) {}
    bool isSkillMeetConditionToAutoRelease() override { return remainingEnemyCount() > 2; }

  protected:
    platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit> target) override;
};
