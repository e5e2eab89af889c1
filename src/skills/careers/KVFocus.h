#pragma once
// The pugilist's passive: its basic attack punishes an enemy it keeps hitting; such enemies show its mark.
#include "skills/careers/KVPassive.h"

class KVFocus : public KVPassive {
  public:
    KVFocus() : KVPassive(ZNConstants::PassiveSkill::Focus) {}

  protected:
    bool marks(const ZNBattleUnit& enemy) const override;
    platform::Object* markOf(const ZNBattleUnit& enemy) const override;
};
