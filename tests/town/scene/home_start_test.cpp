// The castle town's start sequence on a fresh and on a mid-game save, its one-time
// version checks and compensations, and the games-service sign-in.
#include "platform/services/fake_services.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "support/temp_dir.h"
#include "town_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using Strings = std::vector<std::string>;

TEST(TownStart, AFreshSaveRunsTheStartInOrderAndResetsTheDay) {
    TownWorld t;
    t.player().set_kingdomName("Avalon");
    ZNGameManager::Instance().gameType = ZNConstants::GameType::Hut;
    t.world.engine().time().setTimeScale(3);
    ZNHomeScene& home = t.enter();
    EXPECT_EQ(t.calls, (Strings{"checkWatchVideoBtn", "checkWatchVideoCoinBtn", "initRebornInfoPanel",
                                "checkUserSubscribeState", "initChargeGiftState", "initManaGiftPanel",
                                // the first frame's daily reset checks both buttons again
                                "checkWatchVideoBtn", "checkWatchVideoCoinBtn"}));
    EXPECT_EQ(t.world.text("HomeCanvas/Banner/NameText"), "Avalon");
    EXPECT_EQ(t.world.text("HomeCanvas/Banner/LevelText"), "LV.1");
    EXPECT_EQ(t.world.audio().music, "musicHomeScene");
    EXPECT_EQ(t.world.engine().time().timeScale(), 1);
    EXPECT_EQ(ZNGameManager::Instance().gameType, ZNConstants::GameType::Normal);
    EXPECT_EQ(t.logins(), 1);
    EXPECT_EQ(t.player().daliyTime(), "20260101");
    EXPECT_EQ(t.settings().lastLoginTime(), "20260101");
    EXPECT_FALSE(t.world.shows("PopoutConfirmCon")) << "no compensation before the decoration tutorial";
    EXPECT_FALSE(t.world.shows("HomeCanvas/SharePanel"));
    EXPECT_TRUE(KVAndroidBackController::Instance().loadingPanel == home.loadingPanel.get());
    EXPECT_EQ(t.world.text("HomeCanvas/Info/KnightsText"),
              "Knights " + std::to_string(t.dm().GetHeroOwned()->size()) + "/" + std::to_string(t.dm().getMaxKnightHireNum()));
}

// The offers of the start come one at a time: the compensation first, the day's sign-in
// once it is closed; the first-charge gift waits for a visit with nothing else to show.
TEST(TownStart, AMidGameSaveGetsItsSeatsThenTheCompensationThenTheSignInThenTheGift) {
    TownWorld t;
    auto& s = t.settings();
    s.set_tut_start_game(1);
    s.set_tut_deco(1);
    s.set_PlayerVersion(ZNHomeScene::kOlderVersionCode);
    t.player().set_SumMaxPassLevel(40);
    t.player().set_newBestLevel(10);
    t.enter(1);
    EXPECT_EQ(t.calls, (Strings{"checkWatchVideoBtn", "checkWatchVideoCoinBtn", "initRebornInfoPanel",
                                "checkUserSubscribeState", "initChargeGiftState", "initManaGiftPanel",
                                "checkWatchVideoBtn", "checkWatchVideoCoinBtn"}));
    EXPECT_EQ(s.PlayerVersion(), "20180913");
    EXPECT_EQ(*s.seatUnlocked, (GDEIntList{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(ZNGameManager::Instance().showPopoutHome);
    t.world.frames(2);
    ASSERT_TRUE(t.world.shows("PopoutConfirmCon"));
    EXPECT_EQ(t.world.text("PopoutConfirmCon/AlertWindow/MessageText"),
              "Thank you for playing the new version! Please accept 500 gems.");
    t.world.advance(2);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "signUpBtnTappped"), 0) << "not while the alert is up";
    t.world.tap("PopoutConfirmCon/AlertWindow/OkayButton");
    t.world.advance(1);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "signUpBtnTappped"), 1);
    EXPECT_FALSE(s.ChargeGiftFirstShow());
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "chargeGiftBtnTapped"), 0);
    t.enter(1);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "chargeGiftBtnTapped"), 1) << "the next, quiet visit";
    EXPECT_TRUE(s.ChargeGiftFirstShow());
}

