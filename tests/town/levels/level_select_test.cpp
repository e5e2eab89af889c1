// The level select: which chapter it opens on, which blocks are open and marked, the
// rebirth hint past the dimension, the refusals of a locked block and an empty team,
// the great-chapter cards and their hints, and the flat chapter list.
#include "foundations/Utility.h"
#include "level_select_world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "town/levels/KVChapterSelect.h"
#include "town/levels/KVSingleInfiniteChapter.h"
#include "town/levels/ZNLevelSelect.h"

#include <gtest/gtest.h>

namespace {
using W = LevelSelectWorld;
using G = ZNGameManager;

// {0} is filled before {1}. With b left out, a {1} in the term is replaced by nothing, so terms
// with one placeholder can use the same helper.
std::string fmt(const std::string& term, const std::string& a, const std::string& b = {}) {
    return Utility::ReplaceAll(Utility::ReplaceAll(G::T(term), "{0}", a), "{1}", b);
}
std::string sprite(W& t, const std::string& path) { return t.world.object(path).getComponent<platform::Image>()->sprite; }
float scrollbar(W& t) { return t.world.object(std::string(W::kSelect) + "Scrollbar").getComponent<platform::Slider>()->value(); }
// The lookup goes through at(), which also finds hidden objects, so a hidden one answers false
// while a wrong path throws.
bool active(W& t, const std::string& path) { return t.at(path).activeInHierarchy(); }
} // namespace

// The opening chapter is the passed level / 100, held to the last chapter of the unlocked great
// chapters. 257 opens chapter 2 (201-300F); 3000 would be chapter 30, but with one great chapter
// unlocked the last is 5 * 2 - 1 = 9.
TEST(LevelSelect, OpensOnTheChapterOfTheMaximumPassedLevel) {
    struct Case {
        int p, d, u;
        int chapter;
        int firstOpen; // top-most open item
        int current;   // item marked current, -1 none
        float bar;
        bool ride;
    };
    // For 257 the block 251-260 is item 4, since 200 + 10 * (9 - 4) + 1 = 251, and the bar stands
    // at 57 / 100. For 3000 the whole of chapter 9 lies behind the player, so every block is open,
    // none is current and the bar is at the top.
    for (const Case& c : {Case{1, 0, 0, 0, 9, 9, 0.01f, false}, Case{257, 2, 0, 2, 4, 4, 0.57f, false},
                          Case{3000, 10, 1, 9, 0, -1, 1.0f, true}}) {
        SCOPED_TRACE(c.p);
        W t;
        t.kingdom(c.p, c.d, c.u);
        t.enter();
        t.openLevelSelect();
        EXPECT_EQ(t.world.text(std::string(W::kSelect) + "ChapterText"),
                  std::to_string(100 * c.chapter + 1) + "-" + std::to_string(100 * c.chapter + 100) + "F");
        // Five chapters make a great chapter and titles count from 1: chapter 9 gives 9 / 5 + 1 =
        // 2.
        EXPECT_EQ(t.world.text(std::string(W::kSelect) + "Title"), fmt("NewChapterNum", std::to_string(c.chapter / 5 + 1)));
        for (int i = 0; i < 10; ++i) {
            // Items run from the top down while levels run from the bottom up: in chapter 0, item
            // 0 starts at 91 and item 9 at 1.
            const int start = 100 * c.chapter + 10 * (9 - i) + 1;
            EXPECT_EQ(t.world.text(t.item(i) + "/Text"), std::to_string(start) + "-" + std::to_string(start + 9) + "F");
            const bool open = i >= c.firstOpen;
            EXPECT_EQ(active(t, t.item(i) + "/Lock"), !open) << i;
            const char* look = !open ? "block_locked" : i == c.current ? "block_current" : "block_open";
            EXPECT_EQ(sprite(t, t.item(i) + "/Bg"), std::string("Sprites/LevelSelect/") + look) << i;
        }
        EXPECT_NEAR(scrollbar(t), c.bar, 1e-5f);
        EXPECT_EQ(active(t, std::string(W::kSelect) + "RideButton"), c.ride);
    }
}

