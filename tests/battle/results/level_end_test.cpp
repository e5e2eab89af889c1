// What a won or lost level leads to: the best levels of each mode, the hundreds that end
// or continue a run, the chests of tenth levels, the revive offer, the ability offer's
// decision and the free coin.
#include "battle/adverts/KVAdsController.h"
#include "battle/results/BattleHooks.h"
#include "battle/results/KVGameRevive.h"
#include "battle/scene/KvTowerAbilityLayer.h"
#include "battle/units/ZNBattleUnit.h"
#include "data/AbilityData.h"
#include "platform/tween/tweens.h"
#include "run_end_world.h"

namespace {
using GameType = ZNConstants::GameType;

// There is no shared SetUp here: each test calls start with its own mode and level, and some do so
// several times to walk through a table of cases.
struct LevelEnd : RunEndWorld {
    // A tap on the free coin whose draw (0 to 99) falls in [from, to).
    void freeCoinTap(int from, int to) {
        auto& random = w.engine().random();
        // Seeds are tried until one gives a draw in the range, so from must be below to and the
        // range must overlap 0 to 99. With an empty range the loop would not end.
        for (uint32_t seed = 1;; ++seed) {
            random.InitState(seed);
            const int draw = random.Range(0, 100);
            if (draw < from || draw >= to) continue;
            // The trial draw has moved the generator on, so the seed is set again. The tap then
            // meets the same number as its own first draw.
            random.InitState(seed);
            return KVAdsController::Instance().freeCoinBtnTapped(&bm());
        }
    }
};

TEST_F(LevelEnd, AWonLevelKeepsTheRecordsAndEndsOrContinuesTheRun) {
    struct Case {
        const char* name;
        GameType type;
        // recordBefore is the best level stored ahead of the win, chapters goes to the unlocked
        // chapter, and passedBefore is the flag that the first 100 was already won.
        int level, recordBefore, dimension, chapters, passedBefore;
        bool ends;
        int recordAfter, levelAfter;
    };
    // Normal records move at tenth levels: a win at 37 leaves 37, a win at 40 stores 41. The run
    // ends at 100 in dimension 0 and at 300 in dimension 2, while dimension 1 passes 100 and
    // dimension 2 passes 200; dimension 5 already ends at 500. A first win at 100 ends too. Side
    // modes store the level won itself, so hut 100 stores 100 although the current level becomes
    // 101.
    const Case cases[] = {
        {"37 keeps 37", GameType::Normal, 37, 37, 0, 0, 1, false, 37, 38},
        {"40 sets 41", GameType::Normal, 40, 40, 0, 0, 1, false, 41, 41},
        {"first 100 ends", GameType::Normal, 100, 100, 0, 0, 0, true, 101, 101},
        {"later 100 without a dimension ends", GameType::Normal, 100, 100, 0, 0, 1, true, 101, 101},
        {"later 100 in a dimension goes on", GameType::Normal, 100, 100, 1, 0, 1, false, 101, 101},
        {"dimension 2: 200 goes on", GameType::Normal, 200, 200, 2, 0, 1, false, 201, 201},
        {"dimension 2: 300 ends", GameType::Normal, 300, 300, 2, 0, 1, true, 301, 301},
        {"dimension 5: 500 ends", GameType::Normal, 500, 500, 5, 0, 1, true, 501, 501},
        {"hut 99", GameType::Hut, 99, 50, 0, 0, 1, false, 99, 100},
        {"hut 100 ends", GameType::Hut, 100, 99, 0, 0, 1, true, 100, 101},
        {"tamer dungeon 100 ends", GameType::TmaerDungeon, 100, 99, 0, 0, 1, true, 100, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.type, c.level);
        dm().SetDimension(c.dimension);
        dm().playerData->set_unlockedChapter(c.chapters);
        dm().settingData->set_firstTimePass100(c.passedBefore);
        dm().SetMaxPassLevel(c.recordBefore);
        // The run and its records have to be in place by now, because this one call updates the
        // records, decides whether the run ends and moves the level on.
        bm().NextBattle();
        EXPECT_EQ(gm().isGameFinished, c.ends);
        EXPECT_EQ(dm().GetMaxPassLevel(), c.recordAfter);
        EXPECT_EQ(gm().currentLevel, c.levelAfter);
        if (c.type == GameType::Normal) {
            EXPECT_GE(dm().GetNewBestLevel(), c.level);
        }
        // The flag ends at 1 whether the case began with 0 or 1, so the first-win ending can
        // happen once.
        if (c.level == 100 && c.type == GameType::Normal) {
            EXPECT_EQ(dm().settingData->firstTimePass100(), 1);
        }
        // The hut and the tamer dungeon share one success layer.
        const char* layer = c.type == GameType::Normal ? "GameSuccessLayer" : "GameSuccessHutLayer";
        w.frames(2);
        EXPECT_EQ(open(layer), c.ends);
    }
}

TEST_F(LevelEnd, ADimensionBossWonEndsAtOnceAndCountsTheKill) {
    start(GameType::DimensionBoss, 1);
    bm().NextBattle();
    EXPECT_EQ(dm().playerData->killDimensionBoss(), 1);
    // Unlike in the other modes, the level does not move on: a boss fight has a single level.
    EXPECT_EQ(gm().currentLevel, 1);
    w.frames(2);
    EXPECT_TRUE(open("GameSuccessDimensionBossLayer"));
}

TEST_F(LevelEnd, ATenthLevelOpensTheChestsButTheTamerDungeonGoesOn) {
    start(GameType::Normal, 10);
    bm().BattleSuccess();
    // The battle is paused at once, while the layer itself comes a second later.
    EXPECT_TRUE(gm().isGamePaused);
    w.advance(0.5f);
    EXPECT_FALSE(open("GameBonusLayer"));
    w.advance(0.6f);
    EXPECT_TRUE(open("GameBonusLayer")) << "1 s after the win";
    // The level stays at 10 while the chests are open; winning alone does not advance it here.
    EXPECT_EQ(gm().currentLevel, 10);

    start(GameType::TmaerDungeon, 20);
    bm().BattleSuccess();
    w.advance(1.1f);
    EXPECT_FALSE(open("GameBonusLayer"));
    EXPECT_FALSE(gm().isGamePaused);
    // Without chests the win moves straight on from 20 to 21, and nothing is left paused.
    EXPECT_EQ(gm().currentLevel, 21);
}

TEST_F(LevelEnd, ALostChapterRunOffersOneReviveFromLevelSixOn) {
    struct Case {
        GameType type;
        int level, tutorial;
        bool canRevive;
        const char* layer;
    };
    // The second row meets the conditions for the offer. The first and the next two each change
    // one thing: level 5 instead of 6, the tutorial flag at 0, or canRevive false. The last two
    // are other modes, which have their own lost-run layers and no offer.
    for (const Case c : {Case{GameType::Normal, 5, 1, true, "GameFailLayer"},
                         Case{GameType::Normal, 6, 1, true, "GameReviveLayer"},
                         Case{GameType::Normal, 6, 0, true, "GameFailLayer"},
                         Case{GameType::Normal, 6, 1, false, "GameFailLayer"},
                         Case{GameType::Hut, 30, 1, true, "GameFailHutLayer"},
                         Case{GameType::DimensionBoss, 1, 1, true, "GameFailDimensionBossLayer"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.layer);
        start(c.type, c.level);
        dm().settingData->set_tut_start_game(c.tutorial);
        gm().canRevive = c.canRevive;
        bm().BattleFail();
        w.frames(2);
        EXPECT_TRUE(open(c.layer));
        EXPECT_TRUE(gm().isGameFinished);
        // The run is already finished, so this call must not add a revive offer on top of the
        // result. The row that expects the offer is left out of the check, as its layer is rightly
        // open.
        bm().BattleFail();  // a second death changes nothing
        if (std::string(c.layer) != "GameReviveLayer") {
            EXPECT_FALSE(open("GameReviveLayer"));
        }
    }
}

// After the advert, the team comes back into the same level and the offer's automatic
// close is withdrawn: the lost-run panel never opens over the resumed battle.
TEST_F(LevelEnd, ReviveBringsTheTeamBackAndWithdrawsTheAutomaticClose) {
    start(GameType::Normal, 8);
    w.advance(4.5f);
    dm().settingData->set_tut_start_game(1);
    // The automatic close is tied to automatic replay; with this setting off, no close would be
    // pending and the test would have nothing to withdraw.
    dm().settingData->set_isAutoHang(true);
    // The heroes are marked dead directly, and checkGameLose then finds the loss and leads to the
    // offer.
    for (auto& h : bm().remainingHeroUnits) h->isDead = true;
    ASSERT_TRUE(bm().checkGameLose());
    w.frames(2);
    ASSERT_TRUE(open("GameReviveLayer"));
    auto* revive = &panelAt<KVGameRevive>("GameReviveLayer");
    ASSERT_TRUE(revive->closePending());
    w.advance(2);
    revive->revivedByAds();
    EXPECT_FALSE(revive->closePending());
    // The revive is spent, so a later loss in this run goes to the lost-run panel.
    EXPECT_FALSE(gm().canRevive);
    EXPECT_EQ(dm().settingData->reviveTimes(), 1);
    // The offer would close at ten seconds and two have gone by, so twelve more reach well past
    // the moment when a forgotten close would strike.
    w.advance(12);
    EXPECT_FALSE(open("GameFailLayer"));
    EXPECT_FALSE(open("GameReviveLayer"));
    EXPECT_FALSE(gm().isGameFinished);
    EXPECT_FALSE(gm().isGamePaused);
    EXPECT_EQ(gm().currentLevel, 8);
    EXPECT_EQ(bm().remainingHeroUnits.size(), 3u);
    for (auto& h : bm().remainingHeroUnits) EXPECT_FALSE(h->isDead);
}

// The offer rules are fixed here rather than taken from the game's tables: certain odds, an offer
// at each tenth level and at most six abilities. The manager and the fixture share the same data
// object. Level 10, the unlock flag and kingdom level 5 together satisfy the rules, so a test can
// break one at a time.
struct AbilityOffer : RunEndWorld {
    void SetUp() override {
        start(GameType::Normal, 10);
        data = std::make_shared<AbilityData>();
        data->Odds = 100;
        data->IntervalLevel = 10;
        data->MaxAbilityNum = 6;
        data->StartLevel = 3;
        dm().AbilityData = data;
        dm().playerData->set_oldGodUnlock(1);
        dm().playerData->set_kingdomLv(5);
    }
    std::shared_ptr<AbilityData> data;
};

TEST_F(AbilityOffer, HeldLimitFollowsTheKingdomLevel) {
    // Kingdom level 5 allows the full MaxAbilityNum of 6, level 4 allows 3, and level 1, below the
    // StartLevel of 3, allows none.
    EXPECT_EQ(KvTowerAbilityLayer::GetAbilityNum(*data, 5), 6);
    EXPECT_EQ(KvTowerAbilityLayer::GetAbilityNum(*data, 4), 3);
    EXPECT_EQ(KvTowerAbilityLayer::GetAbilityNum(*data, 1), 0);
}

TEST_F(AbilityOffer, NoOfferWhereTheRulesSayNoAndNoneWhileTheLayerIsUnbuilt) {
    struct Case {
        const char* name;
        int oldGod, level;
        GameType type;
    };
    // The rows break one rule each. Level 100 is a multiple of the interval of 10, so there it is
    // the missing dimension that refuses the offer.
    for (const Case c : {Case{"locked", 0, 10, GameType::Normal}, Case{"side mode", 1, 10, GameType::Hut},
                         Case{"between intervals", 1, 15, GameType::Normal},
                         Case{"100 without a dimension", 1, 100, GameType::Normal}}) {
        SCOPED_TRACE(c.name);
        dm().playerData->set_oldGodUnlock(c.oldGod);
        gm().currentLevel = c.level;
        gm().gameType = c.type;
        bool opened = false;
        // The hook refers to a local of this loop turn. It is bound anew in each turn and unbound
        // after the loop, before the next CheckShow, so it can't be called once that local is
        // gone.
        BattleHooks::of(w.engine()).openAbilityLayer.bind([&] { opened = true; });
        EXPECT_FALSE(KvTowerAbilityLayer::CheckShow());
        EXPECT_FALSE(opened);
    }
    gm().gameType = GameType::Normal;
    gm().currentLevel = 20;
    dm().playerData->set_oldGodUnlock(1);
    BattleHooks::of(w.engine()).openAbilityLayer.unbind();
    EXPECT_FALSE(KvTowerAbilityLayer::CheckShow()) << "no layer yet: the road goes on";
    EXPECT_TRUE(w.logged("no offer"));
    // An offer without a layer must not pause the battle, since nothing would be there to resume
    // it.
    EXPECT_FALSE(gm().isGamePaused);

    bool opened = false;
    BattleHooks::of(w.engine()).openAbilityLayer.bind([&] { opened = true; });
    EXPECT_TRUE(KvTowerAbilityLayer::CheckShow()) << "a first offer with Odds 100 is certain";
    EXPECT_TRUE(opened);
    EXPECT_TRUE(gm().isGamePaused);
}

TEST_F(LevelEnd, ThreeFreeCoinTapsInTenOfferAnAdvertAndCancelResumes) {
    start(GameType::Normal, 1);
    // The coin is called up directly rather than after its waiting time.
    bm().showFreeCoin();
    // Draws 0 to 29 lead to the advert question, which pauses the battle and hides the coin.
    freeCoinTap(0, 30);
    EXPECT_TRUE(gm().isGamePaused);
    EXPECT_FALSE(at("FreeCoin/FreeCoinBtn").activeSelf());
    w.advance(0.6f);
    w.tap("PopoutFreeCoinConfirmCon/AlertWindow/CancelButton");
    w.advance(0.6f);
    EXPECT_FALSE(gm().isGamePaused);
    // A cancelled advert does not use up one of the run's five coins.
    EXPECT_EQ(gm().freeCoinGetTimes, 0);
}

TEST_F(LevelEnd, TheFreeCoinCrossesInRealTimeAndPaysFiveTimesAtMost) {
    start(GameType::Normal, 1);
    EXPECT_TRUE(bm().isInvoking("showFreeCoin")) << "the first coin waits for its two minutes";
    platform::Object& coin = at("FreeCoin/FreeCoinBtn");
    EXPECT_FALSE(coin.activeSelf());
    bm().showFreeCoin();
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_FLOAT_EQ(platform::localPositionOf(coin).x, 700);
    w.advance(15);  // half the crossing, whatever the battle speed
    // In 15 s the coin covers 700 units, on average about 47 a second, so the tolerance of 60 is a
    // little over one second of travel.
    EXPECT_NEAR(platform::localPositionOf(coin).x, 0, 60);
    const Number before = dm().GetCoin();
    freeCoinTap(30, 100);  // seven taps in ten: the coin simply flies to the counter
    w.advance(1.5f);
    EXPECT_EQ(gm().freeCoinGetTimes, 1);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_GE(dm().GetCoin(), before + dm().DynamicCoin() / 100);
    // The count is set to the limit directly instead of collecting five coins. Reaching it keeps
    // the coin hidden but does not stop the timer that calls showFreeCoin.
    gm().freeCoinGetTimes = 5;
    bm().showFreeCoin();
    EXPECT_FALSE(coin.activeSelf()) << "five taken: no more coins this run";
    EXPECT_TRUE(bm().isInvoking("showFreeCoin")) << "the next one is still scheduled";
}
}  // namespace
