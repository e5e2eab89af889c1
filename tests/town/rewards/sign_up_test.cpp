// The daily sign-in: the seven-day track paying one reward per claim day, the daily
// window and its renewal, the advert gems, and the knight of the seventh day, all with
// the test wall clock moved day by day (and back).
#include "foundations/DateTime.h"
#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/object.h"
#include "shell/game/KVAndroidBackController.h"
#include "sign_up_world.h"
#include "town/rewards/KVSignUpItem.h"

#include <gtest/gtest.h>

namespace {
constexpr int kSeven = 0, kDaily = 1, kGems = 3;

std::string dayText(int n) { return DateTime::make(2026, 3, 2 + n)->dayText(); }
long long coins(SignUpWorld& t) { return std::stoll(t.dm().GetCoin().ToString()); }

// Reopened, the daily tab is complete: every day received, and its claim says so.
void expectDailyTabComplete(SignUpWorld& t) {
    t.settle();
    t.open();
    t.tab(kDaily);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(t.received(kDaily, i)) << i;
    t.claim();
    EXPECT_TRUE(t.said("SignDone"));
}
} // namespace

TEST(SignUp, SevenDayTrackPaysItsDaysInOrderOnClaimDays) {
    SignUpWorld t;
    t.open();
    EXPECT_TRUE(t.panel().signUp7Items[0].get()->isCurrGetRewardDay);
    EXPECT_EQ(t.world.text(t.cell(kSeven, 0) + "/RewardNum"), "X100");
    const long long before = coins(t);
    t.claim();
    EXPECT_EQ(coins(t), before + 100);
    EXPECT_TRUE(t.received(kSeven, 0));
    EXPECT_TRUE(t.panel().claimGreyed()) << "grey until the next calendar day";
    t.claim();
    EXPECT_TRUE(t.said("DAILY_SIGNUP_DONE"));
    EXPECT_EQ(coins(t), before + 100);

    // Monday, then Thursday: the gap does not reset the cycle; day 2 pays.
    t.settle();
    t.day(3);
    t.open();
    EXPECT_FALSE(t.panel().claimGreyed());
    EXPECT_TRUE(t.panel().signUp7Items[1].get()->isCurrGetRewardDay);
    const int gems = t.dm().GetGem();
    t.claim();
    EXPECT_EQ(t.dm().GetGem(), gems + 10);
    EXPECT_EQ(t.settings().allSignUpTimes(), 2);
}

TEST(SignUp, TheCycleStartsAgainTheDayAfterItsSeventhClaim) {
    SignUpWorld t;
    t.settings().set_allSignUpTimes(7);
    t.settings().set_lastSignUpTime(dayText(-1));
    t.enter(); // the town's badge check of the new day
    t.open();
    EXPECT_EQ(t.settings().allSignUpTimes(), 0);
    EXPECT_TRUE(t.panel().signUp7Items[0].get()->isCurrGetRewardDay);
}

