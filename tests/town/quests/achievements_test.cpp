// The achievement panel: the order of its cells, the cell states, the plain and the
// advert claims, and a claim that can only pay once.
#include "goals_world.h"

#include <gtest/gtest.h>

namespace {

void openAchievements(GoalsWorld& t) {
    t.world.tap("HomeCanvas/TopBar/AchieveButton");
    t.world.advance(0.5f);
}
std::vector<int> shownOrder(GoalsWorld& t) {
    std::vector<int> ids;
    for (auto& c : t.achievements().cells)
        if (auto* cell = c.get()) ids.push_back(cell->id);
    return ids;
}
std::vector<int> recordIds(GoalsWorld& t) {
    std::vector<int> ids;
    for (auto& a : owned::view(t.player().achievements)) ids.push_back(a->id());
    return ids;
}
std::string cellPath(int id, const char* part) {
    return std::string(GoalsWorld::kAchievements) + "List/Content/Achieve" + std::to_string(id) + "/" + part;
}
} // namespace

// Records 1101 (one login) and 1102 (three) finish with three logins; 1101 is received.
TEST(Achievements, FinishedCellsComeFirstInReverseAndReceivedOnesLast) {
    GoalsWorld t;
    t.dm().getAchievementData()->set_login(3);
    openAchievements(t);
    const std::vector<int> both = shownOrder(t);
    ASSERT_GE(both.size(), 3u);
    EXPECT_EQ(std::vector<int>(both.begin(), both.begin() + 3), (std::vector<int>{1102, 1101, 1103}));
    t.dm().setAchievementReceived(1101);
    t.achievements().initAchievePanel();
    t.world.frames(1);
    const std::vector<int> records = recordIds(t);
    ASSERT_GE(records.size(), 4u);
    const std::vector<int> order = shownOrder(t);
    ASSERT_EQ(order.size(), records.size());
    // 1102 finished and first; 1101 received and last.
    EXPECT_EQ(order.front(), 1102);
    EXPECT_EQ(order.back(), 1101);
    EXPECT_EQ(order[1], records[2]); // the unfinished keep their order
    EXPECT_EQ(t.world.text(cellPath(1102, "ProgressText")), "");
    EXPECT_EQ(t.world.text(cellPath(1103, "ProgressText")), T("Completeness") + ": 3/7");
    EXPECT_TRUE(t.shown(cellPath(1102, "ClaimButton/RedDot")));
    EXPECT_TRUE(t.shown(cellPath(1101, "ReceivedImg")));
    EXPECT_FALSE(t.shown(cellPath(1101, "ClaimButton")));
}

TEST(Achievements, ThePlainClaimPaysOnceAndMarksTheRecord) {
    GoalsWorld t;
    t.dm().getAchievementData()->set_login(1);
    t.setCoins(0);
    const int gems = t.dm().GetGem();
    openAchievements(t);
    t.world.tap(cellPath(1101, "ClaimButton"));
    EXPECT_TRUE(t.shown(std::string(GoalsWorld::kAchievements) + "RewardPanel"));
    EXPECT_EQ(t.world.text(std::string(GoalsWorld::kAchievements) + "RewardPanel/CoinText"), "500");
    t.world.tap(std::string(GoalsWorld::kAchievements) + "RewardPanel/NotUseButton");
    EXPECT_EQ(t.dm().GetCoin(), Number(500));
    EXPECT_EQ(t.dm().GetGem(), gems + 5);
    EXPECT_TRUE(owned::view(t.player().achievements).front()->isRewardReceived());
    EXPECT_TRUE(t.shown(cellPath(1101, "ReceivedImg")));
    EXPECT_FALSE(t.shown(std::string(GoalsWorld::kAchievements) + "RewardPanel"));

    // The same cell asked again (a late advert reward, a second tap) pays nothing more.
    t.achievements().currentAchieve.get()->GetRewards(1);
    t.achievements().adsRewarded();
    EXPECT_EQ(t.dm().GetCoin(), Number(500));

    // Reopened, it is listed last.
    t.achievements().closeBtnTapped();
    t.world.advance(1);
    openAchievements(t);
    EXPECT_EQ(shownOrder(t).back(), 1101);
}

TEST(Achievements, TheAdvertClaimPaysFiveTimesAndSaysSo) {
    GoalsWorld t;
    t.dm().getAchievementData()->set_login(1);
    openAchievements(t);
    KVSingleAchieve* cell = nullptr;
    for (auto& c : t.achievements().cells)
        if (c.get()->id == 1101) cell = c.get();
    ASSERT_TRUE(cell);
    cell->achieveBonusGoldNum = 1000;
    cell->achieveBonusGemNum = 10;
    t.achievements().currentAchieve = *cell;
    t.setCoins(0);
    const int gems = t.dm().GetGem();
    cell->GetRewards(5);
    EXPECT_EQ(t.dm().GetCoin(), Number(5000));
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    EXPECT_EQ(t.texts().back(), T("YouGetRewards") + " x5000 " + T("Coins") + ", x50 " + T("Diamonds"));
}

// The advert's reward arrives for the panel; with no claim open it pays nothing.
TEST(Achievements, AnAdvertRewardWithNoClaimOpenPaysNothing) {
    GoalsWorld t;
    t.dm().getAchievementData()->set_login(1);
    t.setCoins(0);
    openAchievements(t);
    t.achievements().adsRewarded();
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    EXPECT_FALSE(owned::view(t.player().achievements).front()->isRewardReceived());
}

TEST(Achievements, DoubleCoinDoublesTheCoinsOnly) {
    GoalsWorld t;
    t.doubleCoin();
    t.dm().getAchievementData()->set_login(1);
    openAchievements(t);
    EXPECT_EQ(t.world.text(cellPath(1101, "GoldText")), "1000");
    EXPECT_EQ(t.world.text(cellPath(1101, "GemText")), "5");
}

// The reward panel's advert button plays the advert; its reward pays the claim five times.
TEST(Achievements, TheAdvertButtonPaysTheClaimFiveTimes) {
    GoalsWorld t;
    t.dm().getAchievementData()->set_login(1);
    t.dm().changeAdsTicketsNum(-t.dm().getAdsTicketsNum());
    t.setCoins(0);
    openAchievements(t);
    t.world.tap(cellPath(1101, "ClaimButton"));
    t.world.tap(std::string(GoalsWorld::kAchievements) + "RewardPanel/AdsButton");
    t.world.advance(3);
    EXPECT_EQ(t.dm().GetCoin(), Number(2500));
    EXPECT_TRUE(owned::view(t.player().achievements).front()->isRewardReceived());
    EXPECT_FALSE(t.shown(std::string(GoalsWorld::kAchievements) + "RewardPanel"));
}
