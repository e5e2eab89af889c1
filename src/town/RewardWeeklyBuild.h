#pragma once
// The subscribers' weekly row, built under the panel that holds it (the purchase panel).
#include "platform/ui/builder.h"

class KVRewardWeekly;

KVRewardWeekly& buildWeeklyRewardRow(platform::ui::Node parent);
