// The rare hire box: the daily coin hire by calendar day, the advert hire's cool-down
// and daily limit, the gem hires, and draws that a second tap or a spend during the
// draw animation must not turn into double charges.
#include "battle/adverts/KVAdsController.h"
#include "foundations/ZNGameState.h"
#include "platform/services/fake_services.h"
#include "tavern_world.h"

namespace {

// Every test starts with the rare hire box open, coins for ten daily hires, no gems and room for
// twenty knights. Gems are granted test by test to hit a price exactly.
struct RareHireTest : ::testing::Test {
    TavernWorld t;
    void SetUp() override {
        t.settings().set_tut_hire(1);
        t.dm().SetCoin(Number(100000));
        t.player().set_gem(0);
        t.roomFor(20);
        t.open();
        t.tap("RareHireButton");
    }
    // Waits out the draw animation; true when the rare card came up, which is closed.
    bool draw() {
        // Longer than the draw animation, whereas tests that step in during a draw wait just 0.5
        // seconds.
        t.world.advance(1.2f);
        // No card means that the draw was refused or never started, so tests that expect a refusal
        // ignore the result.
        if (!t.active("GetKnightPanel/RareHeroInfoPanel")) return false;
        t.tap("GetKnightPanel/RareHeroInfoPanel/CloseButton");
        return true;
    }
    // Watched adverts reward on the service's thread, then on the next frame here.
    void finishAdvert() {
        // Waiting has to come before the frames: the reward must have been handed over by the
        // service's thread before a frame can pick it up.
        t.world.fakes().adverts->waitIdle();
        t.world.frames(2);
    }
};

TEST_F(RareHireTest, TheDailyHireAt2359IsAvailableAgainAtMidnight) {
    t.clockAt(2026, 5, 4, 23, 59, 0);
    // The button's state was worked out under the earlier clock, so it is refreshed after the
    // clock is moved.
    t.panel().refreshDailyHireBtn();
    EXPECT_FALSE(t.panel().dailyHireGreyed);
    const int before = t.knights();
    t.tap("GetKnightPanel/DailyButton");
    EXPECT_TRUE(draw());
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.dm().GetCoin(), Number(90000));
    // The daily hire gives at least two stars; the 120 gem hire further down gives at least three.
    EXPECT_GE(t.newest().lv(), 2);
    EXPECT_TRUE(t.panel().dailyHireGreyed);
    EXPECT_EQ(t.text("GetKnightPanel/DailyButton/Price"), "<color=#C9C9C9>\xe2\x91\xa0 10000</color>");

    // Same day, so no knight is added. The final balance of 80000 also shows that this tap cost
    // nothing: 100000 less two hires at 10000.
    t.tap("GetKnightPanel/DailyButton");
    draw();
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DAILY_HIRE_DONE"));

    // One minute after the first hire but on a new date. The limit follows the calendar day and
    // not a span of 24 hours.
    t.clockAt(2026, 5, 5, 0, 0, 0);
    t.panel().refreshDailyHireBtn();
    EXPECT_FALSE(t.panel().dailyHireGreyed);
    t.tap("GetKnightPanel/DailyButton");
    draw();
    EXPECT_EQ(t.knights(), before + 2);
    EXPECT_EQ(t.dm().GetCoin(), Number(80000));
}

TEST_F(RareHireTest, GemHireNeedsTheWholePrice) {
    // One gem short of the price of 120. The refusal must leave the balance untouched and offer
    // the store.
    t.player().set_gem(119);
    const int before = t.knights();
    t.tap("GetKnightPanel/GemHireButton");
    draw();
    EXPECT_EQ(t.knights(), before);
    EXPECT_EQ(t.dm().GetGem(), 119);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DiamondNotEnough"));
    EXPECT_TRUE(t.storeOffered());
    // Dismisses the store offer before the next hire is tapped.
    t.declineStore();

    t.player().set_gem(120);
    t.tap("GetKnightPanel/GemHireButton");
    draw();
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.dm().GetGem(), 0);
    EXPECT_GE(t.newest().lv(), 3);
}

TEST_F(RareHireTest, TheFiveStarHireAlwaysGivesFiveStars) {
    // Exactly the price of this hire, so the balance must end at zero.
    t.player().set_gem(200);
    t.tap("GetKnightPanel/Star5Button");
    draw();
    EXPECT_EQ(t.dm().GetGem(), 0);
    EXPECT_EQ(t.newest().lv(), 5);
}

// A second tap during the animation is ignored; the price is taken once and the daily
// hire is spent from the first tap on.
TEST_F(RareHireTest, ASecondTapDuringTheDrawNeitherChargesNorHiresTwice) {
    // Enough for two hires at 120, or for one at 200. The gems are taken late in the draw, so the
    // extra taps still find enough of them, and the balance can't be what stops them.
    t.player().set_gem(240);
    const int before = t.knights();
    t.tap("GetKnightPanel/GemHireButton");
    t.world.advance(0.5f);
    // The draw animation covers the box; these taps reach it anyway.
    t.panel().getRare345StarKnightBtnTapped();
    t.panel().getRare5StarKnightBtnTapped();
    draw();
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.dm().GetGem(), 120);

    t.tap("GetKnightPanel/DailyButton");
    // The day's hire is marked before the animation ends, unlike the coins, which are taken later.
    EXPECT_TRUE(t.panel().dailyHireGreyed) << "marked at the tap";
    t.panel().getRare3StarKnightBtnTapped();
    draw();
    EXPECT_EQ(t.knights(), before + 2);
    EXPECT_EQ(t.dm().GetCoin(), Number(90000));
}

