#pragma once
// The town's offers that open by themselves on arrival, closed as a player would.
#include "support/play_world.h"

// The first-charge gift opens over the town on the first visit of a kingdom that has
// passed level 30; its close button puts it away, and the town is free once it has faded.
inline void closeFirstChargeGift(PlayWorld& w) {
    if (!w.shows("HomeCanvas/ChargeGiftPanel/CloseButton")) return;
    w.tap("HomeCanvas/ChargeGiftPanel/CloseButton");
    for (int frame = 0; frame < 120 && w.shows("HomeCanvas/ChargeGiftPanel"); ++frame) w.frames(1);
}
