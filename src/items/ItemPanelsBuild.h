#pragma once
// The item screens of the castle town: the bag with its cards and the bag item detail,
// and the equipment choice beside the knight sheet.
#include "platform/ui/builder.h"

class KVEquipUpPanel;
class KVEquipUpTimes;
class ZNSingleItem;

void buildItemPanels(platform::ui::Node canvas);
void buildEquipSelect(platform::ui::Node canvas);
// The forge with its material layer, results and the equipment upgrade tab.
void buildForgePanel(platform::ui::Node canvas);
KVEquipUpPanel& buildEquipUpTab(platform::ui::Node tab);
// One cell of an equipment list (rows of three), tapped through ZNSingleItem.
ZNSingleItem& equipCell(platform::ui::Node row, int i);
// The daily store and its good detail.
void buildStorePanel(platform::ui::Node canvas);
// The up-level badge of an item view, hidden at 0.
KVEquipUpTimes& upTimesBadge(platform::ui::Node parent, float x, float y);
