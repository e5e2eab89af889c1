#pragma once
// Builds, closed, under a screen's canvas: the summon offer "SummonPanel" with its
// result panel, the new-career hub and its two quest panels. The pass-level knight
// rows are built into whatever list the pass-level panel gives.
#include "platform/ui/builder.h"

namespace platform {
class Object;
}
class KnightRewardItem;

void buildSummonPanel(platform::Object& canvas);
void buildNewClassPanels(platform::Object& canvas);
// One row per pass-level knight reward, named "KnightReward<i>", initialised.
void buildKnightRewardRows(platform::ui::Node list, platform::Object* passLvPanel);