TEST(LevelSelect, AChapterPastTheDimensionShowsTheRebirthHintUntilAnEarlierOneIsChosen) {
    W t;
    // Level 100 leads to chapter 100 / 100 = 1, one past dimension 0, so the hint takes the place
    // of the list.
    t.kingdom(100, 0, 0);
    t.enter();
    t.openLevelSelect();
    EXPECT_EQ(t.world.text(std::string(W::kSelect) + "HintText"), fmt("RebornHintText", "1"));
    EXPECT_FALSE(active(t, std::string(W::kSelect) + "List/Content"));

    t.world.object(W::kSelect).getComponent<ZNLevelSelect>()->levelBtnTapped(0);
    t.world.advance(0.1f);
    EXPECT_EQ(t.world.text(std::string(W::kSelect) + "HintText"), "");
    // In chapter 0 all 100 levels are passed, so nothing is locked. The top block still counts as
    // current here, unlike the 3000 case above, where the passed level lies far beyond the chapter
    // and no block is marked.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(active(t, t.item(i) + "/Lock")) << i;
    EXPECT_EQ(sprite(t, t.item(0) + "/Bg"), "Sprites/LevelSelect/block_current");
    EXPECT_FLOAT_EQ(scrollbar(t), 1.0f) << "the top: block 91-100";
}

TEST(LevelSelect, ALockedBlockOrAnEmptyTeamIsRefusedAndChangesNothing) {
    W t;
    t.kingdom(1, 0, 0);
    t.enter();
    t.openLevelSelect();
    auto& gm = G::Instance();
    // 77 is the first level of no block, so a refused tap that still wrote a start level would
    // show in the checks at the end.
    gm.startLevel = gm.currentLevel = 77;
    t.world.tap(t.item(8)); // 11-20F, locked
    EXPECT_TRUE(t.said(G::T("PassLevelFirst")));
    t.settle();
    // The lock is tested on a block that cannot open, the team on one that can, so each refusal
    // has a single possible cause.
    t.world.tap(t.item(9)); // 1-10F, open, but nobody seated
    EXPECT_TRUE(t.said(G::T("Select1Knight")));
    t.world.advance(1);
    EXPECT_EQ(t.world.activeScene(), "HomeScene");
    EXPECT_EQ(gm.startLevel, 77);
    EXPECT_EQ(gm.currentLevel, 77);
}

// The town's main-target bar stands near the top of the screen, where the furthest blocks
// of the open list lie: the open panel lies over the bar.
TEST(LevelSelect, TheTopBlockTakesATapWhileTheMainTargetBarIsShown) {
    W t;
    t.kingdom(95, 0, 0);
    // An empty team would be refused before any level starts, which would hide whether the tap
    // reached the block.
    t.seatOneKnight();
    t.settings().set_tut_deco(1); // the bar shows from the end of the building lesson
    t.settings().set_allNewVersion(true); // the update notes, seen on the first visit
    t.settings().set_torvenNewVersion(true);
    t.enter();
    t.world.advance(1);
    // Without the bar on show the tap below would prove nothing about which of the two takes it.
    ASSERT_TRUE(t.world.shows("HomeCanvas/MainTarget/Bar"));
    t.openLevelSelect();
    EXPECT_EQ(t.world.text(t.item(0) + "/Text"), "91-100F");
    t.world.tap(t.item(0));
    // A run starts at the first level of the chosen block, 91, not at the passed level 95.
    EXPECT_EQ(G::Instance().startLevel, 91);
}

