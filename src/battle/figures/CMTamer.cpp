/*
 * Logs two of the look numbers before the soldier's dressing runs.
 */
#include "battle/figures/CMTamer.h"

#include "platform/engine/log.h"

void CMTamer::SetupSuit() {
    platform::logInfo("headIndex", _headIndex, "rightWeaponIndex", _rightWeaponIndex);
    CMSoldier::SetupSuit();
}
