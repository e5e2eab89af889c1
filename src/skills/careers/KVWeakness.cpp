/*
 * Decides by HP share which enemies carry the mark and points to the unit's own mark object; an
 * enemy without an HP controller is not marked.
 */
#include "skills/careers/KVWeakness.h"

#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"

// Below 30 %: an enemy at exactly 30 % is not weak.
bool KVWeakness::marks(const ZNBattleUnit& enemy) const {
    const ZNHpController* hp = enemy._hpController.get();
    return hp && hp->CurrentHp < hp->MaxHp * 0.3f;
}

platform::Object* KVWeakness::markOf(const ZNBattleUnit& enemy) const {
    return enemy.unit_assassinMake.get();
}
