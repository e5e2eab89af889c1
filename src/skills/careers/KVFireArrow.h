#pragma once
// The archer's burning volley on every enemy of the level; the vampire share comes after the hold.
#include "skills/careers/KVSkill.h"

class KVFireArrow : public KVSkill {
  public:
    KVFireArrow();

  protected:
    Number valueCaused(ZNBattleUnit& performer, ZNBattleUnit* target) override;
    void apply(ZNBattleUnit& performer, ZNBattleUnit* target, const Number& value, int phase) override;
};
