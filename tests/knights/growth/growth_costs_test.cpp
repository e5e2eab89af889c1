// What training, star-up, promotion and awakening cost and give.
#include "knights/growth/KVPromote.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/growth/KVStarUpPanel.h"
#include "knights/growth/KVTrainPanel.h"
#include "knights/growth/KVWakePanel.h"

#include <gtest/gtest.h>

#include <climits>

// Only the power of six is capped. The doubled tenth is added afterwards, so 10 + 2147483647 gives
// 2147483657, above the 32-bit range.
TEST(GrowthCosts, AConsumedKnightGivesATenthOfItsExperienceTwiceAndSixToItsStar) {
    struct Case {
        const char* exp;
        int star;
        const char* gives;
    } cases[] = {
        {"0", 1, "16"},             // at least 5, twice, + 6
        {"1000", 3, "416"},         // 100 × 2 + 216
        {"0", 11, "362797066"},     // 6^11 still fits
        {"0", 12, "2147483657"},    // 6^12 no longer fits: held at the 32-bit maximum
        {"5000", 20, "2147484647"}, // 500 × 2 + the maximum
    };
    for (const auto& c : cases)
        EXPECT_EQ(KVSingleTrainItem::getTrainExp(Number(c.exp), c.star).ConvertNumberToString(), c.gives)
            << c.exp << " at star " << c.star;
}

// The price is knights × level × a rate that grows with the level: 5 at level 19, 60 at 20 and 30,
// 100 at 31, 160 at 50 and 240 at 51. So 6 × 51 × 240 = 73440.
TEST(GrowthCosts, TrainingPriceFollowsTheLevelBands) {
    struct Case {
        int listed, level;
        int64_t price;
    } cases[] = {{4, 19, 380}, {4, 20, 4800}, {1, 30, 1800}, {1, 31, 3100}, {2, 50, 16000}, {6, 51, 73440}, {0, 40, 0}};
    for (const auto& c : cases) EXPECT_EQ(KVTrainPanel::priceOf(c.listed, c.level), c.price) << c.level;
}

// The index is the star. Stars 0 and 5 lie outside the four priced steps and fall back to 20.
TEST(GrowthCosts, StarUpBadgesByStar) {
    const int want[] = {20, 20, 80, 150, 300, 20};
    for (int s = 0; s <= 5; ++s) EXPECT_EQ(KVStarUpPanel::badgesFor(s), want[s]) << s;
}

// Coins are 10 million for each star above 4. At star 219 that is 215 × 10 million, the first
// multiple past the 32-bit maximum.
TEST(GrowthCosts, PromotionNeedsFewerKnightsAndMoreCoinsAndNeverWraps) {
    struct Case {
        int star, knights;
        int64_t coins;
    } cases[] = {{4, 3, 0},           {5, 3, 10'000'000},   {6, 2, 20'000'000},         {15, 2, 110'000'000},
                 {16, 1, 120'000'000}, {219, 1, 2'150'000'000}, {500, 1, 4'960'000'000}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVPromote::reqPromoteKnightsNum(c.star), c.knights) << c.star;
        EXPECT_EQ(KVPromote::priceOf(c.star), c.coins) << c.star;
    }
}

// Badges are 200 + 101 × wakes, held at INT_MAX. Stones are 2000 + 100 × wakes + 50 × wakes²: for
// 2 wakes, 2000 + 200 + 200 = 2400. The last row exceeds 64 bits as well, so the sum has to be
// done in Number.
TEST(GrowthCosts, EachWakeCostsMoreAndLargeCountsDoNotOverflow) {
    struct Case {
        int wakes, badges;
        const char* elfStones;
    } cases[] = {{0, 200, "2000"},
                 {1, 301, "2150"},
                 {2, 402, "2400"},
                 {50'000, 5'050'200, "125005002000"},
                 {INT_MAX, INT_MAX, "230584300921369397150"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVWakePanel::badgesFor(c.wakes), c.badges) << c.wakes;
        EXPECT_EQ(KVWakePanel::elfStonesFor(c.wakes).ConvertNumberToString(), c.elfStones) << c.wakes;
    }
}
