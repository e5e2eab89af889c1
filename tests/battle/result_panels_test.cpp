// The result panels: the hut's materials, the adverts left today, the automatic replay
// and the revive offer's count-downs, the best level shown, and the replays.
#include "battle/BattleHooks.h"
#include "battle/KVBossGameSuccess.h"
#include "battle/KVGameRevive.h"
#include "battle/ZNGameFail.h"
#include "battle/ZNGameSuccess.h"
#include "platform/ui/text.h"
#include "shell/ZNGameManager.h"
#include "run_end_world.h"

namespace {
using GameType = ZNConstants::GameType;

// Reaches the result panels by layer name; the lost-run layers of the normal and hut modes both
// hold a ZNGameSuccess.
struct ResultPanels : RunEndWorld {
    ZNGameSuccess& panel(const char* layer = "GameFailLayer") {
        return panelAt<ZNGameSuccess>(std::string(layer) + "/ResultPanel");
    }
    int hutMaterials() {
        int n = 0;
        // Drop counts are stored by material id minus 10001, so these five hut materials sit at
        // indices 67 to 71.
        for (int id = 10068; id <= 10072; ++id) n += gm().dropMaterials[size_t(id - 10001)];
        return n;
    }
};

TEST_F(ResultPanels, AHutRunGivesAMaterialForEveryTenLevelsPassed) {
    // The level reached is not yet passed: at 31 thirty levels are behind, giving 3 materials; at
    // 10 only nine are, giving none; 11 is the first level that pays.
    for (auto [level, materials] : {std::pair{31, 3}, std::pair{10, 0}, std::pair{11, 1}}) {
        SCOPED_TRACE(level);
        start(GameType::Hut, level);
        gc().gameFail();
        EXPECT_EQ(hutMaterials(), materials);
        EXPECT_EQ(at("GameFailHutLayer/ResultPanel/NoDrops").activeSelf(), materials == 0);
    }
}

TEST_F(ResultPanels, TheAdvertsLeftTodayShowOnEachPanelInItsOwnWay) {
    // The stored day must be today, or opening the panel would clear the count set on the next
    // line.
    dm().settingData->set_lastDoubleCoinTime(ZNDataManager::getMyCurrTime().dayText());
    dm().settingData->set_doubleCoinTimes(3);
    start(GameType::Normal, 3);
    gc().gameFail();
    // With three adverts used, this panel shows what is left of ten, 10 - 3 = 7, while the boss
    // panel below shows the three used out of its five.
    EXPECT_NE(text("GameFailLayer/ResultPanel/doubleCoinTimesText").find("7/10"), std::string::npos);
    start(GameType::DimensionBoss, 1);
    gc().gameFail();
    EXPECT_NE(text("GameFailDimensionBossLayer/BossResultPanel/doubleCoinTimesText").find("3/5"), std::string::npos);

    dm().settingData->set_doubleCoinTimes(10);
    start(GameType::Normal, 3);
    gc().gameFail();
    // With all ten used the button is hidden.
    EXPECT_FALSE(at("GameFailLayer/ResultPanel/DoubleCoinBtn").activeSelf());
    // An older day makes the next panel reset the count to 0 and offer the button again.
    dm().settingData->set_lastDoubleCoinTime("20200101");
    start(GameType::Normal, 3);
    gc().gameFail();
    EXPECT_EQ(dm().settingData->doubleCoinTimes(), 0) << "a new day starts the count again";
    EXPECT_TRUE(at("GameFailLayer/ResultPanel/DoubleCoinBtn").activeSelf());
}

TEST_F(ResultPanels, TheHintTypesInOverATenthOfASecond) {
    // Which hint appears is not fixed, so the text is compared with every hint there is.
    std::vector<std::string> hints;
    for (int n = 1; n <= ZNGameSuccess::kHints; ++n) hints.push_back(ZNGameManager::T("FAIL_HINT_TEXT_" + std::to_string(n)));
    // With whole set the text must equal a hint; otherwise it must be a shorter beginning of one.
    // An empty text would count as such a beginning, hence the separate check that half of it is
    // not empty.
    auto typed = [&](const std::string& shown, bool whole) {
        for (const auto& h : hints)
            if (whole ? shown == h : (shown.size() < h.size() && h.compare(0, shown.size(), shown) == 0)) return true;
        return false;
    };
    start(GameType::Normal, 3);
    gc().gameFail();
    EXPECT_EQ(text("GameFailLayer/ResultPanel/failHintText"), "") << "nothing shown at once";
    w.advance(0.05f);
    const std::string half = text("GameFailLayer/ResultPanel/failHintText");
    EXPECT_FALSE(half.empty());
    EXPECT_TRUE(typed(half, false)) << half;
    // 0.15 s have passed in total, beyond the tenth of a second that the typing takes.
    w.advance(0.1f);
    EXPECT_TRUE(typed(text("GameFailLayer/ResultPanel/failHintText"), true));
}

TEST_F(ResultPanels, TheAdvertBonusPaysFiveTimesTheCoinsGained) {
    start(GameType::Normal, 3);
    // Coins added after the start count as gained in this run; those owned before do not.
    dm().AddCoin(Number(120));
    gc().gameFail();
    ZNGameSuccess& p = panel();
    EXPECT_EQ(p.goldNum, Number(120));
    // Taken after the panel has opened, so the 120 coins gained are already in it and the bonus
    // comes on top: 5 * 120 = 600. The button then disappears, so the bonus cannot be tapped
    // twice.
    const Number before = dm().GetCoin();
    p.doubleCoin();
    EXPECT_EQ(dm().GetCoin(), before + Number(600));
    EXPECT_FALSE(p.doubleCoinBtn->activeSelf());
}

// Leaves coins, a drop and a raised level behind on purpose, then checks that the replay clears
// the drop and the level and takes the present coins as its new starting point.
TEST_F(ResultPanels, AutomaticReplayCountsFiveToZeroAndStartsAFreshRun) {
    dm().settingData->set_isAutoHang(true);
    start(GameType::Normal, 1);
    dm().AddCoin(Number(500));
    gm().dropMaterials[3] = 2;
    gm().currentLevel = 14;
    gc().gameFail();
    // Held as a Ref because the replay loads the scene anew. The loop tests isGameFinished before
    // it touches the panel, so the panel is not read once the new run has begun.
    platform::Ref<ZNGameSuccess> p = &panel();
    std::vector<int> shown{p->secondsLeft()};
    float seconds = 0;
    // The 6 s limit ends the loop if the replay never comes; the check on the seconds then fails
    // instead of the test hanging.
    while (gm().isGameFinished && seconds < 6) {
        if (p->secondsLeft() != shown.back()) shown.push_back(p->secondsLeft());
        w.frames(1);
        seconds += 1.0f / 60;
    }
    EXPECT_NEAR(seconds, 5, 0.1) << "the replay comes at 5 s";
    // Whether 0 is still seen depends on the frame in which the replay starts, so just the first
    // five values are compared. The minimum keeps resize from padding a short list with zeros.
    shown.resize(std::min<size_t>(shown.size(), 5));
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1}));
    w.reach("GameScene", 8);
    EXPECT_EQ(gm().currentLevel, 1);
    // The 500 coins remain with the player, but the next result must not count them as gained
    // again.
    EXPECT_EQ(gm().gameStartGoldNum, dm().GetCoin());
    EXPECT_EQ(gm().dropMaterials[3], 0);
    EXPECT_FALSE(gm().isGameFinished);
}

