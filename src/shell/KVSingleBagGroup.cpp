/*
 * Switches a bag row's unlock offer and background; offeredNum follows the offer even when the
 * offer object is unset.
 */
#include "shell/KVSingleBagGroup.h"

#include "platform/engine/object.h"

void KVSingleBagGroup::showUnlockItems(int num) {
    offeredNum = num;
    if (unlockOffer) unlockOffer->setActive(true);
}

void KVSingleBagGroup::hideUnlockItems() {
    offeredNum = -1;
    if (unlockOffer) unlockOffer->setActive(false);
}

void KVSingleBagGroup::hideBgImage() {
    if (bgImage) bgImage->setActive(false);
}
