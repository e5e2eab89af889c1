// The online-time cells and clock of the sign-in panel, and the subscribers' weekly row.
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "sign_up_world.h"
#include "town/rewards/KVRewardWeekly.h"
#include "town/rewards/KVSingleOnline.h"
#include "town/rewards/RewardWeeklyBuild.h"

#include <gtest/gtest.h>

namespace {
constexpr int kOnline = 4;
std::string online(int i) { return std::string(SignUpWorld::kPanel) + "Page4/Online" + std::to_string(i); }
// Reads the flag on the cell itself; the cells are drawn again by the clock, so the answer can lag
// behind a changed setting until the next tick.
bool takeable(SignUpWorld& t, int i) { return t.panel().onlineItems[size_t(i)].get()->isRewardCanGet; }
} // namespace

// The first threshold is 300 seconds, tried from one second below. Taking the reward must pay 5
// gems, disable the button and change its label, and a second take must pay nothing.
TEST(OnlineRewards, FiveMinutesMakeTheFirstCellTakeableOnceADay) {
    SignUpWorld t;
    t.settings().set_onlineTimeToday(299);
    t.open();
    t.tab(kOnline);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(takeable(t, i)) << i;
    EXPECT_EQ(t.world.text(online(0) + "/GemText"), "X5");

    // The clock ticks once a real second; at 300 s the cells are drawn again.
    t.settings().set_onlineTimeToday(300);
    // Slightly more than a second, so that at least one tick of the clock falls inside it.
    t.world.advance(1.1f);
    EXPECT_TRUE(takeable(t, 0));
    EXPECT_FALSE(takeable(t, 1));
    const int gems = t.dm().GetGem();
    t.world.tap(online(0) + "/RewardButton");
    EXPECT_EQ(t.dm().GetGem(), gems + 5);
    EXPECT_FALSE(takeable(t, 0));
    EXPECT_FALSE(t.panel().onlineItems[0].get()->rewardBtn.get()->interactable);
    EXPECT_EQ(t.world.text(online(0) + "/RewardButton/GetText"), ZNGameManager::T("C5_Got"));
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses a second payment.
    t.panel().onlineItems[0].get()->getRewardBtnTapped();
    EXPECT_EQ(t.dm().GetGem(), gems + 5) << "a threshold pays once a day";
}

TEST(OnlineRewards, TheClockText) {
    SignUpWorld t;
    t.open();
    t.tab(kOnline);
    const std::string label = ZNGameManager::T("C7OnlineText") + ":";
    // Hours, minutes and seconds have two digits each: 9,000 seconds are 2 × 3,600 + 1,800, shown
    // as 02:30:00. Setting the time and calling the refresh by hand avoids waiting for the clock.
    for (const auto& [seconds, shown] : {std::pair{9000.f, "02:30:00"}, {36000.f, "10:00:00"}, {61.f, "00:01:01"}}) {
        t.panel().onlineTime = seconds;
        t.panel().refreshOnline();
        EXPECT_EQ(t.world.text(std::string(SignUpWorld::kPanel) + "Page4/TodayOnline"), label + shown);
    }
}

// The day's online records: a clock set back renews nothing; the next day starts again.
TEST(OnlineRewards, TheDailyResetFollowsTheCalendarOnly) {
    SignUpWorld t;
    t.day(1);
    t.enter();
    // Progress belonging to day 1. It must survive the step back to day 0 and be cleared on day 2,
    // each time judged on entering the town.
    t.settings().set_onlineTimeToday(400);
    (*t.settings().onlineGotState)[0] = 1;
    t.day(0);
    t.enter();
    EXPECT_EQ(t.settings().onlineTimeToday(), 400);
    EXPECT_EQ((*t.settings().onlineGotState)[0], 1);
    t.day(2);
    t.enter();
    // Below 5 and not exactly 0, because online time may already be counting again once the town
    // has been entered.
    EXPECT_LT(t.settings().onlineTimeToday(), 5);
    EXPECT_EQ((*t.settings().onlineGotState)[0], 0);
}

