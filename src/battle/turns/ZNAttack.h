#pragma once
// The basic attack: walk to the target, swing, deal STR with the critical roll and the
// target's defences, take any reflection back, walk home. Knights and enemies carry it
// as the first skill of their panel; it costs nothing.
#include "battle/turns/ZNBasicSkillController.h"

class ZNAttack : public ZNBasicSkillController {
  public:
    void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target) override;
    void EndSkill() override { ZNBasicSkillController::EndSkill(); }
    bool isSkillMeetConditionToAutoRelease() override { return true; }

    // The damage handed to the target, with the rolls it needs; sets isCausedCriDmg.
    Number damageCaused(ZNBattleUnit& performer, ZNBattleUnit& target);

  private:
    platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer,
                                    platform::Ref<ZNBattleUnit> target);
    void hitAndReflect(ZNBattleUnit& performer, ZNBattleUnit& target);
    static void setSortingOrder(ZNBattleUnit& unit, int order);
};
