// A whole run to its end: an automatic team from level 1 through the chests of level 10
// to a lost level, and every way out: the revive offer closing into the result panel,
// then home or the run again from its start; the lost level again; a revive.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "platform/services/fake_services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class RunEnd : public ::testing::Test {
  protected:
    RunEnd() {
        ZNDataManager& dm = ZNDataManager::Instance();
        auto team = std::make_shared<std::vector<int>>();
        for (int id : {5, 100005, 200005, 300005, 400005, 500005}) {
            const int hash = dm.getKnightUniqHashcode("run/" + std::to_string(id));
            dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
            team->push_back(hash);
        }
        dm.playerData->heroesTeam = team;
        dm.playerData->Set_heroesTeam();
        dm.settingData->set_isAutoBattle(true);
        dm.settingData->set_isSpeed3ModeEnabled(true);  // the fast mode: battle speed 2 is free
        dm.settingData->set_battleSpeed(2);
        dm.settingData->set_tut_start_game(1);
        dm.settingData->set_first_time_fail_game(1);
        gm().gameType = ZNConstants::GameType::Normal;
        gm().currentLevel = gm().startLevel = 1;
        gm().gameStartGoldNum = dm.GetCoin();
        gm().dropMaterials.assign(108, 0);
        gm().DEBUG_GODLIKE = true;  // the knights stand until the test lets them fall
    }
    ~RunEnd() override { gm().DEBUG_GODLIKE = false; }
    static ZNGameManager& gm() { return ZNGameManager::Instance(); }
    ZNBattleManager& bm() { return *ZNGameController::Instance()->battleManager; }
    bool layerOpen(const platform::Ref<platform::Object> ZNGameController::*layer) {
        ZNGameController* gc = ZNGameController::Instance();
        return gc && (gc->*layer) && (gc->*layer)->activeSelf();
    }
    bool until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += 0.25f) {
            if (done()) return true;

            w.advance(0.25f);
        }
        return done();
    }
    // Plays from the first level through the chests of level 10 to a level lost at 11,
    // up to the revive offer.
    void playToTheReviveOffer(int firstLevel = 1) {
        gm().currentLevel = gm().startLevel = firstLevel;
        w.load("GameScene");
        ASSERT_TRUE(until([&] { return layerOpen(&ZNGameController::gameBonusLayer); }, 1500))
            << "the chests of level 10 never came; level " << gm().currentLevel;
        EXPECT_EQ(gm().currentLevel, 10);
        EXPECT_TRUE(gm().isGamePaused);
        const Number coins = ZNDataManager::Instance().GetCoin();
        ASSERT_TRUE(until([&] { return gm().currentLevel == 11; }, 30)) << "the chest never opened by itself";
        w.advance(0.5f);
        EXPECT_FALSE(layerOpen(&ZNGameController::gameBonusLayer));
        EXPECT_FALSE(gm().isGamePaused);
        EXPECT_GE(ZNDataManager::Instance().GetCoin(), coins);
        // Level 11 hits the whole team harder than it can take.
        gm().DEBUG_GODLIKE = false;
        ASSERT_TRUE(until([&] { return !bm().remainingEnermyUnits.empty() && !bm().remainingHeroUnits.empty(); }, 10));
        ZNBattleUnit* enemy = bm().remainingEnermyUnits.front().get();
        std::vector<ZNBattleUnit*> team;
        for (auto& h : bm().remainingHeroUnits) team.push_back(h.get());
        for (ZNBattleUnit* h : team) {
            ZNHpController& hp = *h->_hpController;
            hp.getDamaged(hp.MaxHp + hp.MaxHp, false, enemy, false);
        }
        ASSERT_TRUE(until([&] { return layerOpen(&ZNGameController::gameReviveLayer); }, 120))
            << "level 11 was never lost";
        EXPECT_EQ(gm().currentLevel, 11);
    }

    PlayWorld w;
};