// Each daily reward: claimed, the clock set back over midnight pays nothing and renews
// nothing; forward again, the next day pays once.
TEST(SignUp, AClockSetBackClaimsNothingUntilItCatchesUp) {
    struct Case {
        int tab;
        const char* what;
    };
    for (const Case c : {Case{kSeven, "seven-day"}, Case{kDaily, "daily"}, Case{kGems, "advert gems"}}) {
        SCOPED_TRACE(c.what);
        SignUpWorld t;
        t.day(1);
        t.open();
        t.tab(c.tab);
        if (c.tab == kGems) t.panel().watchDailyGemAdsSuccess();
        else t.claim();
        const int gems = t.dm().GetGem();
        const long long coin = coins(t);
        const int seven = t.settings().allSignUpTimes(), daily = t.settings().signUpTimes();
        const std::string firstDay = t.settings().firstDaySignUpTime();
        t.settle();

        t.day(0);
        t.open();
        t.tab(c.tab);
        t.claim();
        if (c.tab == kGems) t.panel().watchDailyGemAdsSuccess();
        if (c.tab != kDaily) {
            EXPECT_TRUE(t.panel().claimGreyed());
        }
        EXPECT_EQ(t.dm().GetGem(), gems);
        EXPECT_EQ(coins(t), coin);
        EXPECT_EQ(t.settings().allSignUpTimes(), seven);
        EXPECT_EQ(t.settings().signUpTimes(), daily);
        if (c.tab == kDaily) {
            EXPECT_EQ(t.settings().firstDaySignUpTime(), firstDay) << "the window is not renewed";
        }
        EXPECT_TRUE(t.world.logged("ahead of the clock"));
        t.settle();

        t.day(2);
        t.open();
        t.tab(c.tab);
        t.claim();
        if (c.tab == kGems) t.panel().watchDailyGemAdsSuccess();
        t.claim();
        if (c.tab == kGems) t.panel().watchDailyGemAdsSuccess();
        const int claims[] = {t.settings().allSignUpTimes() - seven, t.settings().signUpTimes() - daily, 0, 0};
        EXPECT_EQ(claims[c.tab], c.tab == kGems ? 0 : 1) << "paid once";
        EXPECT_TRUE(t.dm().GetGem() != gems || coins(t) != coin);
        EXPECT_EQ(t.dm().GetGem() - gems, c.tab == kGems ? 10 : c.tab == kDaily ? 0 : 10);
    }
}

TEST(SignUp, AMissedDailyDayStartsANewWindow) {
    SignUpWorld t;
    t.open();
    t.tab(kDaily);
    t.claim();
    t.settle();
    t.day(1);
    t.open();
    t.tab(kDaily);
    EXPECT_TRUE(t.panel().signUpItems[1].get()->isCurrGetRewardDay);
    t.claim();
    EXPECT_EQ(t.settings().signUpTimes(), 2);
    t.settle();

    t.day(3); // day 3 of the window skipped
    t.open();
    t.tab(kDaily);
    EXPECT_EQ(t.settings().firstDaySignUpTime(), dayText(3));
    EXPECT_TRUE(t.panel().signUpItems[0].get()->isCurrGetRewardDay);
    const long long before = coins(t);
    t.claim();
    EXPECT_EQ(coins(t), before + 100);
}

TEST(SignUp, TheSeventhDayKnightWaitsForRoomAndIsKeptWhenThePanelCloses) {
    SignUpWorld t;
    t.settings().set_allSignUpTimes(6);
    t.settings().set_lastSignUpTime(dayText(-1));
    t.roomFor(0);
    t.open();
    ASSERT_EQ(t.panel().signUp7Items[6].get()->type, ZNConstants::SignUpType::Knight);
    t.claim();
    EXPECT_TRUE(t.said("GuildFull"));
    EXPECT_EQ(t.settings().allSignUpTimes(), 6);
    EXPECT_EQ(t.settings().lastSignUpTime(), dayText(-1));

    t.roomFor(1);
    const int before = t.knights();
    t.claim();
    EXPECT_EQ(t.knights(), before + 1) << "granted when the claim is recorded";
    EXPECT_EQ(t.settings().SignUpDone(), 1);
    t.world.tap(std::string(SignUpWorld::kPanel) + "CloseButton");
    t.world.advance(3);
    EXPECT_EQ(t.knights(), before + 1);
    const auto& knight = t.dm().GetHeroOwned()->back();
    EXPECT_EQ(knight->lv(), 5);
    const long long exp = std::stoll(knight->n_exp());
    EXPECT_GE(exp, 1750);
    EXPECT_LT(exp, 2475);

    expectDailyTabComplete(t);
}

