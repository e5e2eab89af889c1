#pragma once
// The mage's heavy bolt on one enemy.
#include "skills/careers/KVSkill.h"

class KVEnergyBlast : public KVSkill {
  public:
    KVEnergyBlast();

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
