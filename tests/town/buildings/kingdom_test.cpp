// The kingdom level: its automatic and tapped upgrade on the kingdom card, the card's
// texts, titles and dimension words, the lock icons and the feature gates.
#include "platform/ui/builder.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/KVSingleLock.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
// ChangeGem() takes a difference, so the wanted total is turned into one: from 30 gems to 100 it
// passes 70.
void setGems(ZNDataManager& dm, int gems) { dm.ChangeGem(gems - dm.GetGem()); }

// Reads the pop-outs present at the moment of the call; one that has already left is not in the
// list.
std::vector<std::string> messages(TownWorld& t) {
    std::vector<std::string> out;
    for (auto* p : t.world.engine().findObjectsOfType<YWPopoutController>()) out.push_back(p->message());
    return out;
}
} // namespace

// The level due is the best level divided by 20, rounded down, but the card opens only when the
// best level is at least 20 away from 20 x k. With k 1, best 39 is 19 above and stays, best 2 is
// 18 below and stays, and best 0 is 20 below and drops to level 0.
TEST(TownKingdom, ADriftOfTwentyEitherWayOpensTheCardOnceNothingElseShows) {
    struct Case {
        int best, k;
        bool opens;
        int newK;
    } cases[] = {{19, 0, false, 0}, {20, 0, true, 1}, {39, 1, false, 1}, {0, 1, true, 0}, {2, 1, false, 1}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "B " << c.best << " k " << c.k);
        TownWorld t;
        // Both values are set before entering, because the automatic check runs from the town's
        // start.
        t.player().set_newBestLevel(c.best);
        t.player().set_kingdomLv(c.k);
        ZNHomeScene& home = t.enter();
        auto blocker = platform::ui::panel(t.world.object("HomeCanvas"), "Blocker", {300, 300});
        // Shown through the effect manager, the blocker counts as an open panel. For the three
        // seconds it stays, neither the card nor the stored level may change.
        UIEffectManager::Instance().showAnimFadeIn(blocker);
        t.world.advance(3);
        EXPECT_FALSE(t.world.shows("HomeCanvas/SharePanel")) << "another panel is open";
        EXPECT_EQ(t.player().kingdomLv(), c.k);
        UIEffectManager::Instance().hideAnimFadeOut(blocker);
        // Hiding the blocker is enough: the waiting upgrade follows within the second, with no new
        // entry into the town.
        t.world.advance(1);
        EXPECT_EQ(t.world.shows("HomeCanvas/SharePanel"), c.opens);
        EXPECT_EQ(t.player().kingdomLv(), c.newK);
        EXPECT_EQ(home.sharePanel->CheckUpgradeLv(), true);
    }
}

// Each level gained pays 10 gems, and each level lost takes 10. Best 59 from k 0 gives 59 / 20 = 2
// levels and 20 gems. Potions depend on the new level as shown, which is k + 1: from 0 to 10 it is
// 11, and all ten levels gained draw, not just those from level 10 on.
TEST(TownKingdom, TheUpgradePaysGemsPerLevelAndPotionsFromLevelTen) {
    struct Case {
        int best, k, gemsHeld;
        int gemChange, newK, minPotions, maxPotions;
    } cases[] = {
        {59, 0, 100, 20, 2, 0, 0},     // no potions below level 10
        {200, 0, 100, 100, 10, 10, 30}, // ten draws of 1 to 3
        {180, 8, 100, 10, 9, 1, 3},    // the new level is 10: one draw
        {60, 5, 100, -20, 3, 0, 0},    // lowering takes 10 gems a level
        {60, 5, 5, -5, 3, 0, 0},       // but never more than the player holds
        {19, 0, 100, 0, 0, 0, 0},      // nothing due
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "B " << c.best << " k " << c.k);
        TownWorld t;
        // The town is entered with the default levels first and the row's values are written
        // afterwards, so the upgrade is left for the tap instead of running by itself.
        t.enter();
        setGems(t.dm(), c.gemsHeld);
        t.player().set_newBestLevel(c.best);
        t.player().set_kingdomLv(c.k);
        t.world.tap("HomeCanvas/Banner");
        t.world.advance(1);
        ASSERT_TRUE(t.world.shows("HomeCanvas/SharePanel"));
        // Best 19 with k 0 is the one row whose level stays the same.
        const bool due = c.best != 19;
        EXPECT_EQ(t.world.object("HomeCanvas/SharePanel/UpgradeButton").getComponent<platform::Image>()->greyscale,
                  !due);
        // The grey button still takes the tap: with nothing due it answers with a message instead
        // of the reward panel.
        t.world.tap("HomeCanvas/SharePanel/UpgradeButton");
        EXPECT_EQ(t.dm().GetGem(), c.gemsHeld + c.gemChange);
        EXPECT_EQ(t.player().kingdomLv(), c.newK);
        // The potions are drawn at random, so the row gives bounds: ten draws of 1 to 3 lie
        // between 10 and 30.
        const int potions = t.dm().getPotionNum(KVSharePanel::kPotionId);
        EXPECT_GE(potions, c.minPotions);
        EXPECT_LE(potions, c.maxPotions);
        EXPECT_EQ(t.world.shows("HomeCanvas/SharePanel/UpgradePanel"), due);
        if (due) {
            // The reward text keeps the sign, so a lowering reads "-20", or "-5" when the player
            // held just 5 gems.
            EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/UpgradePanel/RewardText"), std::to_string(c.gemChange));
        } else {
            EXPECT_EQ(messages(t), std::vector<std::string>{ZNGameManager::T("C7ShareText14")});
        }
        EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/LevelText"), "LV." + std::to_string(c.newK + 1));
    }
}