TEST(SignUp, TheRevealShowsTheCardAfterTheAnimation) {
    SignUpWorld t;
    t.settings().set_allSignUpTimes(6);
    t.settings().set_lastSignUpTime(dayText(-1));
    t.open();
    t.claim();
    EXPECT_TRUE(t.world.shows(std::string(SignUpWorld::kPanel) + "GetKnightAnim"));
    EXPECT_FALSE(t.world.shows(std::string(SignUpWorld::kPanel) + "RareHeroInfoPanel"));
    t.world.advance(1.5f);
    EXPECT_FALSE(t.world.shows(std::string(SignUpWorld::kPanel) + "GetKnightAnim"));
    EXPECT_TRUE(t.world.shows(std::string(SignUpWorld::kPanel) + "RareHeroInfoPanel"));
}

// With no career unlocked the reward knight still comes, from the first nine careers.
TEST(SignUp, NoUnlockedCareerDrawsFromTheFirstNine) {
    SignUpWorld t;
    auto& league = *t.player().league();
    for (auto set : {&GDELeagueData::set_unlockLvSoldier, &GDELeagueData::set_unlockLvMage,
                     &GDELeagueData::set_unlockLvPriest, &GDELeagueData::set_unlockLvArcher})
        (league.*set)(0);
    ASSERT_TRUE(t.dm().getUnlockedCareers().empty());
    t.settings().set_allSignUpTimes(6);
    t.settings().set_lastSignUpTime(dayText(-1));
    t.open();
    const int before = t.knights();
    t.claim();
    EXPECT_EQ(t.knights(), before + 1);
    const int career = KVHeroInfo::careerIndexOf(t.dm().GetHeroOwned()->back()->id());
    EXPECT_GE(career, 0);
    EXPECT_LE(career, 8);
    EXPECT_TRUE(t.world.logged("no career is unlocked"));
}

TEST(SignUp, AdvertGemsOnceADay) {
    SignUpWorld t;
    t.open();
    t.tab(kGems);
    EXPECT_FALSE(t.panel().claimGreyed());
    const int gems = t.dm().GetGem();
    t.panel().watchDailyGemAdsSuccess();
    EXPECT_EQ(t.dm().GetGem(), gems + 10);
    EXPECT_TRUE(t.panel().claimGreyed());
    t.claim();
    EXPECT_TRUE(t.said("DAILY_SIGNUP_DONE"));
}

TEST(SignUp, TheAdvertGemsClaimPlaysTheAdvertAndPaysOnce) {
    SignUpWorld t;
    t.open();
    t.tab(kGems);
    t.dm().changeAdsTicketsNum(1 - t.dm().getAdsTicketsNum());
    const int gems = t.dm().GetGem();
    t.claim();
    t.world.advance(0.6f);
    t.world.tap("PopoutAds1/AlertWindow/ConfirmButton"); // the ticket stands for the advert
    t.world.advance(0.6f);
    EXPECT_EQ(t.dm().GetGem(), gems + KVSignUpPanel::kAdvertGems);
    EXPECT_EQ(t.dm().getAdsTicketsNum(), 0);
    t.claim();
    t.world.advance(0.6f);
    EXPECT_TRUE(t.said("DAILY_SIGNUP_DONE"));
    EXPECT_EQ(t.dm().GetGem(), gems + KVSignUpPanel::kAdvertGems);
}

TEST(SignUp, TheOpenTabIsNotDrawnAgain) {
    SignUpWorld t;
    t.open();
    t.panel().signUp7Items[0].get()->isCurrGetRewardDay = false;
    t.tab(kSeven);
    EXPECT_FALSE(t.panel().signUp7Items[0].get()->isCurrGetRewardDay);
}

// The first start of a day after the building tutorial opens the sign-in by itself.
TEST(SignUp, ANewDayOpensThePanelByItselfAndDayOneIsClaimed) {
    SignUpWorld t;
    t.settings().set_tut_deco(1);
    t.settings().set_allNewVersion(true); // no compensation to wait for
    t.settings().set_lastLoginTime(dayText(-1));
    t.enter(30);
    t.world.advance(1);
    ASSERT_TRUE(t.world.shows("HomeCanvas/SignUpPanel"));
    const long long before = coins(t);
    t.claim();
    EXPECT_EQ(coins(t), before + 100);
}

