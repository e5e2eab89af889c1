// The jobs: settling whole periods from the kept start, the capacity, prices, unlocking,
// collecting with the tamer quest, and a clock that goes back and forth.
#include "goals_world.h"

#include <gtest/gtest.h>

namespace {
// Positions in the job records, counted from 0, while the scene names count from 1: kForest is
// "Job1" in the paths below.
constexpr int kForest = 0, kCity = 5;

// Opening settles the periods due since the stored start, so a test writes its record first. The
// 0.2 s is far below the forest's period of 10 s and adds none of its own. After a later clock
// move, the tests settle again through initJob().
void openJobs(GoalsWorld& t) {
    KVJobsPanel::open(t.engine());
    t.world.advance(0.2f);
}
} // namespace

TEST(Jobs, WholePeriodsAreCreditedAndTheRestCarriesOver) {
    GoalsWorld t;
    auto& rec = t.jobRecord(kForest);
    rec.set_jobUnlockLv(3);
    const std::string start = t.now();
    rec.set_goldAddStartTime(start);
    t.later(95);
    openJobs(t);
    KVSingleJob& job = t.job(kForest);
    // At level 3 the forest earns 9 per 10 s period: 95 s hold nine whole periods, so 9 x 9 = 81.
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(81));
    EXPECT_EQ(job.goldMaxNum, Number(300));
    // The start moves by the nine paid periods, not to the present moment; otherwise the 5 s
    // already waited would be lost.
    EXPECT_EQ(rec.goldAddStartTime(), DateTime::parseMoment(start)->addSeconds(90).momentText());
    // The tolerance of 0.25 leaves room for the 0.2 s that openJobs() runs.
    EXPECT_NEAR(job.remainT, 5.0f, 0.25f);
    EXPECT_FALSE(t.shown(std::string(GoalsWorld::kJobs) + "Job1/CollectButton/RedDot"));

    // Two hours on, the store stops at its capacity and its dot shows.
    t.later(2 * 3600);
    // 7200 s would add 720 x 9 = 6480 to the 81 in store, far over the capacity of 300 (100 a
    // level).
    job.initJob();
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(300));
    EXPECT_TRUE(t.shown(std::string(GoalsWorld::kJobs) + "Job1/CollectButton/RedDot"));
}

// A clock set back pays nothing and keeps the start; forward again, only the periods
// after the kept start are paid, once.
TEST(Jobs, AClockSetBackAndForwardPaysEachPeriodOnce) {
    GoalsWorld t;
    auto& rec = t.jobRecord(kForest);
    rec.set_jobUnlockLv(1);
    rec.set_goldAddStartTime(t.now());
    t.later(30);
    openJobs(t);
    ASSERT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(9));
    // Taken after the first settling, so it stands 30 s after the first start, with three periods
    // of 3 already paid.
    const std::string kept = rec.goldAddStartTime();

    t.later(-3600);
    t.job(kForest).initJob();
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(9));
    EXPECT_EQ(rec.goldAddStartTime(), kept);
    // While the clock is behind the start, the countdown shows one full period, not the hour still
    // missing.
    EXPECT_EQ(t.job(kForest).remainT, 10.0f);

    // The two moves together leave the clock 20 s after the kept start: two periods of 3 bring 9
    // to 15. Had the start followed the clock back, the whole hour would be paid as well.
    t.later(3600 + 20);
    t.job(kForest).initJob();
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(15));
}

TEST(Jobs, AnUnreadableStartBeginsNowAndPaysNothing) {
    for (const char* start : {"", "not a time", "20261399000000"}) {
        // A new world for each text, so that a log line from one start can't satisfy the check for
        // the next.
        GoalsWorld t;
        auto& rec = t.jobRecord(kForest);
        rec.set_jobUnlockLv(2);
        rec.set_goldAddStartTime(start);
        openJobs(t);
        EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(0)) << start;
        EXPECT_EQ(rec.goldAddStartTime(), t.now()) << start;
        EXPECT_TRUE(t.world.logged("has no readable period start")) << start;
    }
}

