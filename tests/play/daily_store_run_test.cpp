// The daily store from the town: a roll bought with gems, a potion bought from it, and
// after a restart the same goods with the potion marked sold.
#include "platform/engine/quit_signal.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// Two PlayWorld sessions run one after the other on the same TempDir, and the first is closed
// before the second opens. goods() takes a snapshot of the shelf, and the test compares snapshots
// from before the roll, after it and after the restart. openStore() pins the clock before the town
// loads, so both sessions open the store on the same date.
constexpr const char* kDailyStoreRunStore = "HomeCanvas/StorePanel/";
ZNDataManager& dailyStoreRunDm() { return ZNDataManager::Instance(); }

std::vector<std::pair<int, int>> goods() {
    std::vector<std::pair<int, int>> out;
    for (int s = 0; s < ZNConstants::storeItemsNum; ++s) out.emplace_back(dailyStoreRunDm().getGood(s)->goodType(), dailyStoreRunDm().getGood(s)->id());
    return out;
}

void openStore(PlayWorld& w) {
    w.engine().testClock()->setLocal({2026, 7, 1, 10, 0, 0});
    w.load("HomeScene");
    w.advance(1);
    w.tap("HomeCanvas/TabBar/StoreButton");
    w.advance(0.5f);
}
} // namespace

TEST(DailyStoreRun, AGemRollAPotionAndARestartKeepTheGoodsAndTheSoldMark) {
    TempDir dir;
    std::vector<std::pair<int, int>> rolled;
    {
        PlayWorld w(PlayWorld::Options{{}, dir.path(), {}});
        // ChangeGem gets a difference, not a balance: from 37 gems it would be passed -27, leaving
        // the 10 that the roll uses up.
        dailyStoreRunDm().ChangeGem(10 - dailyStoreRunDm().GetGem());
        dailyStoreRunDm().SetCoin(Number(100000000));
        openStore(w);
        const auto daily = goods();
        // Still the same day, so a new date cannot be what changes the goods.
        w.engine().testClock()->setLocal({2026, 7, 1, 10, 0, 7});
        w.tap(std::string(kDailyStoreRunStore) + "RefreshByGem");
        w.frames(1);
        EXPECT_EQ(dailyStoreRunDm().GetGem(), 0);
        rolled = goods();
        EXPECT_NE(rolled, daily);
        // The id comes from the rolled slot 4, the one tapped below as Good4, so no particular
        // potion is assumed.
        const int potion = rolled[4].second;
        const int before = dailyStoreRunDm().getPotionNum(potion);
        w.tap(std::string(kDailyStoreRunStore) + "Goods/Good4/Buy");
        w.frames(1);
        EXPECT_EQ(dailyStoreRunDm().getPotionNum(potion), before + 1);
        EXPECT_EQ(w.text(std::string(kDailyStoreRunStore) + "Goods/Good4/Buy/Price"), ZNGameManager::T("Sold"));
        platform::quitRun(w.engine());
        w.frames(5);
    }
    PlayWorld w(PlayWorld::Options{{}, dir.path(), {}});
    openStore(w);
    w.frames(2);
    EXPECT_EQ(goods(), rolled) << "the day's roll was bought already";
    EXPECT_EQ(w.text(std::string(kDailyStoreRunStore) + "Goods/Good4/Buy/Price"), ZNGameManager::T("Sold"));
    // The neighbouring slot shows that the restart did not mark the whole shelf as sold.
    EXPECT_NE(w.text(std::string(kDailyStoreRunStore) + "Goods/Good5/Buy/Price"), ZNGameManager::T("Sold"));
}
