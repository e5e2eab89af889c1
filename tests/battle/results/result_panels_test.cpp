// The result panels: the hut's materials, the adverts left today, the automatic replay
// and the revive offer's count-downs, the best level shown, and the replays.
#include "battle/results/BattleHooks.h"
#include "battle/results/KVBossGameSuccess.h"
#include "battle/results/KVGameRevive.h"
#include "battle/results/ZNGameFail.h"
#include "battle/results/ZNGameSuccess.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "shell/game/ZNGameManager.h"
#include "run_end_world.h"
#include "support/log_lines.h"

#include <utility>
#include <vector>

namespace {
using GameType = ZNConstants::GameType;

// The helpers work on the panels below the game canvas. Most tests start a run, lose it through
// gameFail and read what the panel of that mode then shows; the boss and hut panels are reached by
// their own layer names.
struct ResultPanels : RunEndWorld {
    ZNGameSuccess& panel(const char* layer = "GameFailLayer") {
        return panelAt<ZNGameSuccess>(std::string(layer) + "/ResultPanel");
    }
    // The buttons at those paths below the panel: each shown, inside the panel, its words
    // inside it on one line, and none over another.
    void expectClearButtons(const std::string& panelPath, const std::vector<std::string>& buttons) {
        platform::UiSystem& ui = platform::UiSystem::of(w.engine());
        // Rectangles are compared in screen space, because some buttons sit below another element,
        // such as a countdown text, and not directly below the panel.
        const platform::Rect panelRect = ui.screenRectOf(at(panelPath));
        std::vector<std::pair<std::string, platform::Rect>> placed;
        for (const std::string& name : buttons) {
            SCOPED_TRACE(panelPath + "/" + name);
            platform::Object& b = at(panelPath + "/" + name);
            // A failed ASSERT leaves this helper and not the calling test, so the remaining
            // buttons go unchecked while the test runs on.
            ASSERT_TRUE(b.activeInHierarchy());
            const platform::Rect r = ui.screenRectOf(b);
            EXPECT_TRUE(r.xMin >= panelRect.xMin && r.xMax <= panelRect.xMax && r.yMin >= panelRect.yMin &&
                        r.yMax <= panelRect.yMax)
                << "the button stands outside its panel";
            for (platform::Text* t : b.getComponentsInChildren<platform::Text>()) {
                // Empty and hidden texts take no room that a player could see, so their size is
                // not checked.
                if (t->text.empty() || !t->gameObject().activeInHierarchy()) continue;
                EXPECT_EQ(t->geometry().lineCount, 1) << t->text;
                // The width of the laid-out words is held against the text's own rectangle, with
                // half a unit allowed for rounding.
                EXPECT_LE(t->geometry().width, ui.rectOf(t->gameObject()).width() + 0.5f) << t->text;
            }
            // Two rectangles overlap when they cross on both axes. The comparisons are strict, so
            // buttons that merely touch pass. Testing against the ones already placed covers each
            // pair once.
            for (const auto& [other, o] : placed)
                EXPECT_FALSE(r.xMin < o.xMax && o.xMin < r.xMax && r.yMin < o.yMax && o.yMin < r.yMax)
                    << "over " << other;
            placed.emplace_back(name, r);
        }
    }
    int hutMaterials() {
        int n = 0;
        // Material 10001 has slot 0, so the ids 10068 to 10072 are the slots 67 to 71.
        for (int id = 10068; id <= 10072; ++id) n += gm().dropMaterials[size_t(id - 10001)];
        return n;
    }
};

TEST_F(ResultPanels, AHutRunGivesAMaterialForEveryTenLevelsPassed) {
    // The level on which the run was lost doesn't count as passed: at 31, thirty levels are passed
    // and give 3; at 10, nine give 0; at 11, ten give 1.
    for (auto [level, materials] : {std::pair{31, 3}, std::pair{10, 0}, std::pair{11, 1}}) {
        SCOPED_TRACE(level);
        start(GameType::Hut, level);
        gc().gameFail();
        EXPECT_EQ(hutMaterials(), materials);
        // The "no drops" note shows exactly when the run gave no material.
        EXPECT_EQ(at("GameFailHutLayer/ResultPanel/NoDrops").activeSelf(), materials == 0);
    }
}

TEST_F(ResultPanels, TheAdvertsLeftTodayShowOnEachPanelInItsOwnWay) {
    // The count of 3 belongs to today only together with this date; with an older date it would be
    // reset to 0.
    dm().settingData->set_lastDoubleCoinTime(ZNDataManager::getMyCurrTime().dayText());
    dm().settingData->set_doubleCoinTimes(3);
    start(GameType::Normal, 3);
    gc().gameFail();
    EXPECT_NE(text("GameFailLayer/ResultPanel/doubleCoinTimesText").find("7/10"), std::string::npos);
    start(GameType::DimensionBoss, 1);
    gc().gameFail();
    // The same count of 3 reads as 7/10 on the ordinary panel, which shows what is left, and as
    // 3/5 on the boss panel.
    EXPECT_NE(text("GameFailDimensionBossLayer/BossResultPanel/doubleCoinTimesText").find("3/5"), std::string::npos);

    // With ten used up, none is left for today and the button goes away.
    dm().settingData->set_doubleCoinTimes(10);
    start(GameType::Normal, 3);
    gc().gameFail();
    EXPECT_FALSE(at("GameFailLayer/ResultPanel/DoubleCoinBtn").activeSelf());
    dm().settingData->set_lastDoubleCoinTime("20200101");
    start(GameType::Normal, 3);
    gc().gameFail();
    EXPECT_EQ(dm().settingData->doubleCoinTimes(), 0) << "a new day starts the count again";
    EXPECT_TRUE(at("GameFailLayer/ResultPanel/DoubleCoinBtn").activeSelf());
}

TEST_F(ResultPanels, TheHintTypesInOverATenthOfASecond) {
    std::vector<std::string> hints;
    // Which hint appears is left open, so the shown text is compared with the whole list.
    for (int n = 1; n <= ZNGameSuccess::kHints; ++n) hints.push_back(ZNGameManager::T("FAIL_HINT_TEXT_" + std::to_string(n)));
    // With whole set, the text must equal a hint; otherwise it must be a shorter beginning of one.
    // An empty text would pass as a beginning too, which is why the test checks separately that it
    // is not empty.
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
    // Together with the first step this makes 0.15 s, past the tenth of a second that the typing
    // takes.
    w.advance(0.1f);
    EXPECT_TRUE(typed(text("GameFailLayer/ResultPanel/failHintText"), true));
}

TEST_F(ResultPanels, TheAdvertBonusPaysFiveTimesTheCoinsGained) {
    start(GameType::Normal, 3);
    // The coins come after start, so they count as gained in this run: goldNum is 120 and the
    // bonus 5 * 120 = 600, paid on top of the 120 already held.
    dm().AddCoin(Number(120));
    gc().gameFail();
    ZNGameSuccess& p = panel();
    EXPECT_EQ(p.goldNum, Number(120));
    const Number before = dm().GetCoin();
    LogLines log;
    p.doubleCoin();
    EXPECT_EQ(dm().GetCoin(), before + Number(600));
    // The button goes once it has paid, so the same result can't pay the bonus twice.
    EXPECT_FALSE(p.doubleCoinBtn->activeSelf());
    EXPECT_TRUE(w.shows("PopoutCoinRewardConfirmCon")) << "the bonus is announced";
    EXPECT_EQ(log.count("is missing"), 0);
}

TEST_F(ResultPanels, TheFirstResultEverExplainsItselfInItsAlert) {
    // The value 0 marks that no result was explained yet; gameFail then puts the alert over the
    // panel.
    dm().settingData->set_first_time_fail_game(0);
    start(GameType::Normal, 3);
    LogLines log;
    gc().gameFail();
    EXPECT_TRUE(w.shows("PopoutConfirmFail"));
    EXPECT_EQ(log.count("is missing"), 0);
    w.advance(0.5f);
    w.tap("PopoutConfirmFail/AlertWindow/OkayButton");
    w.advance(0.5f);
    EXPECT_FALSE(w.shown("PopoutConfirmFail")) << "its button dismisses it";
}

TEST_F(ResultPanels, AutomaticReplayCountsFiveToZeroAndStartsAFreshRun) {
    dm().settingData->set_isAutoHang(true);
    start(GameType::Normal, 1);
    dm().AddCoin(Number(500));
    gm().dropMaterials[3] = 2;
    // The level, the coins and the materials are moved away from their starting values, so that
    // the checks after the replay can tell a fresh run from one that went on.
    gm().currentLevel = 14;
    gc().gameFail();
    platform::Ref<ZNGameSuccess> p = &panel();
    std::vector<int> shown{p->secondsLeft()};
    float seconds = 0;
    // The loop ends when the replay clears isGameFinished; the limit of 6 s keeps it finite if the
    // replay never comes.
    while (gm().isGameFinished && seconds < 6) {
        // Only changes are recorded, so the list holds each number once, in the order shown.
        if (p->secondsLeft() != shown.back()) shown.push_back(p->secondsLeft());
        w.frames(1);
        seconds += 1.0f / 60;
    }
    EXPECT_NEAR(seconds, 5, 0.1) << "the replay comes at 5 s";
    // A closing 0 may or may not be seen before the new run starts, so the list is cut to its
    // first five entries. The minimum keeps a shorter list from being padded with zeros.
    shown.resize(std::min<size_t>(shown.size(), 5));
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1}));
    w.reach("GameScene", 8);
    EXPECT_EQ(gm().currentLevel, 1);
    // The new run starts counting from the coins held now, so its gain begins at 0.
    EXPECT_EQ(gm().gameStartGoldNum, dm().GetCoin());
    EXPECT_EQ(gm().dropMaterials[3], 0);
    EXPECT_FALSE(gm().isGameFinished);
}

