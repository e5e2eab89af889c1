// The town's badge list: the novice packs' badge at position 11 shows the novice-pack
// button, which opens the store on the novice offer, and the top bar's badges carry their dots.
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "town/town_world.h"

#include <gtest/gtest.h>

TEST(TownBadges, TheNovicePackButtonFollowsItsBadgeAndTopBarDotsFollowTheRecords) {
    TownWorld t;
    t.player().set_newBestLevel(14);
    ZNHomeScene& home = t.enter();
    ASSERT_GT(home.redDots.size(), size_t(ZNHomeScene::kNoviceBadgeIndex));
    EXPECT_NE(dynamic_cast<KVRedDotNoviceGift*>(home.redDots[ZNHomeScene::kNoviceBadgeIndex].get()), nullptr);
    EXPECT_FALSE(t.world.shows("HomeCanvas/NoviceButton"));

    t.player().set_newBestLevel(15);
    home.refreshRedDots();
    EXPECT_TRUE(t.world.shows("HomeCanvas/NoviceButton"));
    t.world.tap("HomeCanvas/NoviceButton");
    t.world.advance(0.5f);
    EXPECT_TRUE(t.world.shows("HomeCanvas/InPurchaseStore/NoviceGift")) << "the store opens on the novice offer";
    ZNGameManager::Instance().inPurchaseStorePanelGP->closeBtnTapped();
    t.world.advance(0.5f);

    t.settings().set_feedback(false);
    t.world.frames(1);
    EXPECT_TRUE(t.world.shows("HomeCanvas/TopBar/SettingButton/RedDot")) << "the rate badge checks itself";
    t.settings().set_feedback(true);
    t.world.frames(1);
    EXPECT_FALSE(t.world.shows("HomeCanvas/TopBar/SettingButton/RedDot"));
}