TEST(TownKingdom, TheCardShowsTheRecordOfPlayAndClosingRefreshesTheBanner) {
    TownWorld t;
    t.enter();
    t.player().set_kingdomName("Avalon");
    // The chapter is stored from 0 and shown from 1, so 2 reads "Chapter: 3". The dimension is
    // shown as stored.
    t.player().set_unlockedChapter(2);
    t.player().set_dimension(3);
    t.player().set_onlineTime(100);
    t.settings().set_battleTimes(7);
    t.player().set_newBestLevel(45); // set after the start: no automatic upgrade
    t.world.tap("HomeCanvas/Banner");
    EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/NameText"), "Avalon");
    // The titles follow the stored kingdom level, still 0 and shown as 1, although best level 45
    // already allows more.
    EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/TitleText"), "Squire of the Marches Lv.1");
    EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/NextTitleText"), "Squire of the Marches Lv.2");
    EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/LevelHintText"), "The next kingdom level comes at best level 20.");
    EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/HintText"), ZNGameManager::T("C7ShareText2"));
    EXPECT_EQ(t.world.text("HomeCanvas/SharePanel/StatsText"),
              "Chapter: 3\nRebirths: 3\nPlay time:1.67 min\nBattles:7\nBest level passed:" +
                  std::to_string(t.dm().GetMaxPassLevel()));
    // The bar stops at full: 45 is well past the 20 needed for the next level, yet the scale stays
    // at 1.
    EXPECT_FLOAT_EQ(t.world.object("HomeCanvas/SharePanel/ProgressBack/Progress").transform.localScale.x, 1);
    t.world.advance(1);
    t.world.tap("HomeCanvas/SharePanel/UpgradeButton");
    t.world.tap("HomeCanvas/SharePanel/UpgradePanel/CloseButton");
    t.world.tap("HomeCanvas/SharePanel/CloseButton");
    t.world.advance(1);
    EXPECT_FALSE(t.world.shows("HomeCanvas/SharePanel"));
    // The upgrade took the level to 45 / 20 = 2, shown as 3, and the banner carries it after the
    // card is closed.
    EXPECT_EQ(t.world.text("HomeCanvas/Banner/LevelText"), "LV.3");
}

// Trailing zeros are dropped, so 90 s read "1.5" and an hour "60". Very long times change to
// exponent form with seven significant digits: 2000000000 s are about 33333333 minutes.
TEST(TownKingdom, PlayMinutesRoundToTwoDecimals) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0"}, {90, "1.5"}, {100, "1.67"}, {3600, "60"}, {2000000000, "3.333333e+07"}};
    for (auto c : cases) EXPECT_EQ(KVSharePanel::playMinutesText(c.seconds), c.text) << c.seconds;
}

