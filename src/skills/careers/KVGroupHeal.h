/*
 * Ties a heal amount drawn from the performer's magic stats to an apply step that ignores the
 * chosen target.
 */
#pragma once
// The priest heals every remaining knight.
#include "skills/careers/KVSkill.h"

class KVGroupHeal : public KVSkill {
  public:
    KVGroupHeal();
    bool isSkillMeetConditionToAutoRelease() override;

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