TEST(LevelSelect, CardsOpenTheirChaptersByDimensionAndUnlockedGreatChapters) {
    using S = KVSingleInfiniteChapter::ButtonState;
    // u 0, d 7: great chapter 0 wholly open (the current chapter 0 marked), 1 wholly closed.
    for (int i = 0; i < 5; ++i) {
        // The arguments are great chapter, button, passed level, dimension and unlocked great
        // chapters. Great chapter 1 holds chapters 5 to 9; dimension 7 would reach 5, 6 and 7, yet
        // all five stay closed because the great chapter itself is not unlocked.
        EXPECT_EQ(KVSingleInfiniteChapter::buttonState(0, i, 1, 7, 0), i == 0 ? S::Current : S::Open);
        EXPECT_EQ(KVSingleInfiniteChapter::buttonState(1, i, 1, 7, 0), S::Closed);
    }
    // Button 2 of great chapter 1 is chapter 5 + 2 = 7, within dimension 10 and below the current
    // chapter 9.
    EXPECT_EQ(KVSingleInfiniteChapter::buttonState(1, 2, 3000, 10, 1), S::Open);
    EXPECT_EQ(KVSingleInfiniteChapter::buttonState(1, 4, 3000, 10, 1), S::Current) << "min(30, 9) = 9";
    EXPECT_EQ(KVSingleInfiniteChapter::buttonState(0, 3, 1, 2, 0), S::Closed) << "past the dimension";

    W t;
    t.kingdom(1, 7, 0);
    t.enter();
    t.openLevelSelect();
    t.world.tap(std::string(W::kSelect) + "ChapterButton");
    t.world.advance(1);
    EXPECT_EQ(t.world.text(t.card(1) + "/Title"), fmt("NewChapterNum", "2"));
    EXPECT_EQ(sprite(t, t.card(0) + "/Btn0"), "Sprites/LevelSelect/chapter_current");
    EXPECT_EQ(sprite(t, t.card(1) + "/Btn0/Num"), "Sprites/LevelSelect/num1_gray");
    auto* card1 = t.world.object(t.card(1)).getComponent<KVSingleInfiniteChapter>();
    for (int i = 0; i < 5; ++i) {
        // The handler is called directly for each button. Each hint carries its own chapter
        // number, 5 to 9, so a message left from an earlier button cannot satisfy a later check.
        card1->chapterSelectBtnTapped(i);
        EXPECT_TRUE(t.said(fmt("NewChapterHint2", "1", std::to_string(5 + i)))) << i;
    }
    // An open button chooses its chapter: the list follows and the chooser leaves.
    t.world.object(t.card(0)).getComponent<KVSingleInfiniteChapter>()->chapterSelectBtnTapped(3);
    t.world.advance(1);
    EXPECT_EQ(t.world.text(std::string(W::kSelect) + "ChapterText"), "301-400F");
    EXPECT_FALSE(active(t, "HomeCanvas/ChapterSelect"));
}

// Two hints tell the two refusals apart. Here the great chapter is unlocked but chapter 4 is past
// dimension 2, which gives NewChapterHint1 with the chapter alone; a locked great chapter gives
// NewChapterHint2 with two numbers.
TEST(LevelSelect, AClosedButtonOfTheFirstGreatChapterNamesItsChapter) {
    W t;
    t.kingdom(1, 2, 0);
    t.enter();
    t.openLevelSelect();
    t.world.tap(std::string(W::kSelect) + "ChapterButton");
    t.world.advance(1);
    t.world.object(t.card(0)).getComponent<KVSingleInfiniteChapter>()->chapterSelectBtnTapped(4);
    EXPECT_TRUE(t.said(fmt("NewChapterHint1", "4")));
}