// The forest's price is 20 x (level + 1), from 20 for the unlocking to 1000 for the step from 49
// to 50. Each row holds exactly its price, so a balance of 0 proves the amount taken.
TEST(Jobs, PricesRiseWithTheLevelAndTheTopRefuses) {
    struct Case {
        int level, price;
    } cases[] = {{0, 20}, {1, 40}, {48, 980}, {49, 1000}};
    for (const Case& c : cases) {
        GoalsWorld t;
        auto& rec = t.jobRecord(kForest);
        rec.set_jobUnlockLv(c.level);
        rec.set_goldAddStartTime(t.now());
        t.setCoins(c.price);
        openJobs(t);
        t.world.tap(std::string(GoalsWorld::kJobs) + "Job1/UpgradeButton");
        EXPECT_EQ(rec.jobUnlockLv(), c.level + 1) << c.level;
        EXPECT_EQ(t.dm().GetCoin(), Number(0)) << c.level;
        EXPECT_EQ(t.texts().back(), T(c.level == 0 ? "UnlockSuccess" : "UpgradeSuccess")) << c.level;
    }
    GoalsWorld t;
    t.jobRecord(kForest).set_jobUnlockLv(50);
    t.jobRecord(kForest).set_goldAddStartTime(t.now());
    // More than any price above, so the refusal can come only from the level.
    t.setCoins(100000);
    openJobs(t);
    EXPECT_EQ(t.world.text(std::string(GoalsWorld::kJobs) + "Job1/UpgradeButton/PriceText"), T("MAX"));
    t.job(kForest).upgradeBtnTapped();
    EXPECT_EQ(t.texts().back(), T("MAXLevel"));
    EXPECT_EQ(t.jobRecord(kForest).jobUnlockLv(), 50);
    // The start was set just before opening, so no period is complete and there is nothing to
    // collect.
    t.job(kForest).collectBtnTapped();
    EXPECT_EQ(t.texts().back(), T("CoinsNotReady"));
}

TEST(Jobs, UnlockingStartsThePeriodAtOnce) {
    GoalsWorld t;
    // One coin short of the city's price of 100000; the refusal must leave the level at 0.
    t.setCoins(100000 - 1);
    openJobs(t);
    t.job(kCity).upgradeBtnTapped();
    EXPECT_EQ(t.texts().back(), T("CoinsNotEnough"));
    EXPECT_EQ(t.jobRecord(kCity).jobUnlockLv(), 0);
    t.setCoins(100000);
    t.job(kCity).upgradeBtnTapped();
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    EXPECT_EQ(t.jobRecord(kCity).goldAddStartTime(), t.now());
    t.later(4999);
    // Settling one second before the 5000 s period ends must neither pay nor move the start. If it
    // moved, the single second added next would not complete the period.
    t.job(kCity).initJob();
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kCity), Number(0));
    t.later(1);
    t.job(kCity).initJob();
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kCity), Number(120000));
}

// The limit is exclusive: at pass level 500 the coins are collected but the quest does not move;
// at 600 it gains one.
TEST(Jobs, CollectingAFullStoreCountsForTheTamerAbovePassLevel500) {
    for (int pass : {500, 600}) {
        GoalsWorld t;
        t.setPassLevel(pass);
        t.player().set_TamerUnlock(1);
        auto& rec = t.jobRecord(kForest);
        rec.set_jobUnlockLv(1);
        rec.set_goldAddStartTime(t.now());
        // 360 periods of 3 would make 1080, so the store is at its capacity of 100 when it is
        // collected.
        t.later(3600);
        t.setCoins(0);
        openJobs(t);
        // Read after opening, so that the difference comes from the collecting alone.
        const int before = (*t.player().tamerQuestProgress)[0];
        t.world.tap(std::string(GoalsWorld::kJobs) + "Job1/CollectButton");
        EXPECT_EQ(t.dm().GetCoin(), Number(100)) << pass;
        EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(0)) << pass;
        EXPECT_EQ((*t.player().tamerQuestProgress)[0], before + (pass > 500 ? 1 : 0)) << pass;
    }
}

TEST(Jobs, DoubleCoinDoublesThePeriodAmountButNotTheStore) {
    GoalsWorld t;
    t.jobRecord(kForest).set_jobUnlockLv(1);
    t.jobRecord(kForest).set_goldAddStartTime(t.now());
    // Set before the period passes and is settled, so that the one period pays 2 x 3 = 6. The
    // capacity stays at the 100 of level 1.
    t.doubleCoin();
    ASSERT_EQ(t.dm().getDoubleCoinRatio(), 2);
    t.later(10);
    openJobs(t);
    EXPECT_EQ(t.dm().getJobsCurrGoldNum(kForest), Number(6));
    EXPECT_EQ(t.job(kForest).goldMaxNum, Number(100));
}