TEST_F(ResultPanels, AutomaticReplayWaitsInSideModesAndWhileTheRatePromptIsDue) {
    dm().settingData->set_isAutoHang(true);
    start(GameType::Hut, 12);
    gc().gameFail();
    // Zero seconds left means that no countdown was started.
    EXPECT_EQ(panel("GameFailHutLayer").secondsLeft(), 0);
    start(GameType::Normal, 12);
    // The hook answers that a rating prompt is due. The run is otherwise an ordinary one in which
    // the countdown would start, so this answer alone holds it back.
    BattleHooks::of(w.engine()).checkRateState = [] { return true; };
    gc().gameFail();
    EXPECT_EQ(panel().secondsLeft(), 0);
    EXPECT_FALSE(at("GameFailLayer/ResultPanel/autoCloseText").activeSelf());
}

TEST_F(ResultPanels, TheBestLevelShownNeverPassesTheDimensionsReach) {
    dm().SetMaxPassLevel(450);
    // Dimension 0 reaches level 100 and dimension 2 reaches 300, both below the record of 450, so
    // the reach is shown. In dimension 9 the record is the smaller number and appears unchanged.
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
    // Level 7 with the tutorial flag set meets the conditions of the revive offer, so gameFail
    // opens that layer first and not the result.
    start(GameType::Normal, 7);
    gc().gameFail();
    auto& revive = panelAt<KVGameRevive>("GameReviveLayer");
    std::vector<int> shown{revive.secondsLeft()};
    float seconds = 0;
    while (!open("GameFailLayer") && seconds < 11) {
        if (revive.secondsLeft() != shown.back()) shown.push_back(revive.secondsLeft());
        w.frames(1);
        seconds += 1.0f / 60;
    }
    EXPECT_NEAR(seconds, 10, 0.1) << "the offer closes itself at 10 s";
    // The loop stops as soon as the lost-run panel opens, before it compares again, so the last
    // change to 0 has to be picked up here.
    if (revive.secondsLeft() != shown.back()) shown.push_back(revive.secondsLeft());
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(open("GameFailLayer"));
    // The close that has just run must not stay pending, or it could act again on a later offer.
    EXPECT_FALSE(revive.closePending());

    dm().settingData->set_isAutoHang(false);
    start(GameType::Normal, 7);
    gc().gameFail();
    // Twelve seconds are more than the ten after which the offer would have closed itself.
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
    // ZNGameFail and ZNGameSuccess sit on the same panel object. Here the replay is taken directly
    // from the former, without a gameFail before it, so the reset can't come from the result
    // panel's own path.
    panelAt<ZNGameFail>("GameFailLayer/ResultPanel").replayBtnTapped();
    w.reach("GameScene", 8);
    EXPECT_EQ(gm().currentLevel, 1);
    EXPECT_EQ(gm().gameStartGoldNum, dm().GetCoin());
    EXPECT_EQ(gm().dropMaterials[5], 0);
}

