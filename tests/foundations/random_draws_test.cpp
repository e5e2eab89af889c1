/*
 * Checks how chances given as fractions become weighted draws, and with them the hiring odds by
 * level and draws seeded from two numbers. A chance turns into a count of list entries, the
 * entries are laid out in argument order, and a draw picks one of them, so the real odds depend on
 * the total number of entries. The tests follow that path from count to list to draw. Some also
 * compare generator state, because certain calls must leave the sequence they are handed where it
 * was.
 */
#include "foundations/RandomDraws.h"
#include "platform/engine/log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

using platform::Random;

TEST(ChanceEntries, OnePerStartedPerCentInSinglePrecision) {
    // The counts fit a float product with 100, rounded up: 0.3f times 100 lands just above 30 and
    // gives 31, while 0.7f rounds to exactly 70. Zero, negative and NaN chances give no entries,
    // and infinity stops at 10000.
    struct Case {
        float chance;
        int entries;
    } cases[] = {
        {0.005f, 1}, {0.008f, 1}, {0.01f, 1}, {0.012f, 2}, {0.025f, 3}, {0.03f, 3}, {0.04f, 4}, {0.05f, 5},
        {0.06f, 6}, {0.08f, 8}, {0.1f, 10}, {0.11f, 11}, {0.2f, 20}, {0.21f, 21}, {0.24f, 24}, {0.3f, 31},
        {0.36f, 36}, {0.4f, 40}, {0.45f, 45}, {0.5f, 50}, {0.55f, 55}, {0.6f, 61}, {0.7f, 70}, {0.95f, 95},
        {0.0f, 0}, {-0.2f, 0}, {1.0f, 100}, {NAN, 0}, {INFINITY, 10000},
    };
    for (const auto& c : cases) EXPECT_EQ(RandomDraws::entryCount(c.chance), c.entries) << c.chance;
}

TEST(ChanceEntries, ListsAreBuiltInArgumentOrder) {
    std::vector<int> entries;
    for (auto [chance, outcome] : {std::pair{0.6f, 1}, {0.36f, 2}, {0.04f, 3}, {0.0f, 4}, {-1.0f, 5}})
        RandomDraws::appendEntries(entries, chance, outcome);
    // 61 + 36 + 4 entries: the positive chances sum to 1, yet the list has 101 places because 0.6f
    // counts as 61.
    ASSERT_EQ(entries.size(), 101u);
    EXPECT_EQ(entries.front(), 1);
    EXPECT_EQ(entries[60], 1);
    EXPECT_EQ(entries[61], 2);
    EXPECT_EQ(entries.back(), 3);

    std::vector<int> wheel;
    int slot = 0;
    for (float c : {0.008f, 0.55f, 0.012f, 0.3f, 0.05f, 0.08f}) RandomDraws::appendEntries(wheel, c, slot++);
    std::map<int, int> perSlot;
    for (int v : wheel) ++perSlot[v];
    EXPECT_EQ(wheel.size(), 102u);
    EXPECT_EQ(perSlot, (std::map<int, int>{{0, 1}, {1, 55}, {2, 2}, {3, 31}, {4, 5}, {5, 8}}));
}

TEST(ChanceDraws, OutcomesFollowTheirEntries) {
    Random r(2024);
    // The second argument numbers the first outcome, so a lone chance at position 2 comes back as
    // 1 + 2 = 3.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomDraws::drawByChances({0, 0, 1, 0, 0}, 1, r, "rarity"), 3);

    std::map<int, int> seen;
    const int n = 50500;
    for (int i = 0; i < n; ++i) ++seen[RandomDraws::drawByChances({0.6f, 0.36f, 0.04f, 0, 0}, 1, r, "rarity")];
    EXPECT_EQ(seen.size(), 3u);
    // Shares are measured against the 101 entries, so outcome 1 is expected at 61/101, about
    // 0.604.
    EXPECT_NEAR(seen[1] / double(n), 61.0 / 101, 0.01);
    EXPECT_NEAR(seen[3] / double(n), 4.0 / 101, 0.005);
}

