/*
 * Exercises draws whose odds depend on a named position: a coin that weakens with a stored count,
 * a list pick that limits streaks and droughts, and a weighted sample without repeats. The
 * position data sits in lists reached through RandomEx, and the tests add or replace entries there
 * before drawing. The coin and the list pick take a position name and look up its data, while the
 * sample works from its arguments alone. Randomness comes from the engine's generator, so a test
 * can copy or reseed that generator to predict or vary the results.
 */
#include "foundations/RandomEx.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The test framework builds a new fixture for each test, so each one starts from an engine with
// this same seed.
struct RandomExTest : ::testing::Test {
    static constexpr uint32_t kSeed = 4242;
    platform::Engine engine{[] {
        platform::EngineOptions o;
        o.seed = kSeed;
        return o;
    }()};
};

// Longest run of one value in the picks.
int longestRun(const std::vector<int>& picks, int value) {
    // A different value resets the run to 0, so {0, 0, 1, 0} gives 2 for value 0, and a value that
    // never occurs gives 0.
    int best = 0, run = 0;
    for (int p : picks) {
        run = p == value ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace

TEST_F(RandomExTest, CoinIsHalfTheValueAgainstADrawWithDefaultOdds) {
    struct Case {
        const char* pos;
        int value;
        int randomCount;  // odds 0.5^randomCount; -1: always false
        double share;
    };
    // The first number sets the halvings, so 2 leaves a quarter of the value. With 3 and 3 the
    // position is used up and the coin is false even for a value of 1000.
    RandomEx::RandomTrueOrFalseFormRangeDataList().emplace("quarter", RandomEx::RandomTrueOrFalseFormRangeData(2, 3));
    RandomEx::RandomTrueOrFalseFormRangeDataList().emplace("spent", RandomEx::RandomTrueOrFalseFormRangeData(3, 3));
    const std::vector<Case> cases = {{"default", 0, 1, 0.0},    {"default", 15, 1, 0.08}, {"default", 200, 1, 1.0},
                                     {"quarter", 40, 2, 0.10},  {"spent", 1000, -1, 0.0}};
    for (const auto& c : cases) {
        // This is a copy, taken before the draws, so it yields the same numbers the coin is about
        // to use. Taken later, it would be out of step.
        platform::Random replay = engine.random();
        int trues = 0;
        for (int i = 0; i < 20000; ++i) {
            const bool got = RandomEx::RandomTrueOrFalseFormRange(0, 100, c.value, c.pos);
            // The comparison is strict, so value 0 loses even to a draw of 0. Value 15 is halved
            // to 7.5 and beats draws 0 to 7, about 8 in 100.
            const bool expected = c.randomCount >= 0 && float(c.value) / float(1 << c.randomCount) > float(replay.Range(0, 100));
            ASSERT_EQ(got, expected) << c.pos << " " << c.value << " draw " << i;
            trues += got;
        }
        EXPECT_NEAR(trues / 20000.0, c.share, 0.01) << c.pos << " " << c.value;
    }
}

TEST_F(RandomExTest, UpgradeAdvertNeverStreaksPastThreeAndComesEveryFourthTime) {
    std::vector<int> picks;
    for (int i = 0; i < 20000; ++i) picks.push_back(RandomEx::GetRandomValueFormList({0, 1}, "UpgadeEquip"));
    EXPECT_LE(longestRun(picks, 0), 3);
    EXPECT_LE(longestRun(picks, 1), 3);
    EXPECT_EQ(longestRun(picks, 0), 3);
    EXPECT_EQ(longestRun(picks, 1), 3);
    const auto ones = std::count(picks.begin(), picks.end(), 1);
    EXPECT_GT(ones, 9000);
    EXPECT_LT(ones, 11000);
    // A fresh position gives 1 within its first four picks, whatever the seed.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine.random().InitState(seed);
        // Replacing the entry clears the counters left by the previous seed. Here 1 is due after
        // three misses, so the fourth pick must be 1 if the first three were not.
        RandomEx::RandomValueFormListDataList()["oldGod"] = RandomEx::RandomValueFormListData(2, {3, 3}, {6, 3});
        std::vector<int> first;
        for (int i = 0; i < 4; ++i) first.push_back(RandomEx::GetRandomValueFormList({0, 1}, "oldGod"));
        EXPECT_NE(std::find(first.begin(), first.end(), 1), first.end()) << "seed " << seed;
    }
}

TEST_F(RandomExTest, HigherIndexWinsATieOfForcedPicks) {
    auto& position = RandomEx::RandomValueFormListDataList()["tie"];
    position = RandomEx::RandomValueFormListData(3, {100, 100, 100}, {2, 2, 100});
    // Indexes 0 and 1 have both been missed as often as their limit of 2 allows, so both are due
    // at once. Index 1 goes first, and index 0, now at three misses, follows.
    position.NotRandomCounts = {2, 2, 0};
    EXPECT_EQ(RandomEx::GetRandomValueFormList({10, 11, 12}, "tie"), 11);
    EXPECT_EQ(RandomEx::GetRandomValueFormList({10, 11, 12}, "tie"), 10);
    // A pick starts or extends its own streak and clears the others; the misses work the other way
    // round. After picks 1 and 0, index 2 has been missed twice and index 1 once.
    EXPECT_EQ(position.RandomCounts, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(position.NotRandomCounts, (std::vector<int>{0, 1, 2}));
}

TEST_F(RandomExTest, MismatchedListIsLoggedAndPickedUniformly) {
    std::vector<std::string> lines;
    const int sink = platform::addLogSink([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 3000; ++i) ++counts[size_t(RandomEx::GetRandomValueFormList({0, 1, 2}, "UpgadeEquip"))];
    platform::removeLogSink(sink);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("RandomEx.GetRandomValueFormList: list size error(3:2)"), std::string::npos);
    for (int c : counts) EXPECT_GT(c, 850);
    // The uniform fallback leaves the position's counters untouched, so a list of the wrong size
    // does not disturb later picks.
    EXPECT_EQ(RandomEx::RandomValueFormListDataList()["UpgadeEquip"].RandomCounts, (std::vector<int>{0, 0}));
    // Limits that forbid every entry end in a pick, not an endless redraw.
    RandomEx::RandomValueFormListDataList()["closed"] = RandomEx::RandomValueFormListData(2, {0, 0}, {9, 9});
    const int v = RandomEx::GetRandomValueFormList({5, 6}, "closed");
    EXPECT_TRUE(v == 5 || v == 6);
}

TEST_F(RandomExTest, SampleChancesFollowTheWeights) {
    std::vector<RandomEx::WeightSample<int>> samples;
    for (int i = 1; i <= 10; ++i) samples.push_back({i, float(i)});
    samples.push_back({99, 0.0f});
    std::vector<int> hits(11, 0);
    constexpr int kDraws = 40000;
    for (int d = 0; d < kDraws; ++d) {
        const auto one = RandomEx::RandomSample(samples, 1);
        ASSERT_EQ(one.size(), 1u);
        // Weight 0 is never drawn. Stopping here also keeps 99 from being used as an index into
        // the 11 counters below.
        ASSERT_NE(one[0], 99);
        ++hits[size_t(one[0])];
    }
    // The weights 1 to 10 add up to 55, so weight 10 is expected in 10/55, about 18 percent, of
    // the draws.
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(hits[size_t(i)] / double(kDraws), i / 55.0, 0.01) << "weight " << i;

    for (int d = 0; d < 200; ++d) {
        const auto three = RandomEx::RandomSample(samples, 3);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    }
    // Asking for more than there is returns what can be drawn: the ten weighted items, without the
    // one of weight 0.
    const auto all = RandomEx::RandomSample(samples, 50);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(RandomEx::RandomSample(samples, 0).empty());
}