// The band is (lv - 1) / 25 and the number within it (lv - 1) % 25 + 1: level 150 gives band 5,
// the sixth title, and number 25. The seventh title has no upper end, so its number runs on: 400 -
// 150 = 250. The flag decides whether the number is appended.
TEST(TownKingdom, TitlesComeInBandsOfTwentyFive) {
    TownWorld t;
    struct Case {
        int lv;
        const char* term;
        int sub;
    } cases[] = {{1, "C7TitleText1", 1}, {25, "C7TitleText1", 25}, {26, "C7TitleText2", 1},
                 {150, "C7TitleText6", 25}, {151, "C7TitleText7", 1}, {400, "C7TitleText7", 250}};
    for (auto c : cases) {
        EXPECT_EQ(ZNHomeScene::getKindomTitleByLv(c.lv, true), ZNGameManager::T(c.term) + " Lv." + std::to_string(c.sub));
        EXPECT_EQ(ZNHomeScene::getKindomTitleByLv(c.lv, false), ZNGameManager::T(c.term));
    }
    EXPECT_EQ(KVSharePanel::getHintTextByKindomLv(5), ZNGameManager::T("C7ShareText_oldgod"));
    // Level 101 still has a hint of its own; 102 gives an empty text rather than an error.
    EXPECT_EQ(KVSharePanel::getHintTextByKindomLv(101), ZNGameManager::T("C7ShareText13"));
    EXPECT_EQ(KVSharePanel::getHintTextByKindomLv(102), "");
}

TEST(TownKingdom, DimensionsReadAsChineseNumeralsOrDigits) {
    TownWorld t;
    // Outside Chinese the digits carry a trailing space, which is part of the result.
    EXPECT_EQ(ZNHomeScene::getKindomDimension(15), "15 ");
    t.world.engine().localization().setCurrentLanguage("Chinese (Simplified)");
    // Ten keeps its leading one (15 is 一十五), an empty tens place between digits is read as 零
    // (105), and trailing zeros are not read (110). Numerals end at 999; from 1000 on, digits
    // return, here without the space.
    struct Case {
        int d;
        const char* words;
    } cases[] = {{0, "零"}, {7, "七"}, {15, "一十五"}, {20, "二十"}, {100, "一百"},
                 {105, "一百零五"}, {110, "一百一十"}, {999, "九百九十九"}, {1000, "1000"}};
    for (auto c : cases) EXPECT_EQ(ZNHomeScene::getKindomDimension(c.d), c.words) << c.d;
}

TEST(TownLocks, ALockOpensAtItsLevelAndItsBadgeStaysUntilSeen) {
    TownWorld t;
    t.player().set_kingdomLv(30); // L 31
    // 600 is exactly 20 x 30, so the kingdom card has no drift to correct on entry.
    t.player().set_newBestLevel(600);
    ZNHomeScene& home = t.enter();
    KVSingleLock& lock12 = *home.locks[12];
    EXPECT_EQ(lock12.reqUnlockLv, 32);
    EXPECT_TRUE(lock12.lockImg->activeSelf());
    EXPECT_FALSE(lock12.newImg->activeSelf());
    // The neighbouring lock is already open at shown level 31, so the lock state is decided per
    // lock.
    EXPECT_FALSE(home.locks[11]->lockImg->activeSelf());
    t.player().set_kingdomLv(31); // L 32
    // Writing the level does not redraw the icons by itself; this call brings them up to date. The
    // opened lock then swaps its lock image for the badge.
    home.refreshAllLockState();
    EXPECT_FALSE(lock12.lockImg->activeSelf());
    EXPECT_TRUE(lock12.newImg->activeSelf());
    // No refresh follows here: marking the feature as seen must hide the badge itself and also
    // store the flag, so that it stays hidden.
    HXKingdomGate::markSeen(12);
    EXPECT_FALSE(lock12.newImg->activeSelf()) << "at once";
    EXPECT_EQ((*t.settings().newFlagState)[12], 1);
}

// The level in a message is the shown one, k + 1, so k 2 is still closed to a feature of level 4.
// The city is refused at its level too, with another message: reaching the level is not enough for
// every feature.
TEST(TownLocks, AClosedFeatureSaysItsLevelOrThatItComesSoon) {
    using F = HXKingdomGate::Feature;
    struct Case {
        int k;
        F feature;
        bool open;
        const char* message;
    } cases[] = {
        {2, F::Hut, false, "Unlocks at castle level 4."},
        {3, F::Hut, true, nullptr},
        {20, F::DancerAndTamer, false, "Unlocks at castle level 26."},
        {100, F::Circus, false, "Unlocks at castle level 102."},
        {101, F::Circus, true, nullptr},
        {100, F::City, false, "Unlocks at castle level 102."},
        {101, F::City, false, "Coming soon."},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.k + 1 << " feature " << int(c.feature));
        TownWorld t;
        t.enter();
        t.player().set_kingdomLv(c.k);
        EXPECT_EQ(HXKingdomGate::check(c.feature), c.open);
        // The whole list is compared, so an open feature must leave no message and a closed one
        // exactly one.
        EXPECT_EQ(messages(t), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}
