#pragma once
// The soldier's melee strike on one enemy; its critical roll falls at the start.
#include "skills/careers/KVSkill.h"

class KVSlash : public KVSkill {
  public:
    KVSlash();

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