// The seventh day's knight and the day's daily claim, in either order: the knight's day
// leaves the daily track complete (or, after the day's claim, a new window), and on the
// two days after, the town opens the sign-in by itself and the daily window pays its
// days again from day 1.
TEST(SignUp, TheSeventhDayKnightInEitherOrderLeavesTheDailyTrackOpenOnTheDaysAfter) {
    for (bool dailyFirst : {false, true}) {
        SCOPED_TRACE(dailyFirst ? "the daily claim, then the knight" : "the knight, then the daily claim");
        SignUpWorld t;
        t.settings().set_tut_deco(1);
        t.settings().set_allNewVersion(true); // no compensation to wait for
        t.settings().set_allSignUpTimes(6);
        t.settings().set_lastSignUpTime(dayText(-1));
        t.roomFor(1);
        t.open();
        if (dailyFirst) {
            t.tab(kDaily);
            t.claim();
            t.tab(kSeven);
        }
        const int knights = t.knights();
        t.claim();
        ASSERT_EQ(t.knights(), knights + 1);
        t.world.tap(std::string(SignUpWorld::kPanel) + "CloseButton");
        t.world.advance(3); // the reveal
        if (dailyFirst) {
            EXPECT_EQ(t.settings().SignUpDone(), 0) << "more claims than days: a new window";
        } else {
            EXPECT_EQ(t.settings().SignUpDone(), 1);
            expectDailyTabComplete(t);
        }

        const long long pays[] = {100, 2000};
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            t.settle();
            // The player closes what is open (the knight's card, the panel) and comes back
            // the next day.
            for (int guard = 0; guard < 5 && KVAndroidBackController::Instance().stackCount() > 0; ++guard) {
                t.world.pressBack();
                t.world.advance(1);
            }
            t.day(n);
            t.enter(30);
            t.world.advance(1);
            t.dismissRewards(); // what the town found while the player was away comes first
            t.world.advance(1);
            ASSERT_TRUE(t.world.shows("HomeCanvas/SignUpPanel")) << "the town opens the sign-in by itself";
            EXPECT_EQ(t.settings().SignUpDone(), 0);
            t.tab(kDaily);
            EXPECT_TRUE(t.panel().signUpItems[size_t(n - 1)].get()->isCurrGetRewardDay);
            const long long before = coins(t);
            t.claim();
            EXPECT_EQ(coins(t), before + pays[n - 1]);
            EXPECT_EQ(t.settings().signUpTimes(), n);
        }
    }
}

// A town left open past midnight: a claim on a tab drawn before it claims for the new
// day, and the panel opened after it draws the new day's cells.
TEST(SignUp, AfterMidnightTheOpenTownClaimsForTheNewDay) {
    SignUpWorld t;
    t.open();
    t.tab(kDaily);
    t.claim();
    t.settle();

    t.day(1); // the panel is still open on the daily tab
    const long long before = coins(t);
    t.claim();
    EXPECT_EQ(coins(t), before + 2000) << "day 2 of the window";
    EXPECT_TRUE(t.received(kDaily, 1));
    t.settle();

    // The seventh claim was yesterday; the town has not been entered since.
    t.settings().set_allSignUpTimes(7);
    t.settings().set_lastSignUpTime(dayText(1));
    t.day(2);
    t.open();
    EXPECT_TRUE(t.panel().signUp7Items[0].get()->isCurrGetRewardDay) << "a new seven-day cycle";
    EXPECT_FALSE(t.panel().claimGreyed());
    const long long before7 = coins(t);
    t.claim();
    EXPECT_EQ(coins(t), before7 + 100);
}
