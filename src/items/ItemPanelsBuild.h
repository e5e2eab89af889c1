#pragma once
// The item screens of the castle town: the bag with its cards and the bag item detail,
// and the equipment choice beside the knight sheet.
#include "platform/ui/builder.h"

void buildItemPanels(platform::ui::Node canvas);