// 0 seconds left means that no count-down is running. Automatic replay is switched on throughout,
// so each case shows a reason that overrides the setting.
TEST_F(ResultPanels, AutomaticReplayWaitsInSideModesAndWhileTheRatePromptIsDue) {
    dm().settingData->set_isAutoHang(true);
    start(GameType::Hut, 12);
    gc().gameFail();
    EXPECT_EQ(panel("GameFailHutLayer").secondsLeft(), 0);
    start(GameType::Normal, 12);
    // Replaces the hook's answer so that the prompt counts as due; without this the normal mode
    // would begin its count-down.
    BattleHooks::of(w.engine()).checkRateState = [] { return true; };
    gc().gameFail();
    EXPECT_EQ(panel().secondsLeft(), 0);
    EXPECT_FALSE(at("GameFailLayer/ResultPanel/autoCloseText").activeSelf());
}

TEST_F(ResultPanels, TheBestLevelShownNeverPassesTheDimensionsReach) {
    dm().SetMaxPassLevel(450);
    // Each dimension reaches a hundred levels further: (0 + 1) * 100 = 100 and (2 + 1) * 100 = 300
    // cut the stored 450. Dimension 9 would allow 1000, so there the stored level itself is shown.
    for (auto [dimension, shown] : {std::pair{0, 100}, std::pair{2, 300}, std::pair{9, 450}}) {
        dm().SetDimension(dimension);
        start(GameType::Normal, 3);
        gc().gameFail();
        EXPECT_EQ(text("GameFailLayer/ResultPanel/maxPassLvText"),
                  ZNGameManager::T("Max_Pass_Level") + std::to_string(shown));
    }
}

