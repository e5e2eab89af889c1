#pragma once
// The town's offers that open by themselves on arrival, closed as a player would.
#include "support/play_world.h"

// The first-charge gift opens over the town on the first visit of a kingdom that has
// passed level 30; its close button puts it away.
inline void closeFirstChargeGift(PlayWorld& w) {
    if (!w.shows("HomeCanvas/ChargeGiftPanel/CloseButton")) return;
    w.tap("HomeCanvas/ChargeGiftPanel/CloseButton");
    w.advance(1.0f);
}
