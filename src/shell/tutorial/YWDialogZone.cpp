/*
 * Gives a zone without an id one from its position: (3, 4.5) makes "dialog_3_4.5".
 */
#include "shell/tutorial/YWDialogZone.h"

#include "platform/engine/object.h"
#include "platform/ui/world.h"

#include <sstream>

void YWDialogZone::Start() {
    if (!dialogID.empty()) return;
    const platform::Vec2 at = platform::worldPositionOf(gameObject());
    std::ostringstream id;
    id << "dialog_" << at.x << "_" << at.y;
    dialogID = id.str();
}
