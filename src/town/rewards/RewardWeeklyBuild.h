#pragma once
// The subscribers' weekly row, built under the panel that holds it (the purchase panel);
// and the knight reveal (animation and knight card) the reward panels put over themselves.
#include "platform/ui/builder.h"

class KVKnightReveal;
class KVRewardWeekly;

KVRewardWeekly& buildWeeklyRewardRow(platform::ui::Node parent);
KVKnightReveal& buildKnightReveal(platform::ui::Node root);