TEST(LevelSelect, GreatChapterNamesAndBlockStarts) {
    PlayWorld world;
    const std::string title1 = G::T("NewChapterTitle1"), title2 = G::T("NewChapterTitle2");
    // Seven titles repeat. Indexes 0 to 6 use them bare; later rounds put a prefix in front: 8 is
    // round 1, title 2, and 34 = 4 * 7 + 6 is round 4, title 7. From round 5 on one numbered
    // prefix serves, with round - 3 as its number: 35 gives 2 and 42 gives 3.
    EXPECT_EQ(KVSingleInfiniteChapter::getChapterNameByIndex(0), title1);
    EXPECT_EQ(KVSingleInfiniteChapter::getChapterNameByIndex(6), G::T("NewChapterTitle7"));
    EXPECT_EQ(KVSingleInfiniteChapter::getChapterNameByIndex(8), G::T("C7Sub1") + " " + title2);
    EXPECT_EQ(KVSingleInfiniteChapter::getChapterNameByIndex(34), G::T("C7Sub4") + " " + G::T("NewChapterTitle7"));
    EXPECT_EQ(KVSingleInfiniteChapter::getChapterNameByIndex(35), fmt("C7Sub5", "2") + " " + title1);
    EXPECT_EQ(KVSingleInfiniteChapter::getChapterNameByIndex(42), fmt("C7Sub5", "3") + " " + title1);
    EXPECT_NE(G::T("C7Sub5"), "C7Sub5") << "translated";

    // The start is lv / 10 * 10 + 1 in whole numbers, so a passed level of 10 already belongs to
    // the block that begins at 11.
    const std::pair<int, int> levels[] = {{0, 1}, {9, 1}, {10, 11}, {19, 11}, {257, 251}, {1000, 1001}};
    for (auto [lv, first] : levels) EXPECT_EQ(ZNLevelSelect::getLevel(lv), first) << lv;
    EXPECT_EQ(ZNLevelSelect::openingChapter(3000, 1), 9);
    EXPECT_EQ(ZNLevelSelect::openingChapter(257, 0), 2);
}

TEST(LevelSelect, TheFlatChapterListIsBoundedForAHugeDimension) {
    EXPECT_EQ(KVChapterSelect::chapterCellCount(0), 1);
    EXPECT_EQ(KVChapterSelect::chapterCellCount(5), 6);
    // There is one cell more than the dimension, for chapter 0. At the largest int that sum would
    // overflow, so the cap has to act before the addition.
    EXPECT_EQ(KVChapterSelect::chapterCellCount(2147483647), KVChapterSelect::kMaxChapterCells);

    W t;
    t.kingdom(1, 5, 0);
    t.enter();
    auto& chooser = *t.at("HomeCanvas/ChapterSelect").getComponent<KVChapterSelect>();
    chooser.initChapter();
    t.world.frames(1);
    EXPECT_EQ(t.at(std::string(W::kChooser) + "ChapterList/Content").childCount(), 6u);
    EXPECT_EQ(t.at(std::string(W::kChooser) + "ChapterList/Content/Chapter").getComponentInChildren<platform::Text>(true)->text, "1-100F");

    // The list already holds 6 cells. The count below is the cap itself, not the cap plus 6, so a
    // second initChapter must replace the cells of the first.
    t.dm().SetDimension(2000000000);
    chooser.initChapter();
    t.world.frames(1);
    EXPECT_EQ(t.at(std::string(W::kChooser) + "ChapterList/Content").childCount(),
              size_t(KVChapterSelect::kMaxChapterCells));
    EXPECT_TRUE(t.world.logged("only the first 1000 are listed"));
}

TEST(LevelSelect, TheChapterTutorialShowsOnceAfterTheFirstRebirthAndTheSeatsFillOnEachOpening) {
    W t;
    int tutorials = 0, seatFills = 0;
    auto& hooks = ZNLevelSelectHooks::of(t.world.engine());
    // The hooks are bound before the town is entered, and the final count of 3 seat fills matches
    // the three calls below, so entering alone fills none.
    hooks.showTutSelectChapter.bind([&] { ++tutorials; });
    hooks.HeroPanelInit.bind([&](ZNLevelSelect&) { ++seatFills; });
    t.kingdom(1, 0, 0);
    t.enter();
    auto& select = *t.at("HomeCanvas/LevelSelect").getComponent<ZNLevelSelect>();
    select.initLevelSelect();
    EXPECT_EQ(tutorials, 0) << "dimension 0";
    t.dm().SetDimension(1);
    // The first call at dimension 1 shows the tutorial and sets its flag in newTuts; the second
    // finds the flag and stays quiet.
    select.initLevelSelect();
    select.initLevelSelect();
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE((*t.settings().newTuts)[11]);
    EXPECT_EQ(seatFills, 3);
}