TEST(TownStart, OnlyTheOlderOrNoVersionOpensTheSeats) {
    for (const char* version : {"", "20180912", "20180913", "20170101"}) {
        SCOPED_TRACE(version);
        TownWorld t;
        t.settings().set_tut_start_game(1);
        t.settings().set_PlayerVersion(version);
        const GDEIntList before = *t.settings().seatUnlocked;
        t.enter();
        const bool opens = std::string(version).empty() || std::string(version) == "20180912";
        EXPECT_EQ(*t.settings().seatUnlocked, opens ? GDEIntList(6, 1) : before);
        EXPECT_EQ(t.settings().PlayerVersion(), opens ? "20180913" : version);
    }
}

// Both compensations in the TORVEN edition, each with the fund tiers claimed; closing
// one without confirming brings it back at the next start.
TEST(TownStart, CompensationsPayTheFundTiersAndComeBackUntilConfirmed) {
    struct Case {
        bool fund;
        int gems;
    };
    for (Case c : {Case{true, 1500}, Case{false, 500}}) {
        SCOPED_TRACE(c.gems);
        TownWorld t("TORVEN");
        t.settings().set_tut_deco(1);
        t.settings().set_SignUpDone(1);
        t.settings().set_fondPurchaseState(c.fund);
        for (int tier : {1, 2, 5}) (*t.settings().fondGotState)[tier] = 1;
        EXPECT_EQ(ZNHomeScene::compensationGems(), c.gems);
        const int gems = t.dm().GetGem();
        t.enter();
        auto alerts = t.world.engine().findObjectsOfType<YWPopoutController>();
        ASSERT_EQ(alerts.size(), 1u) << "the TORVEN one first, alone";
        alerts[0]->CancelTapped();
        t.world.advance(1);
        ASSERT_EQ(t.world.engine().findObjectsOfType<YWPopoutController>().size(), 1u) << "then the one of every edition";
        t.world.tap("PopoutConfirmCon/AlertWindow/OkayButton");
        t.world.advance(1);
        EXPECT_EQ(t.dm().GetGem(), gems + c.gems);
        EXPECT_FALSE(t.settings().torvenNewVersion());
        EXPECT_TRUE(t.settings().allNewVersion());
        t.enter();
        t.world.advance(1);
        EXPECT_EQ(t.world.engine().findObjectsOfType<YWPopoutController>().size(), 1u);
    }
}

// The gems of a confirmed compensation are saved at once, and its flag with them: a game
// ended right after the confirm does not pay it again at the next start.
TEST(TownStart, AConfirmedCompensationIsSavedWithItsFlag) {
    TempDir copy;
    int gems = 0;
    {
        TownWorld t;
        t.settings().set_tut_deco(1);
        t.settings().set_SignUpDone(1);
        t.enter();
        ASSERT_TRUE(t.world.shows("PopoutConfirmCon/AlertWindow/OkayButton"));
        t.world.tap("PopoutConfirmCon/AlertWindow/OkayButton");
        t.world.frames(1);
        gems = t.dm().GetGem();
        // Killed now: the folder as it stands is all the next start has.
        std::filesystem::copy(t.world.dataDir(), copy.path(), std::filesystem::copy_options::recursive);
    }
    PlayWorld again(PlayWorld::Options{{}, copy.path(), {}});
    auto& dm = ZNDataManager::Instance();
    EXPECT_EQ(dm.GetGem(), gems);
    EXPECT_TRUE(dm.settingData->allNewVersion()) << "the compensation would be paid again";
}

TEST(TownStart, AFailedSignInIsNotTriedAgain) {
    TownWorld t;
    t.world.fakes().games->setSignInResult(false);
    t.enter();
    EXPECT_TRUE(t.settings().GPDontLogin());
    EXPECT_TRUE(t.world.logged("sign-in failed"));
}