TEST_F(ResultPanels, TheReviveOfferCountsTenDownAndClosesIntoTheLostRunPanel) {
    dm().settingData->set_tut_start_game(1);
    dm().settingData->set_isAutoHang(true);
    start(GameType::Normal, 7);
    gc().gameFail();
    auto& revive = panelAt<KVGameRevive>("GameReviveLayer");
    std::vector<int> shown{revive.secondsLeft()};
    float seconds = 0;
    // The loop ends when the lost-run panel opens, or at 11 s if it never does.
    while (!open("GameFailLayer") && seconds < 11) {
        if (revive.secondsLeft() != shown.back()) shown.push_back(revive.secondsLeft());
        w.frames(1);
        seconds += 1.0f / 60;
    }
    EXPECT_NEAR(seconds, 10, 0.1) << "the offer closes itself at 10 s";
    // The step to 0 can fall in the very frame that ends the loop, after the check inside it, so
    // the value is looked at once more.
    if (revive.secondsLeft() != shown.back()) shown.push_back(revive.secondsLeft());
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(open("GameFailLayer"));
    // A close still waiting here could close the offer a second time.
    EXPECT_FALSE(revive.closePending());

    dm().settingData->set_isAutoHang(false);
    start(GameType::Normal, 7);
    gc().gameFail();
    // Two seconds more than the count-down needs, so an offer that ignored the setting would be
    // gone.
    w.advance(12);
    EXPECT_TRUE(open("GameReviveLayer")) << "without automatic replay the offer waits";
    EXPECT_FALSE(open("GameFailLayer"));
}

// The small lost-run panel starts the run again as the result panel does: the next
// result counts only the coins and drops of the new run.
TEST_F(ResultPanels, TheLostRunPanelsReplayForgetsTheLastRunsCoinsAndDrops) {
    start(GameType::Normal, 1);
    dm().AddCoin(Number(900));
    gm().dropMaterials[5] = 4;
    gm().currentLevel = 9;
    // The button's method is called without a lost fight before it, so the clearing has to be done
    // by the replay and cannot rely on the result panel having opened. ZNGameFail sits on the same
    // object as ZNGameSuccess.
    panelAt<ZNGameFail>("GameFailLayer/ResultPanel").replayBtnTapped();
    w.reach("GameScene", 8);
    EXPECT_EQ(gm().currentLevel, 1);
    EXPECT_EQ(gm().gameStartGoldNum, dm().GetCoin());
    EXPECT_EQ(gm().dropMaterials[5], 0);
}

// Winning raises both the dimension and the unlocked chapter from 7 to 8.
TEST_F(ResultPanels, ABeatenBossOpensTheNextDimensionAndChapter) {
    dm().playerData->set_unlockedChapter(7);
    dm().SetDimension(7);
    start(GameType::DimensionBoss, 1);
    bm().NextBattle();
    // The panel names the boss of chapter 7, although the dimension is 8 by the time the text is
    // read; the name must come from the fight just won.
    EXPECT_EQ(text("GameSuccessDimensionBossLayer/BossResultPanel/currChapterText"), ZNGameManager::T("C7BossName1"));
    EXPECT_EQ(dm().GetDimension(), 8);
    EXPECT_EQ(dm().getUnlockedChapter(), 8);
    EXPECT_TRUE(dm().playerData->showChapterEndDia());
    // The text counts one higher than the stored value, so 8 appears as 9.
    EXPECT_NE(text("GameSuccessDimensionBossLayer/BossResultPanel/enableNextChapter").find("9"), std::string::npos);

    start(GameType::DimensionBoss, 1);
    gc().gameFail();
    EXPECT_EQ(dm().GetDimension(), 8) << "a lost fight opens nothing";
    EXPECT_EQ(text("GameFailDimensionBossLayer/BossResultPanel/enableNextChapter"), "");
}

// The count of entries is set by hand, and the bound hook only notes the tag. With 2 entries the
// replay goes through, with 3 it is refused, so exactly one tag is recorded.
TEST_F(ResultPanels, HutReplayIsRefusedAfterThreeEntriesToday) {
    std::vector<std::string> entered;
    start(GameType::Hut, 12);
    // The recorder takes the place of entering the hut, so the panel is still there for the second
    // tap.
    BattleHooks::of(w.engine()).enterHouseGame.bind([&](const std::string& tag) { entered.push_back(tag); });
    gc().gameFail();
    dm().settingData->set_EnterTimeHUT(2);
    panel("GameFailHutLayer").replayBtnTapped();
    dm().settingData->set_EnterTimeHUT(3);
    panel("GameFailHutLayer").replayBtnTapped();
    EXPECT_EQ(entered, std::vector<std::string>{"HUT"});
    EXPECT_TRUE(w.shows("PopoutMessage")) << "the refusal says so";
}
}  // namespace