TEST_F(ResultPanels, ABeatenBossOpensTheNextDimensionAndChapter) {
    dm().playerData->set_unlockedChapter(7);
    dm().SetDimension(7);
    start(GameType::DimensionBoss, 1);
    bm().NextBattle();
    // The name belongs to chapter 7, the one just beaten, although the stored dimension is already
    // 8 by the time it is read.
    EXPECT_EQ(text("GameSuccessDimensionBossLayer/BossResultPanel/currChapterText"), ZNGameManager::T("C7BossName1"));
    EXPECT_EQ(dm().GetDimension(), 8);
    EXPECT_EQ(dm().getUnlockedChapter(), 8);
    EXPECT_TRUE(dm().playerData->showChapterEndDia());
    // The text names one more than the dimension now stored: 8 gives 9.
    EXPECT_NE(text("GameSuccessDimensionBossLayer/BossResultPanel/enableNextChapter").find("9"), std::string::npos);

    // The same fight is started again and lost, which must leave the dimension at 8 and the line
    // about the next chapter empty.
    start(GameType::DimensionBoss, 1);
    gc().gameFail();
    EXPECT_EQ(dm().GetDimension(), 8) << "a lost fight opens nothing";
    EXPECT_EQ(text("GameFailDimensionBossLayer/BossResultPanel/enableNextChapter"), "");
}