TEST(ChanceDraws, NoEntriesGiveTheFirstOutcomeAndLeaveTheGeneratorAlone) {
    Random r(5);
    auto before = r.state();
    int logged = 0;
    int sink = platform::addLogSink([&](platform::LogLevel, std::string_view) { ++logged; });
    EXPECT_EQ(RandomDraws::drawByChances({0, -0.5f, 0, 0, 0}, 1, r, "rarity"), 1);
    EXPECT_EQ(RandomDraws::drawByChances({0, 0, 0, 0, 0, 0}, 0, r, "lucky wheel"), 0);
    platform::removeLogSink(sink);
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(r.state(), before);
}

TEST(HireChances, ByLevelAndHighestUnlockedLevel) {
    const float table[][6] = {
        // m, level 1 .. 5
        {1, 0.391f, 0, 0, 0, 0},
        {3, 0.373f, 0.273f, 0.294f, 0, 0},
        {5, 0.355f, 0.255f, 0.312f, 0.070f, 0.008f},
        {10, 0.310f, 0.210f, 0.357f, 0.110f, 0.013f},
        {20, 0.220f, 0.120f, 0.447f, 0.190f, 0.023f},
        {30, 0.130f, 0.030f, 0.537f, 0.270f, 0.033f},
    };
    for (const auto& row : table) {
        int m = int(row[0]);
        float sum = 0;
        for (int level = 1; level <= 5; ++level) {
            float p = RandomDraws::knightHireProb(level, m);
            EXPECT_NEAR(p, row[level], 0.00005f) << "m " << m << " level " << level;
            sum += p;
        }
        // Below 5 the higher levels are still 0 and the others do not make up the difference: the
        // row for 3 sums to 0.94.
        if (m >= 5) {
            EXPECT_NEAR(sum, 1.0f, 1e-5f);
        }
    }
    EXPECT_EQ(RandomDraws::knightHireProb(4, 3), 0.0f);
    EXPECT_EQ(RandomDraws::knightHireProb(6, 10), 0.0f);
    EXPECT_EQ(RandomDraws::knightHireProb(0, 10), 0.0f);
    // The odds are not clamped at 0. Level 2 follows 0.3 - 0.009 * m, which is -0.006 at 34, and
    // entryCount turns that into no entries.
    EXPECT_LT(RandomDraws::knightHireProb(2, 34), 0.0f);
    EXPECT_GT(RandomDraws::knightHireProb(1, 44), 0.0f);
    EXPECT_LT(RandomDraws::knightHireProb(1, 45), 0.0f);
    EXPECT_EQ(RandomDraws::entryCount(RandomDraws::knightHireProb(2, 34)), 0);
}

TEST(SeededDraws, SameIdentitySameValueAndTheSequenceGoesOn) {
    // Two generators with one seed run in step; the seeded draws go through one of them and must
    // not shift its sequence.
    Random plain(77), mixed(77);
    std::vector<int> expected, got;
    for (int i = 0; i < 50; ++i) {
        expected.push_back(plain.Range(0, 1000));
        int a = RandomDraws::seeded(mixed, 0, 10, 7, 3);
        float f = RandomDraws::seeded(mixed, 1.5f, 2.5f, 10001, i);
        got.push_back(mixed.Range(0, 1000));
        ASSERT_EQ(a, RandomDraws::seeded(mixed, 0, 10, 7, 3));
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(plain.state(), mixed.state());

    Random r(1);
    int v = RandomDraws::seeded(r, 0, 10, 7, 3);
    EXPECT_EQ(v, RandomDraws::seeded(r, 0, 10, 3, 7));
    // The two identity numbers are added to form the seed, so 7 + 3, 3 + 7 and 10 + 0 all match a
    // generator seeded with 10.
    EXPECT_EQ(v, RandomDraws::seeded(r, 0, 10, 10, 0));
    Random fixed(10);
    EXPECT_EQ(v, fixed.Range(0, 10));
    // The sum wraps on overflow: INT32_MAX + 1 gives the same seed as INT32_MIN + 0.
    EXPECT_EQ(RandomDraws::seeded(r, 0, 1000, INT32_MAX, 1), RandomDraws::seeded(r, 0, 1000, INT32_MIN, 0));
    EXPECT_EQ(RandomDraws::seeded(r, 5, 5, 1, 2), 5);
}
