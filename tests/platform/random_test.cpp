/*
 * Pins the generator's exact output for a seed, its resuming from a saved state and the bounds of
 * its ranges.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

using platform::Random;

TEST(Random, FixedSeedGivesFixedSequence) {
    Random r(42);
    std::vector<uint32_t> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.next());
    EXPECT_EQ(got, (std::vector<uint32_t>{4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u}));
}

TEST(Random, SavedStateResumesTheSameSequence) {
    Random r(7);
    for (int i = 0; i < 10; ++i) r.next();
    auto saved = r.state();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(r.Range(0, 1000));
    // Reseeding and drawing once more moves the generator elsewhere, so setState has to bring back
    // the whole sequence by itself.
    r.InitState(99);
    r.next();
    r.setState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.Range(0, 1000), first[i]);
}

TEST(Random, RangesStayInBounds) {
    Random r(3);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(r.Range(5, 2), 5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is left out for ints, so -3 to 3 can come up; the float checks allow
        // both ends.
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        sawLow |= v == -3;
        sawHigh |= v == 3;
        float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    Random big(1);
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, which fits 32 unsigned bits but not an int.
        int v = big.Range(INT32_MIN, INT32_MAX);  // the span does not overflow
        ASSERT_LT(v, INT32_MAX);
    }
}
