// From the town to a battle: the start button opens the level select, the first block
// starts a normal run through the loading scene with the run's starting values set.
#include "foundations/Number.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

TEST(LevelSelectRun, TheFirstBlockStartsANormalRunFromTheTown) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    const int hash = dm.getKnightUniqHashcode("run/5");
    dm.setHeroOwned(5, 1, Number(0), hash, "knight", Number(0), 0);
    dm.SetHeroTeam(0, hash);
    dm.SetCoin(Number(12345));
    dm.SetMaxPassLevel(1);
    auto& gm = ZNGameManager::Instance();
    gm.dropMaterials.assign(3, 9);
    gm.freeCoinGetTimes = 4;
    gm.isGameFinished = true;
    w.load("HomeScene");
    w.advance(1);
    w.tap("HomeCanvas/StartButton");
    w.advance(0.5f);
    EXPECT_EQ(w.text("HomeCanvas/LevelSelect/List/Content/Level9/Text"), "1-10F");
    w.tap("HomeCanvas/LevelSelect/List/Content/Level9");
    EXPECT_EQ(gm.gameType, ZNConstants::GameType::Normal);
    EXPECT_EQ(gm.startLevel, 1);
    EXPECT_EQ(gm.currentLevel, 1);
    EXPECT_EQ(gm.lastMaxPassLevel, dm.GetMaxPassLevel());
    EXPECT_EQ(gm.dropMaterials, std::vector<int>(108, 0));
    EXPECT_EQ(gm.freeCoinGetTimes, 0);
    EXPECT_FALSE(gm.isGameFinished);
    EXPECT_EQ(gm.gameStartGoldNum, Number(12345));
    EXPECT_TRUE(YWLoadingSceneController::isTransitingScene());
    bool loadingShown = false;
    for (int i = 0; i < 12 * 60 && w.activeScene() != "GameScene"; ++i) {
        loadingShown = loadingShown || w.shows("YWLoadScene/MainUI");
        w.frames(1);
    }
    EXPECT_TRUE(loadingShown) << "through the loading screen";
    w.reach("GameScene");
    EXPECT_EQ(gm.startLevel, 1);
}

// A new player's first run: nothing passed yet, a knight owned but not seated. The level
// select's team button opens the seats, the automatic team seats the knight, and the
// first block starts.
TEST(LevelSelectRun, ANewPlayerSeatsATeamFromTheLevelSelectAndStartsTheFirstBlock) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    ASSERT_EQ(dm.GetMaxPassLevel(), 1) << "the first block is open on a fresh save";
    const int hash = dm.getKnightUniqHashcode("new/1");
    dm.setHeroOwned(1, 1, Number(0), hash, "knight", Number(0), 0);
    w.load("HomeScene");
    w.advance(1);
    w.tap("HomeCanvas/StartButton");
    w.advance(0.5f);
    w.tap("HomeCanvas/LevelSelect/List/Content/Level9");
    EXPECT_FALSE(YWLoadingSceneController::isTransitingScene()) << "no team yet";
    w.tap("HomeCanvas/LevelSelect/Seats");
    w.advance(0.5f);
    ASSERT_TRUE(w.shows("HomeCanvas/HeroSelect"));
    w.tap("HomeCanvas/HeroSelect/AutoButton");
    EXPECT_FALSE(dm.checkIFHeroTeamEmpty());
    w.tap("HomeCanvas/HeroSelect/CloseButton");
    w.advance(0.5f);
    w.tap("HomeCanvas/LevelSelect/List/Content/Level9");
    EXPECT_TRUE(YWLoadingSceneController::isTransitingScene());
    w.reach("GameScene");
}
