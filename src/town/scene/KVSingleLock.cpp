/*
 * Works out from the kingdom level and the settings' flags whether a map icon shows its lock, its
 * new badge or neither.
 */
#include "town/scene/KVSingleLock.h"

#include "platform/engine/object.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"

void KVSingleLock::initLock() {
    if (index < 0 || size_t(index) >= kLockLevels.size()) {
        platform::logWarning("lock ", index, " has no level in the lock table");
        return;
    }
    reqUnlockLv = kLockLevels[index];
    state = HXKingdomGate::kingdomLevel() < reqUnlockLv;
    if (lockImg) lockImg->setActive(state);
    const auto& flags = ZNDataManager::Instance().settingData->newFlagState;
    // A missing or too short flag list counts as not seen, so an unlocked feature still gets its
    // badge.
    const bool seen = flags && size_t(index) < flags->size() && (*flags)[index] != 0;
    if (newImg) newImg->setActive(!state && !seen);
}
