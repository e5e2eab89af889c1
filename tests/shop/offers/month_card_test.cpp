// The month card: bought from the store, checked at each start of the town, ended only by
// its expiry, with one daily subscriber reward per day.
#include "shop_world.h"

#include <gtest/gtest.h>

TEST(MonthCard, RunsThirtyDaysFromThePurchaseDayAndEndsOnTheFirstCheckAfter) {
    struct Case {
        int month, day;  // the later start of the town
        bool stillRunning;
    };
    // Bought 2026-04-01 at 23:00.
    for (const Case c : {Case{5, 1, true}, Case{5, 2, false}, Case{6, 15, false}}) {
        ShopWorld w;
        w.clockAt(2026, 4, 1, 23, 0, 0);
        w.enter();
        w.panel().purchaseVip();
        w.settle();
        ASSERT_TRUE(w.dm().GetSubscibeState());
        EXPECT_EQ(w.dm().settingData->SubscribeBuyTime(), "20260401");
        EXPECT_TRUE(w.dm().settingData->isSpeed3ModeEnabled());
        w.clockAt(2026, c.month, c.day, 8, 0, 0);
        w.enter();
        EXPECT_EQ(w.dm().GetSubscibeState(), c.stillRunning) << c.month << "-" << c.day;
        EXPECT_EQ(w.dm().settingData->isSpeed3ModeEnabled(), c.stillRunning);
        EXPECT_EQ(ZNGameState::current().goldRate, c.stillRunning ? 2.0f : 1.0f);
    }
}

TEST(MonthCard, ARepeatedCardIsChargedAndMovesThePurchaseDayAndTheRewardIsDaily) {
    ShopWorld w;
    w.clockAt(2026, 4, 1, 9, 0, 0);
    w.enter();
    w.panel().purchaseVip();
    w.settle();
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), 30);
    const int gems = w.dm().GetGem();
    w.enter();  // the same day: no second reward
    EXPECT_EQ(w.dm().GetGem(), gems);

    w.clockAt(2026, 4, 20, 9, 0, 0);
    w.enter();
    EXPECT_EQ(w.dm().GetGem(), gems + 30);
    w.panel().purchaseVip();  // bought again while it runs
    w.settle();
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), 60);
    EXPECT_EQ(w.dm().settingData->SubscribeBuyTime(), "20260420");
    w.clockAt(2026, 5, 15, 9, 0, 0);  // 44 days after the first, 25 after the second
    w.enter();
    EXPECT_TRUE(w.dm().GetSubscibeState());
}
