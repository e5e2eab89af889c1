// Rewarded adverts: the reward reaches the handler of its type once, on a later frame of
// the main thread; a skipped or missing advert rewards nothing.
#include "battle/adverts/KVAdsController.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
using Reward = ZNConstants::AdsRewardType;

struct AdsTest : ::testing::Test {
    PlayWorld w;
    int refreshes = 0, hires = 0;
    KVAdsController& ads() { return KVAdsController::Instance(); }
    // Each type counts into its own number, so a reward sent to the wrong handler shows up.
    void SetUp() override {
        ads().setRewardHandler(Reward::KnightsRefresh, [this] { ++refreshes; });
        ads().setRewardHandler(Reward::AdsHire, [this] { ++hires; });
    }
    // First the advert service finishes its work, then two frames let the main thread hand out
    // what arrived.
    void settle() {
        w.fakes().adverts->waitIdle();
        w.frames(2);
    }
};

TEST_F(AdsTest, AWatchedAdvertRewardsItsOwnTypeOnceOnAFrame) {
    w.fakes().adverts->setReady(platform::AdKind::Rewarded);
    ASSERT_TRUE(ads().playRewardedAds(Reward::KnightsRefresh));
    // The service is already done here, yet the count must still be 0: only a frame may run the
    // handler.
    w.fakes().adverts->waitIdle();
    EXPECT_EQ(refreshes, 0) << "not on the service's thread";
    w.frames(2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(hires, 0);
    // Further frames would bring out a second reward if the first had stayed queued.
    settle();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AdsTest, SkippedOrUnreadyAdvertsRewardNothing) {
    w.fakes().adverts->setReady(platform::AdKind::Rewarded);
    // Failing the loads spares the advert that is already ready: the first call plays and pays,
    // and the second finds nothing loaded behind it.
    w.fakes().adverts->setLoadFails(true);
    ASSERT_TRUE(ads().playRewardedAds(Reward::KnightsRefresh));
    settle();
    ASSERT_EQ(refreshes, 1);
    EXPECT_FALSE(ads().playRewardedAds(Reward::KnightsRefresh)) << "the next one did not load";
    EXPECT_TRUE(w.logged("no rewarded advert ready"));
    w.fakes().adverts->setLoadFails(false);
    w.fakes().adverts->setSkipped(true);
    w.fakes().adverts->setReady(platform::AdKind::Rewarded);
    EXPECT_TRUE(ads().playRewardedAds(Reward::KnightsRefresh));
    settle();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AdsTest, ARewardWithoutItsScreenIsLogged) {
    // The advert still plays without a handler; its reward ends as a log line.
    ads().clearRewardHandler(Reward::AdsHire);
    w.fakes().adverts->setReady(platform::AdKind::Rewarded);
    ASSERT_TRUE(ads().playRewardedAds(Reward::AdsHire));
    settle();
    EXPECT_TRUE(w.logged("no screen takes the reward"));
}

}  // namespace
