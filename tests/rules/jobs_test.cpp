#include "foundations/GameClock.h"
#include "support/rules_world.h"

#include <algorithm>
#include <chrono>

namespace {
class Jobs : public SeededEconomyTest {
protected:
    // What a job cell does when it is shown: gold for the whole seconds since the start
    // time at the job's rate, then the start moves to now.
    void settle(int index, int goldPerSecond) {
        const double seconds = GameClock::secondsSince(dm().getJobsStartTime(index), now());
        const int whole = seconds > 0 ? int(seconds) : 0;
        dm().setJobsCurrGoldNum(index, dm().getJobsCurrGoldNum(index) + Number(whole * goldPerSecond));
        dm().setJobsStartTime(index, now().momentText());
    }
    void wait(std::chrono::seconds s) { engine().testClock()->advance(s); }
};

std::vector<int> unlockLevels(ZNDataManager& dm) {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i) out.push_back(dm.getJobsUnlockLv(i));
    return out;
}
}  // namespace

TEST_F(Jobs, EachJobIsFoundByItsKeyWhereverItStands) {
    seedJobs();
    std::reverse(player().jobs->begin(), player().jobs->end());
    player().Set_jobs();
    dm().addJobsUnlockLv(2);
    dm().addJobsUnlockLv(2);
    dm().addJobsUnlockLv(0);
    EXPECT_EQ(unlockLevels(dm()), (std::vector<int>{1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(player().jobs->back()->Key(), "Jobs1");
    EXPECT_EQ(player().jobs->back()->jobUnlockLv(), 1);

    // A seventh job and a negative index find nothing and change nothing.
    dm().addJobsUnlockLv(6);
    dm().addJobsUnlockLv(-1);
    EXPECT_EQ(dm().getJobsUnlockLv(6), 0);
    EXPECT_EQ(dm().setJobsCurrGoldNum(6, Number(5)), 0);
    EXPECT_EQ(dm().getJobsCurrGoldNum(6), Number::Zero);
    EXPECT_EQ(dm().setJobsStartTime(-1, "20260310120000"), "");
    EXPECT_EQ(dm().getJobsStartTime(-1), "");
    EXPECT_EQ(unlockLevels(dm()), (std::vector<int>{1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(GDEDataManager::ModifiedData().count("Jobs7"), 0u);
}

TEST_F(Jobs, GoldAndStartTimesAreKeptAsText) {
    seedJobs();
    EXPECT_EQ(dm().setJobsCurrGoldNum(1, Number(1500000)), 0);
    EXPECT_EQ(player().jobs->at(1)->n_goldCurrNum(), "1500000");
    EXPECT_EQ(dm().getJobsCurrGoldNum(1), Number(1500000));
    const Number huge("123456789012345678901234567890");
    dm().setJobsCurrGoldNum(5, huge);
    EXPECT_EQ(dm().setJobsStartTime(5, "20260310120000"), "");
    saveAndReadBack();
    EXPECT_EQ(dm().getJobsCurrGoldNum(5), huge);
    EXPECT_EQ(dm().getJobsStartTime(5), "20260310120000");
    EXPECT_EQ(dm().getJobsCurrGoldNum(0), Number::Zero);
    EXPECT_EQ(dm().getJobsStartTime(0), "");
}

// Gold gathers over wall-clock time, also across a save read back later.
TEST_F(Jobs, GoldGathersOverSteppedWallClockTime) {
    seedJobs();
    dm().addJobsUnlockLv(0);
    dm().setJobsStartTime(0, now().momentText());
    wait(std::chrono::minutes(90));
    settle(0, 3);
    EXPECT_EQ(dm().getJobsCurrGoldNum(0), Number(90 * 60 * 3));
    EXPECT_EQ(dm().getJobsStartTime(0), "20260310133000");

    saveAndReadBack();
    setNow(2026, 3, 10, 15, 30, 1);
    settle(0, 3);
    EXPECT_EQ(dm().getJobsCurrGoldNum(0), Number(16200 + 7201 * 3));

    // Collecting empties the job; its level stays.
    dm().setJobsCurrGoldNum(0, Number::Zero);
    EXPECT_EQ(player().jobs->at(0)->n_goldCurrNum(), "0");
    EXPECT_EQ(dm().getJobsUnlockLv(0), 1);
}
