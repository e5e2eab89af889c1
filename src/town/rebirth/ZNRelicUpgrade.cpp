/*
 * Closes the relic screen by deactivating its own object.
 */
#include "town/rebirth/ZNRelicUpgrade.h"

#include "platform/engine/object.h"

void ZNRelicUpgrade::closeRelicUpgrade() { gameObject().setActive(false); }
