// What a rebirth starts again and what the keep tools bought in the elf store protect.
#include "rebirth_world.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <chrono>

namespace {
enum Keep { kCoin = 1, kKnights = 2, kJob = 4, kDeco = 8, kForge = 16, kAll = 31 };

struct Kingdom {
    std::string coins;
    std::string knightExp;
    int dispatchLimit, jobsLock, wall, forgeExp, forgeLock;
    bool operator==(const Kingdom&) const = default;
};

Kingdom kingdomOf(RebirthWorld& t) {
    auto& p = t.player();
    return {t.dm().GetCoin().ConvertNumberToString(),
            p.heroesOwned->front()->n_exp(),
            p.league()->maxDispatchNum(),
            t.settings().JobsLockState(),
            t.dm().getDecoWallLv(),
            p.forge()->forgeExp(),
            t.settings().ForgeLockState()};
}
} // namespace

TEST(RebirthReset, EachKeepToolAloneAndAllTogetherLeaveWhatTheyPromise) {
    for (int keep : {0, int(kCoin), int(kKnights), int(kJob), int(kDeco), int(kForge), int(kAll)}) {
        SCOPED_TRACE("keep " + std::to_string(keep));
        RebirthWorld t;
        t.rebirthDue(120, 1);
        t.settings().set_tut_hire(1); // past the first hire, whose coins come back with an empty purse
        auto& p = t.player();
        p.set_keepCoin(keep & kCoin);
        p.set_keepKnightsLv(keep & kKnights);
        p.set_keepJob(keep & kJob);
        p.set_keepDeco(keep & kDeco);
        p.set_keepForge(keep & kForge);
        t.dm().SetCoin(Number("7000000"));
        t.fiveStarKnight(true);
        p.league()->set_maxDispatchNum(3);
        t.settings().set_JobsLockState(1);
        t.dm().upgradeDecoWallLv();
        t.dm().upgradeDecoWallLv();
        t.dm().addForgeExp(500);
        t.settings().set_ForgeLockState(1);
        t.dm().ChangeGem(40);
        t.settings().set_GetElfStoneCompensation(1);
        const Kingdom was = kingdomOf(t);
        const int gems = t.dm().GetGem();
        const size_t knights = p.heroesOwned->size();
        const bool kept[] = {p.keepCoin(), p.keepKnightsLv(), p.keepJob(), p.keepDeco(), p.keepForge()};
        t.enter();
        // Ten seconds on: the hall's refresh time, reset by the rebirth, is stamped anew
        // by the congress badge of the town that follows; a kept stamp would stay older.
        t.world.engine().testClock()->advance(std::chrono::seconds(10));
        KVRelicPanel& panel = t.panel();
        panel.InitRelicPanel();
        const Number reward = panel.stoneNumAdd.StoneSumNum;
        panel.ClearData();

        const Kingdom now = kingdomOf(t);
        EXPECT_EQ(now.coins, keep & kCoin ? was.coins : "0");
        EXPECT_EQ(now.knightExp, keep & kKnights ? was.knightExp : "1");
        EXPECT_EQ(now.dispatchLimit, keep & kJob ? was.dispatchLimit : 0);
        EXPECT_EQ(now.jobsLock, keep & kJob ? 1 : 0);
        EXPECT_EQ(now.wall, keep & kDeco ? was.wall : 0);
        EXPECT_EQ(now.forgeExp, keep & kForge ? was.forgeExp : 0);
        EXPECT_EQ(now.forgeLock, keep & kForge ? 1 : 0);
        // Always: paid, moved on, due to refresh; gems and knights stay.
        EXPECT_EQ(t.dm().getElfStoneNum(), reward);
        EXPECT_EQ(t.dm().GetDimension(), 2);
        EXPECT_EQ(t.dm().GetMaxPassLevel(), 1);
        EXPECT_EQ(t.settings().missionRefreshTime(), "20260101120010");
        EXPECT_EQ(t.settings().goodsRefreshTime(), "19700101");
        EXPECT_EQ(t.settings().employersRefreshTime(), "19700101000000");
        EXPECT_EQ(t.dm().GetGem(), gems);
        // The live records are read afresh after the reset; the tools themselves stay.
        auto& after = t.player();
        EXPECT_EQ(after.heroesOwned->size(), knights);
        const bool still[] = {after.keepCoin(), after.keepKnightsLv(), after.keepJob(), after.keepDeco(),
                              after.keepForge()};
        EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(still)));
    }
}
