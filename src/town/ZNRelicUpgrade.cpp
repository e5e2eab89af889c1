/*
 * Closes the panel by deactivating its own object rather than destroying it.
 */
#include "town/ZNRelicUpgrade.h"

#include "platform/engine/object.h"

void ZNRelicUpgrade::closeRelicUpgrade() { gameObject().setActive(false); }
