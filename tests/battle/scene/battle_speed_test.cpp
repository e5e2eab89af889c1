// The battle speeds and their unlocks, the advert-bought boost counted in real time,
// the offer page and the auto-battle button.
#include "battle/scene/ZNGameUIController.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "run_end_world.h"

namespace {

// No scene is loaded in SetUp, because the saved values have to be in place first. Each test that
// needs the scene calls enter(), which writes them and then starts the run.
struct BattleSpeed : RunEndWorld {
    void SetUp() override {
        dm().SetNewBestLevel(0);
        dm().SetDimension(0);
    }
    void enter(int bestLevel, int speed, float boost = 0, bool fastMode = false) {
        dm().SetNewBestLevel(bestLevel);
        dm().settingData->set_battleSpeed(speed);
        dm().settingData->set_isSpeed3ModeEnabled(fastMode);
        dm().playerData->set_speedBattleTime(boost);
        start();
        w.frames(1);
    }
    ZNGameUIController& ui() { return *gm().GameUiController; }
    // The saved speeds 0, 1 and 2 run the game at 1.5, 2 and 4 times.
    float scale() { return w.engine().time().timeScale(); }
};

TEST_F(BattleSpeed, BoostTextIsHoursMinutesAndSeconds) {
    EXPECT_EQ(ZNGameUIController::boostText(600), "00:10:00");
    EXPECT_EQ(ZNGameUIController::boostText(36000), "10:00:00");
    // 3725 s is 1 × 3600 + 2 × 60 + 5, and each part is padded to two digits.
    EXPECT_EQ(ZNGameUIController::boostText(3725), "01:02:05");
}

TEST_F(BattleSpeed, ALockedPlayerAsksForTheAdvertAndAfterItTogglesTwoSpeeds) {
    // Level 49 is one short of the unlock; the next test enters at 50 and gets the offer page
    // instead of the advert.
    enter(49, 0);
    w.fakes().adverts->setReady(platform::AdKind::Rewarded);
    ui().speedBtnTapped();
    // The tap alone changes nothing. The speed rises only after the advert has finished and a few
    // frames have passed.
    EXPECT_EQ(dm().settingData->battleSpeed(), 0);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    w.fakes().adverts->waitIdle();
    w.frames(3);
    EXPECT_EQ(dm().settingData->battleSpeed(), 1) << "the reward gives speed 1 to a locked player";
    EXPECT_FLOAT_EQ(scale(), 2);
    // Only hours and minutes are compared, since the boost is already running down and the seconds
    // depend on the time spent so far.
    EXPECT_EQ(text("BattleButtons/SpeedBtn/BoostText").substr(0, 5), "00:09");
    // With the boost running, taps go between 0 and 1 and ask for no second advert; speed 2 stays
    // out of reach.
    for (int expected : {0, 1, 0}) {
        ui().speedBtnTapped();
        EXPECT_EQ(dm().settingData->battleSpeed(), expected);
    }
}

TEST_F(BattleSpeed, AnUnlockedPlayerAtSpeedOneWithoutBoostGetsTheOfferPage) {
    dm().settingData->set_isAutoBattle(true);
    enter(50, 1);
    ui().speedBtnTapped();
    w.advance(0.5f);
    EXPECT_TRUE(gm().isGamePaused);
    // Opening the page pauses the game and switches auto battle off; closing it ends the pause and
    // leaves the speed as it was.
    EXPECT_FALSE(dm().settingData->isAutoBattle());
    EXPECT_TRUE(at("BattleButtons/AdsPage").activeSelf());
    EXPECT_EQ(dm().settingData->battleSpeed(), 1);
    ui().CloseVipPage();
    w.advance(1);
    EXPECT_FALSE(gm().isGamePaused);
    EXPECT_FALSE(at("BattleButtons/AdsPage").activeSelf());
}

TEST_F(BattleSpeed, ABoostRunningOutAtSpeedTwoFallsBackToSpeedOne) {
    enter(60, 2, 0.5f);
    EXPECT_FLOAT_EQ(scale(), 4);
    // The half second of boost is used up within this advance, and the speed drops one step, from
    // 2 to 1, not to the slowest.
    w.advance(1);
    EXPECT_EQ(dm().settingData->battleSpeed(), 1);
    EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(BattleSpeed, TheFastModeCyclesAllThreeSpeeds) {
    // Best level 1 and no boost would normally keep the higher speeds locked, so the fast mode
    // alone opens them. Three taps from 0 go through 1 and 2 and back to 0.
    enter(1, 0, 0, true);
    std::vector<float> scales{scale()};
    for (int i = 0; i < 3; ++i) {
        ui().speedBtnTapped();
        scales.push_back(scale());
    }
    EXPECT_EQ(scales, (std::vector<float>{1.5f, 2, 4, 1.5f}));
}

TEST_F(BattleSpeed, AutoBattleUnlocksAtLevelTwenty) {
    dm().settingData->set_isAutoBattle(false);
    enter(19, 0);
    auto look = [&] { return at("BattleButtons/AutoBtn/Img").getComponent<platform::Image>()->sprite; };
    EXPECT_EQ(look(), ui().spAutoBattleLocked) << "locked before it is tapped, with the speed button's badge";
    ui().autoBattleBtnTapped();
    EXPECT_FALSE(dm().settingData->isAutoBattle());
    EXPECT_TRUE(w.shows("PopoutMessage"));
    w.advance(1.8f);
    EXPECT_TRUE(w.shows("PopoutMessage")) << "the message stays long enough to read";
    dm().SetNewBestLevel(20); // passed in this run
    // The unlock has to show within one frame in the running scene, without loading it again.
    w.frames(1);
    EXPECT_EQ(look(), ui().spsAutoBattle[0]);
    ui().autoBattleBtnTapped();
    EXPECT_EQ(look(), ui().spsAutoBattle[1]);
    EXPECT_TRUE(dm().settingData->isAutoBattle());
    EXPECT_EQ(dm().settingData->autoBattleHint(), 1);
    gm().isUsingPotion = true;
    // An accepted tap would have switched auto battle off, so a value that stays true proves the
    // tap was ignored.
    ui().autoBattleBtnTapped();
    EXPECT_TRUE(dm().settingData->isAutoBattle()) << "ignored while a potion is chosen";
}

TEST_F(BattleSpeed, HomeLoadsTheTownAndArmsTheInterstitial) {
    enter(1, 0);
    ui().homeBtnTapped();
    w.reach("HomeScene", 10);
    EXPECT_TRUE(gm().isShowInteAds);
}
}  // namespace
