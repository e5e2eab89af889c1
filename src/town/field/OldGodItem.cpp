/*
 * Shows a tier's mark from two flags, where isLock is true for a tier already unlocked.
 */
#include "town/field/OldGodItem.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"

void OldGodItem::InitItem(bool isLock, bool isSelect) {
    _lock = isLock;
    platform::Object* mark = Unlock.get();
    if (!mark) return;
    mark->setActive(isSelect || isLock);
    if (auto* img = UnlockImage.get()) img->setEnabled(!isSelect);
}
