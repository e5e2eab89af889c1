/*
 * Exercises the time-limited benefits that the data manager keeps in the settings, and the coin
 * amount that grows with progress. The tests store a day or moment as text, in places move the
 * test clock, and check what the manager reports and what it writes back. Some queries change
 * state: asking for the daily reward claims the day, and asking for the coin ratio ends a period
 * that has run out. Damaged text is read as a time long past or a period already over.
 */
#include "support/rules_world.h"

namespace {
class Subscription : public RulesTest {};

std::string dayText(const DateTime& t) { return t.dayText(); }
}  // namespace

TEST_F(Subscription, TheStateSetsTripleSpeedAndTheGoldRate) {
    dm().SetSubscibeState(true);
    EXPECT_TRUE(dm().GetSubscibeState());
    EXPECT_TRUE(settings().isSpeed3ModeEnabled());
    EXPECT_EQ(gm().goldRate, 2.0f);
    dm().SetSubscibeState(false);
    // Turning the subscription off has to undo both side effects, or triple speed and the doubled
    // gold rate would outlast it.
    EXPECT_FALSE(dm().GetSubscibeState());
    EXPECT_FALSE(settings().isSpeed3ModeEnabled());
    EXPECT_EQ(gm().goldRate, 1.0f);
    settings().set_isSubscibe(2);
    EXPECT_FALSE(dm().GetSubscibeState()) << "only 1 is subscribed";

    dm().SetVIPMonthCardState(true);
    EXPECT_TRUE(dm().GetVIPMonthCardState());
    dm().SetVIPMonthCardState(false);
    EXPECT_EQ(settings().VIPMonthCard(), 0);
}

TEST_F(Subscription, ASubscriptionLapsesFromThe31stDayOn) {
    // Elapsed time runs from the midnight of the stored day and its sign is ignored. At noon a
    // purchase 30 days back is 30.5 days old and active, and one 31 days back is 31.5 days old and
    // lapsed. A date 32 days ahead gives -31.5 and lapses too.
    struct Case {
        std::string bought;
        bool active;
    } cases[] = {
        {dayText(now()), true},
        {dayText(now().addDays(-30)), true},
        {dayText(now().addDays(-31)), false},
        {dayText(now().addDays(32)), false},  // the clock was set far back
        {dayText(now().addDays(31)), true},   // -30.5 days at noon
        {"", true},                           // no purchase day: today
        {"2026-02-01", false},                // damaged: long ago
    };
    for (const auto& c : cases) {
        // A case that lapses switches the state off, so the next one needs a new start and a
        // subscribed state of its own.
        restart();
        dm().SetSubscibeState(true);
        settings().set_SubscribeBuyTime(c.bought);
        dm().resumeSubscirbe();
        EXPECT_EQ(dm().GetSubscibeState(), c.active) << "bought " << c.bought;
    }
    dm().saveSubscribeBuyTime();
    EXPECT_EQ(settings().SubscribeBuyTime(), "20260310");
}

TEST_F(Subscription, DaysSinceADayCountWholeDaysFromItsMidnight) {
    // The weekly count keeps its sign and the check count drops it. The 12th seen at noon on the
    // 10th is 1.5 days ahead, which is cut to -1 and 1. The 9th seen at 00:00 on the 10th is
    // exactly one day old.
    struct Case {
        std::string stored;
        int h, mi;
        int weekly, check;
    } cases[] = {
        {"", 12, 0, 0, 0},
        {"20260310", 23, 59, 0, 0},
        {"20260309", 0, 0, 1, 1},   // yesterday counts from midnight on
        {"20260303", 0, 1, 7, 7},
        {"20260312", 12, 0, -1, 1},  // a day to come: negative, or its absolute value
        {"19700101", 12, 0, 20522, 20522},
        {"bad", 12, 0, 739684, 739684},  // a damaged day counts from the year 1
    };
    for (const auto& c : cases) {
        setNow(2026, 3, 10, c.h, c.mi);
        settings().set_lastSubscribedWeeklyRewardTime(c.stored);
        settings().set_lastSubscribedWeeklyCheckTime(c.stored);
        EXPECT_EQ(dm().GetDaysSinceLastWeeklyReward(), c.weekly) << c.stored;
        EXPECT_EQ(dm().GetDaysSinceLastSubStateCheck(), c.check) << c.stored;
    }
    dm().SaveSubscribedWeeklyRewardTime();
    dm().SaveSubscribedCheckTime();
    EXPECT_EQ(dm().GetDaysSinceLastWeeklyReward(), 0);
    EXPECT_EQ(settings().lastSubscribedWeeklyCheckTime(), "20260310");
}