// The weekly row is built here on the canvas of the base world, which is constructed first. The
// row pointer does not own the object, and the player is made a subscriber because the row is
// hidden otherwise.
struct WeeklyWorld : SignUpWorld {
    KVRewardWeekly* row = nullptr;
    WeeklyWorld() {
        auto* canvas = world.engine().find("HomeCanvas");
        row = &buildWeeklyRewardRow(platform::ui::Node(*canvas));
        settings().set_isSubscibe(1);
        world.frames(1);
    }
    bool takeable() { return row->GetRewardBtn.get()->interactable; }
};

// The last take is on 1 March, so the reward is closed on 7 March and open on 8 March. The clock
// stands at noon, six and a half days after the start of 1 March in the closed case, so rounding
// to the nearest day would open it too early.
TEST(WeeklyReward, SevenWholeDaysAfterTheLastTake) {
    struct Case {
        int day;
        bool takeable;
    };
    for (const Case c : {Case{0, false}, {6, false}, {7, true}}) {
        SCOPED_TRACE(c.day);
        WeeklyWorld t;
        t.settings().set_lastSubscribedWeeklyRewardTime("20260301");
        t.world.engine().testClock()->setLocal({2026, 3, 1 + c.day, 12, 0, 0});
        // Called after both the stored date and the clock are set, since this call works out the
        // button's state and the date shown.
        t.row->initWeeklyReward();
        EXPECT_EQ(t.takeable(), c.takeable);
        if (!c.takeable) {
            EXPECT_EQ(t.world.text("HomeCanvas/RewardWeekly/NextRewardTime"),
                      ZNGameManager::T("VIP_NEXT_REWARD_TIME") + "2026-03-08");
        }
    }
}

TEST(WeeklyReward, ATakePaysTicketsAndAFourOrFiveStarKnight) {
    WeeklyWorld t;
    t.settings().set_lastSubscribedWeeklyRewardTime("19700101");
    t.row->initWeeklyReward();
    // No free seat for a knight: the take is refused and the stored date stays, so the reward can
    // still be taken once there is room.
    t.roomFor(0);
    t.world.tap("HomeCanvas/RewardWeekly/GetRewardButton");
    EXPECT_TRUE(t.said("GuildFull"));
    EXPECT_EQ(t.settings().lastSubscribedWeeklyRewardTime(), "19700101");

    t.roomFor(1);
    const int tickets = t.dm().getAdsTicketsNum(), before = t.knights();
    t.settle();
    t.world.tap("HomeCanvas/RewardWeekly/GetRewardButton");
    EXPECT_EQ(t.dm().getAdsTicketsNum(), tickets + KVRewardWeekly::kTickets);
    EXPECT_EQ(t.knights(), before + 1);
    // The new knight is added at the end of the list, so the last entry is the one just paid.
    const int star = t.dm().GetHeroOwned()->back()->lv();
    EXPECT_TRUE(star == 4 || star == 5) << star;
    EXPECT_FALSE(t.takeable());

    // The store's five-star product: always five stars, experience 3,051 to 5,949.
    for (int i = 0; i < 5; ++i) {
        // Room is made in each round, because the knight from the round before has filled the
        // seat.
        t.roomFor(1);
        // Called directly and not through the weekly button, which is disabled by now; this
        // product does not depend on the weekly date.
        t.row->getKnightStar5();
        const auto& k = t.dm().GetHeroOwned()->back();
        EXPECT_EQ(k->lv(), 5);
        const long long exp = std::stoll(k->n_exp());
        EXPECT_GE(exp, 3051);
        EXPECT_LT(exp, 5950);
    }
    // The first argument is compared with 20: 19 gives five stars and 20 gives four. The second
    // argument forces five stars whatever the first one is.
    EXPECT_EQ(KVRewardWeekly::starOf(19, false), 5);
    EXPECT_EQ(KVRewardWeekly::starOf(20, false), 4);
    EXPECT_EQ(KVRewardWeekly::starOf(99, true), 5);
}

// The whole row disappears, not just its button, and it is the setup call that hides it after the
// subscription flag has changed.
TEST(WeeklyReward, HiddenFromNonSubscribers) {
    WeeklyWorld t;
    t.settings().set_isSubscibe(0);
    t.row->initWeeklyReward();
    EXPECT_FALSE(t.world.shows("HomeCanvas/RewardWeekly"));
}
