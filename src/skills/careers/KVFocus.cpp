/*
 * Tells the passive which enemies to mark and which object shows it.
 */
#include "skills/careers/KVFocus.h"

#include "battle/units/ZNBattleUnit.h"

bool KVFocus::marks(const ZNBattleUnit& enemy) const {
    // The mark starts at a count of 3.
    return enemy.battleTimes > 2;
}

platform::Object* KVFocus::markOf(const ZNBattleUnit& enemy) const {
    return enemy.unit_focusMake.get();
}
