#pragma once
// The pugilist's angry fists on every enemy in turn; each blow may add a sleep turn to the chosen target.
#include "skills/careers/KVAreaBlow.h"

class FistOfAnger : public KVAreaBlow {
  public:
    FistOfAnger() : KVAreaBlow(true) {}
    bool isSkillMeetConditionToAutoRelease() override { return remainingEnemyCount() > 2; }

  protected:
    platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer, platform::Ref<ZNBattleUnit> target) override;
    void afterHit() override;

  private:
    platform::Ref<ZNBattleUnit> sleeper_;
    float sleepChance_ = 0;
};