// The lost run's ways out, each once and labelled: revive by a video, try the level
// again, see the result; then home or a new run. The countdowns' stop buttons stand on
// the countdowns' lines and stop them.
TEST_F(ResultPanels, EachWayOutIsALabelledButtonOfItsOwn) {
    dm().settingData->set_tut_start_game(1);
    dm().settingData->set_isAutoHang(true);
    start(GameType::Normal, 7);
    gc().gameFail();
    w.advance(1);
    // The countdown's stop button is a child of the countdown text, but it has to lie inside the
    // panel and clear of the other buttons like the rest.
    expectClearButtons("GameReviveLayer/RevivePanel",
                       {"WatchAdsBtn", "ReloadBtn", "CloseBtn", "autoCloseText/CancelCloseBtn"});
    std::vector<std::string> labels;
    for (const char* b : {"WatchAdsBtn", "ReloadBtn", "CloseBtn"})
        labels.push_back(text(std::string("GameReviveLayer/RevivePanel/") + b + "/Text"));
    // Trying the level again and going to the result are different choices, so their words must
    // differ.
    EXPECT_NE(labels[1], labels[2]);
    EXPECT_NE(labels[1], ZNGameManager::T("Btn_Replay")) << "trying the level again is not a new run";
    w.tap("GameCanvas/GameReviveLayer/RevivePanel/autoCloseText/CancelCloseBtn");
    // One second had passed before the tap; with eleven more, a countdown still running would have
    // closed the offer at ten.
    w.advance(11);
    EXPECT_TRUE(open("GameReviveLayer")) << "the stopped countdown closes nothing";
    EXPECT_FALSE(at("GameReviveLayer/RevivePanel/autoCloseText").activeSelf());

    // With the countdown stopped, the offer is closed by hand. The result panel that follows has
    // its own countdown, with its own stop button.
    panelAt<KVGameRevive>("GameReviveLayer").closeBtnTapped();
    w.advance(1);
    ASSERT_TRUE(open("GameFailLayer"));
    expectClearButtons("GameFailLayer/ResultPanel",
                       {"DoubleCoinBtn", "HomeBtn", "RetryBtn", "AutoHangBtn", "autoCloseText/CancelReplayBtn"});
    // The tap helper throws when a control can't be reached, so the exception shows that the
    // result layer covers the buttons of the battle below.
    for (const char* hud : {"GameCanvas/BattleButtons/HomeBtn", "GameCanvas/BattleButtons/AutoBtn"})
        EXPECT_THROW(platform::ui::tap(w.engine(), hud), platform::UiTestError) << hud << " is reachable over the result";
    w.tap("GameCanvas/GameFailLayer/ResultPanel/autoCloseText/CancelReplayBtn");
    // The replay would come five seconds after the panel opened; one had passed before the tap, so
    // six more go beyond it.
    w.advance(6);
    EXPECT_TRUE(gm().isGameFinished) << "the stopped countdown replays nothing";
    EXPECT_FALSE(at("GameFailLayer/ResultPanel/autoCloseText").activeSelf());
}

