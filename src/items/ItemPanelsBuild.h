#pragma once
// The item screens of the castle town: the bag with its cards and the bag item detail,
// and the equipment choice beside the knight sheet.
#include "platform/ui/builder.h"

class KVEquipUpTimes;

void buildItemPanels(platform::ui::Node canvas);
void buildEquipSelect(platform::ui::Node canvas);
// The daily store and its good detail.
void buildStorePanel(platform::ui::Node canvas);
// The up-level badge of an item view, hidden at 0.
KVEquipUpTimes& upTimesBadge(platform::ui::Node parent, float x, float y);
