#pragma once
// A passive skill: never started, never chosen; each refresh of its unit's panel adds
// its member to the unit's PassiveSkills again and shows the marks that fit now.
#include "battle/turns/ZNBasicSkillController.h"
#include "foundations/ZNConstants.h"

class KVPassive : public ZNBasicSkillController {
  public:
    void StartPassiveSkill() override;
    void StartSkill(ZNBattleUnit*, ZNBattleUnit*) override {}
    bool isSkillMeetConditionToAutoRelease() override { return false; }

  protected:
    explicit KVPassive(ZNConstants::PassiveSkill member) : member_(member) {}
    // Whether an enemy of the level shows this passive's mark now.
    virtual bool marks(const ZNBattleUnit& enemy) const = 0;
    virtual platform::Object* markOf(const ZNBattleUnit& enemy) const = 0;

  private:
    ZNConstants::PassiveSkill member_;
};