// Coins beside the coin picture, no stand-in glyph; the levels passed under their label;
// the side-mode picture only in a side mode, never an empty picture.
TEST_F(ResultPanels, ThePanelShowsPicturesAndLabelsNotStandIns) {
    start(GameType::Normal, 4);
    dm().AddCoin(Number(288));
    gc().gameFail();
    EXPECT_EQ(text("GameFailLayer/ResultPanel/Coins/goldText"), "288");
    // The bonus line shows five times the gain before it is paid: 5 * 288 = 1440.
    EXPECT_EQ(text("GameFailLayer/ResultPanel/DoubleCoinBtn/Bonus/fiveGoldText"), "+1440");
    for (const char* icon : {"GameFailLayer/ResultPanel/Coins/CoinIcon", "GameFailLayer/ResultPanel/DoubleCoinBtn/Bonus/CoinIcon"})
        EXPECT_EQ(at(icon).getComponent<platform::Image>()->sprite, "Sprites/Currency/gold") << icon;
    // The run was lost on level 4, so three levels are passed.
    EXPECT_EQ(text("GameFailLayer/ResultPanel/currPassLvText"), "3");
    EXPECT_EQ(text("GameFailLayer/ResultPanel/currPassLvCaption"), ZNGameManager::T("ResultLevelsPassed"));
    EXPECT_FALSE(at("GameFailLayer/ResultPanel/HutBg").activeSelf()) << "an ordinary run has no side-mode picture";

    start(GameType::Hut, 12);
    gc().gameFail();
    platform::Object& hut = at("GameFailHutLayer/ResultPanel/HutBg");
    EXPECT_TRUE(hut.activeSelf());
    EXPECT_EQ(hut.getComponent<platform::Image>()->sprite, "Sprites/BattleUI/hut");
}

TEST_F(ResultPanels, HutReplayIsRefusedAfterThreeEntriesToday) {
    std::vector<std::string> entered;
    start(GameType::Hut, 12);
    // The test's hook takes note of the entry and starts no new game, so the same panel is still
    // there for the second tap.
    BattleHooks::of(w.engine()).enterHouseGame.bind([&](const std::string& tag) { entered.push_back(tag); });
    gc().gameFail();
    // With two entries today a third is allowed; at three the tap is refused.
    dm().settingData->set_EnterTimeHUT(2);
    panel("GameFailHutLayer").replayBtnTapped();
    dm().settingData->set_EnterTimeHUT(3);
    panel("GameFailHutLayer").replayBtnTapped();
    // One entry in the list means that the first tap went through and the second did not.
    EXPECT_EQ(entered, std::vector<std::string>{"HUT"});
    EXPECT_TRUE(w.shows("PopoutMessage")) << "the refusal says so";
}
}  // namespace
