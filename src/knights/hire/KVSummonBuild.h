#pragma once
// Builds, closed, under a screen's canvas: the summon offer "SummonPanel" with its
// result panel, the new-career hub and its two quest panels. The pass-level knight
// rows are built into whatever list the pass-level panel gives.
#include "platform/ui/builder.h"

#include <string>

namespace platform {
class Object;
}
class KnightRewardItem;

void buildSummonPanel(platform::Object& canvas);
void buildNewClassPanels(platform::Object& canvas);
// One pass-level knight reward row "name" under `parent`, laid out but not yet set up
// (`KnightRewardItem::InitItem` gives it its knight).
KnightRewardItem& buildKnightRewardRow(platform::ui::Node parent, const std::string& name);
// One row per pass-level knight reward, named "KnightReward<i>", initialised.
void buildKnightRewardRows(platform::ui::Node list, platform::Object* passLvPanel);
