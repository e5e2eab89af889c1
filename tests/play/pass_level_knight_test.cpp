// A pass-level knight row claimed in the town puts its knight in the roster, where the
// knight list shows it.
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/hire/KVSummonBuild.h"
#include "knights/careers/KnightRewardItem.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

TEST(PassLevelKnight, AClaimedRowsKnightJoinsTheRoster) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    dm.playerData->heroesOwned->clear();
    dm.playerData->Set_heroesOwned();
    w.load("HomeScene");
    w.advance(1);
    dm.playerData->set_kingdomLv(4);
    dm.setMaxKnightHireNum(5);
    // The rows as the pass-level panel lays them out, in a list of the town's canvas.
    auto& list = platform::ui::list(w.object("HomeCanvas"), "PassLvRows", true, 10, {1100, 2200});
    buildKnightRewardRows(platform::ui::Node(list.gameObject()), nullptr);
    w.advance(0.5f);
    w.tap("HomeCanvas/PassLvRows/KnightReward1/ClaimButton");  // three stars at level 5
    w.advance(2);
    const auto& roster = owned::heroes(*dm.playerData);
    ASSERT_EQ(roster.size(), 1u);
    EXPECT_EQ(roster[0]->lv(), 3);
    EXPECT_EQ(w.text("HomeCanvas/PassLvRows/KnightReward1/ClaimButton"), ZNGameManager::T("Claimed"));
    w.tap("HomeCanvas/PassLvRows/KnightReward1/RareHeroInfoPanel/CloseButton");
    w.advance(0.5f);

    ASSERT_TRUE(KVKnightManagePanel::open(w.engine()));
    w.advance(1);
    EXPECT_TRUE(w.object("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0/KnightPanel").activeInHierarchy());
    EXPECT_EQ(w.text("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0/KnightPanel/Name"),
              ZNGameManager::T(roster[0]->name()));
}