TEST_F(RunEnd, AnAutomaticRunEndsOnTheResultPanelAndGoesHome) {
    playToTheReviveOffer();
    w.tap("GameCanvas/GameReviveLayer/RevivePanel/CloseBtn");
    ASSERT_TRUE(until([&] { return layerOpen(&ZNGameController::gameFailLayer); }, 3));
    w.advance(1);
    EXPECT_FALSE(layerOpen(&ZNGameController::gameReviveLayer));
    EXPECT_EQ(w.text("GameCanvas/GameFailLayer/ResultPanel/currPassLvText"), "10");
    EXPECT_EQ(ZNDataManager::Instance().GetMaxPassLevel(), 11) << "level 10 opened 11";
    EXPECT_FLOAT_EQ(w.engine().time().timeScale(), 1);
    w.tap("GameCanvas/GameFailLayer/ResultPanel/HomeBtn");
    w.reach("HomeScene", 12);
    EXPECT_TRUE(gm().isShowInteAds);
}

TEST_F(RunEnd, ReplayStartsAFreshRunFromTheFirstLevel) {
    playToTheReviveOffer(8);
    w.tap("GameCanvas/GameReviveLayer/RevivePanel/CloseBtn");
    ASSERT_TRUE(until([&] { return layerOpen(&ZNGameController::gameFailLayer); }, 3));
    w.advance(1);
    w.tap("GameCanvas/GameFailLayer/ResultPanel/RetryBtn");
    w.reach("GameScene", 12);
    EXPECT_EQ(gm().currentLevel, 8);
    EXPECT_EQ(gm().gameStartGoldNum, ZNDataManager::Instance().GetCoin());
    EXPECT_FALSE(gm().isGameFinished);
    EXPECT_TRUE(gm().canRevive) << "a new run has its revive again";
    w.advance(5);
    EXPECT_FALSE(bm().remainingEnermyUnits.empty()) << "the first level is being fought again";
}
// Trying the lost level again keeps the run: the same level, the run's coins and drops.
TEST_F(RunEnd, TryingTheLostLevelAgainKeepsTheRun) {
    playToTheReviveOffer(8);
    const Number startCoins = gm().gameStartGoldNum;
    w.tap("GameCanvas/GameReviveLayer/RevivePanel/ReloadBtn");
    // Through the loading screen to the level's start caption.
    ASSERT_TRUE(until([&] {
        return w.activeScene() == "GameScene" && w.shows("GameCanvas/LevelStartAnim/levelStarttext") &&
               w.text("GameCanvas/LevelStartAnim/levelStarttext") == "11" + ZNGameManager::T("F");
    }, 10)) << "level 11 never started again";
    EXPECT_FALSE(layerOpen(&ZNGameController::gameReviveLayer));
    EXPECT_EQ(gm().gameStartGoldNum, startCoins) << "the run goes on";
    EXPECT_FALSE(gm().isGameFinished);
}

// A ticket stands for the revive advert: the team is back in the lost level at once, and
// the offer's automatic close, withdrawn by the choice, never opens the result panel.
TEST_F(RunEnd, ATicketRevivesTheTeamInTheLostLevel) {
    ZNDataManager& dm = ZNDataManager::Instance();
    dm.settingData->set_isAutoHang(true);
    playToTheReviveOffer(8);
    dm.changeAdsTicketsNum(1 - dm.getAdsTicketsNum());
    w.fakes().adverts->setNotReady(platform::AdKind::Rewarded);
    w.tap("GameCanvas/GameReviveLayer/RevivePanel/WatchAdsBtn");
    w.advance(0.6f);
    w.tap("PopoutAds1/AlertWindow/ConfirmButton");
    ASSERT_TRUE(until([&] { return !layerOpen(&ZNGameController::gameReviveLayer); }, 3));
    EXPECT_EQ(dm.getAdsTicketsNum(), 0);
    EXPECT_EQ(dm.settingData->reviveTimes(), 1);
    EXPECT_FALSE(gm().canRevive);
    for (auto& h : bm().remainingHeroUnits) EXPECT_FALSE(h->isDead);
    gm().DEBUG_GODLIKE = true;
    w.advance(12);
    EXPECT_FALSE(layerOpen(&ZNGameController::gameFailLayer));
    EXPECT_FALSE(gm().isGameFinished);
    EXPECT_GE(gm().currentLevel, 11) << "the run goes on from the lost level";
}
}  // namespace