// Funds and room are checked again when the price is taken.
TEST_F(RareHireTest, WhatChangesDuringTheDrawIsCheckedAtTheCharge) {
    t.player().set_gem(120);
    const int before = t.knights();
    t.tap("GetKnightPanel/GemHireButton");
    t.world.advance(0.5f);
    // The tap was accepted with 120 gems, but 70 remain when the price is due. The draw is then
    // refused and the 70 stay.
    t.dm().ChangeGem(-50);
    draw();
    EXPECT_EQ(t.knights(), before);
    EXPECT_EQ(t.dm().GetGem(), 70);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DiamondNotEnough"));
    t.declineStore();

    t.tap("GetKnightPanel/DailyButton");
    t.world.advance(0.5f);
    // The roster fills up after the tap. The refusal must take no coins and also undo the daily
    // mark set at the tap.
    t.roomFor(0);
    draw();
    EXPECT_EQ(t.knights(), before);
    EXPECT_EQ(t.dm().GetCoin(), Number(100000));
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("GuildFull"));
    EXPECT_FALSE(t.panel().dailyHireGreyed) << "a refused draw keeps the day's hire";
}

TEST_F(RareHireTest, AdvertHireCoolsDownForThreeHundredSecondsAndStopsAtFive) {
    // The fake service needs an advert ready before the button is tapped.
    t.world.fakes().adverts->setReady(platform::AdKind::Rewarded);
    const int before = t.knights();
    t.tap("GetKnightPanel/AdsHireButton");
    finishAdvert();
    // The use is counted and the cool-down stamped when the advert's reward arrives, before the
    // draw has finished.
    EXPECT_EQ(t.player().adsHireTimes(), 1);
    EXPECT_EQ(t.player().adsHireCDTime(), "20260504120000");
    draw();
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_TRUE(t.panel().adsHireGreyed);
    // The count starts at 300 seconds. The draw takes 1.2 seconds and a few frames are run as
    // well, which brings the display down to 298.
    EXPECT_EQ(t.text("GetKnightPanel/AdsHireButton/CdTime/CdText"), "00:04:58");

    t.clockAt(2026, 5, 4, 12, 4, 59);  // 299 s later: still cooling
    t.tap("GetKnightPanel/AdsHireButton");
    finishAdvert();
    EXPECT_EQ(t.player().adsHireTimes(), 1);

    t.clockAt(2026, 5, 4, 12, 5, 0);  // 300 s: offered
    t.world.frames(2);
    t.panel().RefreshAdsState();
    EXPECT_FALSE(t.panel().adsHireGreyed);
    t.tap("GetKnightPanel/AdsHireButton");
    finishAdvert();
    draw();
    EXPECT_EQ(t.player().adsHireTimes(), 2);
    EXPECT_EQ(t.knights(), before + 2);

    // Puts the count straight at the daily limit. An hour has also passed, so the cool-down is
    // over and the limit alone can refuse the hire.
    t.player().set_adsHireTimes(5);
    t.clockAt(2026, 5, 4, 13, 0, 0);
    t.tap("GetKnightPanel/AdsHireButton");
    finishAdvert();
    draw();
    EXPECT_EQ(t.knights(), before + 2);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DAILY_HIRE_DONE"));
    t.panel().RefreshAdsState();
    EXPECT_TRUE(t.panel().adsHireGreyed);
    // At the limit the button stays grey without a count-down, unlike during the cool-down.
    EXPECT_FALSE(t.active("GetKnightPanel/AdsHireButton/CdTime"));
}

TEST_F(RareHireTest, AnAdvertRefreshRedrawsTheSeatsOnce) {
    t.world.fakes().adverts->setReady(platform::AdKind::Rewarded);
    // Kept to show that an advert refresh changes the seats but not the stored time, so the free
    // refresh stays due when it was.
    const std::string stored = t.settings().employersRefreshTime();
    const int before = t.seatId(0) ^ t.seatId(1) ^ t.seatId(2);
    t.panel().adsRefreshBtnTapped();
    finishAdvert();
    EXPECT_NE(t.seatId(0) ^ t.seatId(1) ^ t.seatId(2), before);
    EXPECT_EQ(t.settings().employersRefreshTime(), stored);
}

TEST_F(RareHireTest, TheCareerTextListsTheUnlockedCareersInBlue) {
    const std::string text = t.text("GetKnightPanel/AvailableText");
    // Finding the text at position 0 means that the list starts with its heading.
    EXPECT_EQ(text.rfind(ZNGameState::T("CareerAvailable") + "\n", 0), 0u);
    EXPECT_NE(text.find("<color=#3485FFFF>" + ZNGameState::T("Soldier") + "</color>"), std::string::npos);
    EXPECT_NE(text.find(ZNGameState::T("rareHireHint")), std::string::npos);
    EXPECT_EQ(KVHirePanel::getTextColor("x", "green"), "<color=#68C26CFF>x</color>");
    // A colour name that isn't known gives an empty string and not the plain text, so a mistyped
    // name makes the words disappear.
    EXPECT_EQ(KVHirePanel::getTextColor("x", "pink"), "");
}

}  // namespace