TEST_F(Subscription, TheDailyRewardIsDueOncePerCalendarDay) {
    setNow(2026, 3, 10, 0, 0, 5);
    // The call that finds the reward due also stores today's date, so a second call on the same
    // day returns false. A caller must pay out on that first true, as asking again will not repeat
    // it.
    EXPECT_TRUE(dm().GetDaysSinceLastDailyReward());
    EXPECT_FALSE(dm().GetDaysSinceLastDailyReward());
    setNow(2026, 3, 10, 23, 59, 59);
    EXPECT_FALSE(dm().GetDaysSinceLastDailyReward());
    setNow(2026, 3, 11, 0, 0, 0);
    EXPECT_TRUE(dm().GetDaysSinceLastDailyReward());
    EXPECT_EQ(settings().lastSubscribedDailyRewardTime(), "20260311");
}

TEST_F(Subscription, DoubleCoinRunsForItsPeriod) {
    // The period is over once its full length is reached: for GP 86399 s still pays double and
    // 86400 s does not, and for ADSONLY the same holds at 599 and 600 s. Expiry resets the state
    // from 1 to 0, but a state of 2 pays single and is left as it is.
    struct Case {
        const char* edition;
        int state;
        std::string start;  // empty: `ago` seconds before now
        double ago;
        int ratio, stateAfter;
    } cases[] = {
        {"GP", 1, "", 86399, 2, 1},    {"GP", 1, "", 86400, 1, 0},    {"GP", 1, "", 0, 2, 1},
        {"GP", 1, "", -3600, 2, 1},    // a start in the future keeps it running
        {"GP", 0, "", 10, 1, 0},       {"GP", 2, "", 10, 1, 2},
        {"ADSONLY", 1, "", 599, 2, 1}, {"ADSONLY", 1, "", 600, 1, 0}, {"TORVEN", 1, "", 600, 2, 1},
        {"GP", 1, "20260310", 0, 1, 0},  // unreadable: over, and said so
        {"GP", 1, "", 0, 2, 1},
    };
    for (const auto& c : cases) {
        setEdition(c.edition);
        log.clear();
        settings().set_doubleCoinState(c.state);
        settings().set_doubleCoinStartTime(c.start.empty() ? now().addSeconds(-c.ago).momentText() : c.start);
        EXPECT_EQ(dm().getDoubleCoinRatio(), c.ratio) << c.edition << " " << c.start << " " << c.ago;
        EXPECT_EQ(settings().doubleCoinState(), c.stateAfter) << c.edition << " " << c.start << " " << c.ago;
        // The log was cleared for this case, so the comparison demands exactly one message for the
        // unreadable start and none otherwise.
        EXPECT_EQ(logged("double coin"), !c.start.empty()) << c.start;
    }
}

TEST_F(Subscription, DynamicCoinGrowsWithTheBestLevelEver) {
    // Levels 0, 9 and -50 give the base amount of 5000. Halves are rounded up when scaling: 50 %
    // of 5455 is 2727.5 and becomes 2728, and 50 % of 33761 is 16880.5 and becomes 16881.
    struct Case {
        int sumMaxPassLevel;
        const char *coins, *half, *twice;
    } cases[] = {
        {0, "5000", "2500", "10000"},     {9, "5000", "2500", "10000"},    {10, "5455", "2728", "10910"},
        {100, "33761", "16881", "67522"}, {-50, "5000", "2500", "10000"},
        // Far beyond the int range: the base is taken in 64 bits; scaling keeps 15 digits.
        {2000000000, "398723460722856840", "199361730361428000", "797446921445714000"},
    };
    for (const auto& c : cases) {
        player().set_SumMaxPassLevel(c.sumMaxPassLevel);
        EXPECT_EQ(dm().DynamicCoin().ConvertNumberToString(), c.coins) << c.sumMaxPassLevel;
        EXPECT_EQ(dm().DynamicCoin(50).ConvertNumberToString(), c.half) << c.sumMaxPassLevel;
        EXPECT_EQ(dm().DynamicCoin(200).ConvertNumberToString(), c.twice) << c.sumMaxPassLevel;
    }
    EXPECT_EQ(dm().DynamicCoin(0).ConvertNumberToString(), "0");
}

TEST_F(Subscription, AdvertPlacementNames) {
    using A = ZNConstants::AdsRewardType;
    // The strings are compared letter for letter and do not follow the enumerator names:
    // Gem20Store gives Gem10, and None shares the result of Gem100.
    EXPECT_EQ(ZNDataManager::GetPeltoAdsUnitByType(A::Gem100), "UpgadeEquip");
    EXPECT_EQ(ZNDataManager::GetPeltoAdsUnitByType(A::CoinGem10), "ConinGem10");
    EXPECT_EQ(ZNDataManager::GetPeltoAdsUnitByType(A::Gem20Store), "Gem10");
    EXPECT_EQ(ZNDataManager::GetPeltoAdsUnitByType(A::DoubleAbility), "DoubleAbility");
    EXPECT_EQ(ZNDataManager::GetPeltoAdsUnitByType(A::None), "UpgadeEquip");
}
