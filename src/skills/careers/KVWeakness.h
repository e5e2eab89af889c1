#pragma once
// The assassin's passive: its hits finish weakened enemies; enemies below 30 % of their max HP show its mark.
#include "skills/careers/KVPassive.h"

class KVWeakness : public KVPassive {
  public:
    KVWeakness() : KVPassive(ZNConstants::PassiveSkill::Weakness) {}

  protected:
    bool marks(const ZNBattleUnit& enemy) const override;
    platform::Object* markOf(const ZNBattleUnit& enemy) const override;
};
