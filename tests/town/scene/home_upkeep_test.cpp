// What the town does every frame while it is open: the daily reset of the advert
// counters, the video cool-downs, the pending gift; and the level progress it shows.
#include "foundations/NotificationCenter.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/game/ZNGameManager.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
// The four values add up to 9, the total the day tests expect for as long as no reset has
// happened.
void spendAdverts(GDEPlayerData& p) {
    p.set_watchVideoFor5GemLimit(3);
    p.set_watchVideoFor5ConicLimit(3);
    p.set_adsHeroSummonTimes(2);
    p.set_adsHireTimes(1);
}
// Sums the raw counters: 9 after spendAdverts and 0 after a daily reset. A reset that forgot one
// counter would leave its share, for example 2 for the summons.
int advertsLeft(GDEPlayerData& p) {
    return p.watchVideoFor5GemLimit() + p.watchVideoFor5ConicLimit() + p.adsHeroSummonTimes() + p.adsHireTimes();
}
int count(const std::vector<std::string>& calls, const std::string& name) {
    return int(std::count(calls.begin(), calls.end(), name));
}
} // namespace

// Only a later day renews: the clock set back over midnight and forward again to the
// same day must neither reset the counters again nor count a second login.
TEST(TownDay, MidnightResetsTheCountersOnceAndLoginsCountAtEntry) {
    TownWorld t;
    // Ten seconds before midnight, so the entry belongs to 1 March and the next clock setting to 2
    // March.
    t.clockAt(2026, 3, 1, 23, 59, 50);
    t.enter();
    EXPECT_EQ(t.logins(), 1);
    spendAdverts(t.player());
    // Entering the town has already recorded both button checks. Clearing the list leaves only
    // those made by the reset in the coming frame.
    t.calls.clear();
    t.clockAt(2026, 3, 2, 0, 0, 1);
    t.world.frames(1);
    EXPECT_EQ(advertsLeft(t.player()), 0) << "within one frame";
    EXPECT_EQ(count(t.calls, "checkWatchVideoBtn"), 1);
    EXPECT_EQ(count(t.calls, "checkWatchVideoCoinBtn"), 1);
    EXPECT_EQ(t.logins(), 1) << "the login counts at the next entry";
    t.enter();
    EXPECT_EQ(t.logins(), 2);

    // Filled again so that a wrong reset would show as a drop from 9 to 0.
    spendAdverts(t.player());
    t.clockAt(2026, 3, 1, 22, 0, 0); // back over midnight
    // A new entry followed by frames covers both moments at which the day is compared. Neither may
    // reset the counters or count a login.
    t.enter();
    t.world.frames(5);
    EXPECT_EQ(advertsLeft(t.player()), 9);
    EXPECT_EQ(t.logins(), 2);
    // The stored day keeps the later date while the clock is behind it. If it followed the clock
    // back, returning to 2 March would look like a new day and renew the adverts again.
    EXPECT_EQ(t.player().daliyTime(), "20260302");
    EXPECT_TRUE(t.world.logged("ahead of the clock"));

    t.clockAt(2026, 3, 2, 9, 0, 0); // forward to the stored day: still nothing
    t.world.frames(2);
    EXPECT_EQ(advertsLeft(t.player()), 9);
    t.clockAt(2026, 3, 3, 0, 0, 5); // and past it: once
    t.calls.clear();
    // Three frames but one button check: the first of them stores the new day, and the others find
    // nothing to do.
    t.world.frames(3);
    EXPECT_EQ(advertsLeft(t.player()), 0);
    EXPECT_EQ(count(t.calls, "checkWatchVideoBtn"), 1);
    // Two entries on the same new day raise the logins by one only, from 2 to 3.
    t.enter();
    t.enter();
    EXPECT_EQ(t.logins(), 3);
}

TEST(TownDay, TheSignInOpensOnTheFirstEntryOfADayOnly) {
    TownWorld t;
    // With the decoration tutorial done, the compensation would be offered ahead of the sign-in.
    // Marking it as already given clears the way.
    t.settings().set_tut_deco(1);
    t.settings().set_allNewVersion(true);
    t.enter();
    EXPECT_EQ(count(t.calls, "signUpBtnTappped"), 1);
    t.enter();
    // The count falls from 1 to 0 without a clear in this test, so it covers the second entry
    // alone.
    EXPECT_EQ(count(t.calls, "signUpBtnTappped"), 0);
    EXPECT_EQ(t.logins(), 1);
}

TEST(TownVideo, CoolDownsCountWholeSecondsAndTheButtonComesBackAtZero) {
    TownWorld t;
    ZNHomeScene& home = t.enter();
    // Switched off by hand, so that finding it on again later proves the end of the cool-down did
    // it.
    home.videoGemBtn->interactable = false;
    // The half seconds leave room for the frame's own time: 59.5 less one frame still shows 59. In
    // the same way 3725.5 is 1 h, 2 min and 5 s, with the fraction dropped.
    home.remainT = 59.5f;
    home.remainTCoin = 3725.5f;
    t.world.frames(1);
    EXPECT_EQ(t.world.text("HomeCanvas/VideoGemButton/CountDown"), "00:00:59");
    EXPECT_EQ(t.world.text("HomeCanvas/VideoCoinButton/CountDown"), "01:02:05");
    EXPECT_EQ(t.world.text("HomeCanvas/VideoCoinButton/RewardText"), t.dm().DynamicCoin(5).ToString());
    EXPECT_EQ(t.world.object("HomeCanvas/VideoCoinButton/RewardText/CoinIcon").getComponent<platform::Image>()->sprite,
              "Sprites/Currency/gold")
        << "the coin picture stands beside the amount";
    // Less than a frame's time, so a single frame carries the cool-down past zero.
    home.remainT = 0.01f;
    t.world.frames(1);
    EXPECT_TRUE(home.videoGemBtn->interactable);
    // A finished cool-down clears its text rather than showing 00:00:00.
    EXPECT_EQ(t.world.text("HomeCanvas/VideoGemButton/CountDown"), "");
    EXPECT_EQ(home.videoGemImg->sprite, home.videoBtnSps[0]);
}

TEST(TownGift, APendingGiftShowsNextFrameAndPaysOnConfirm) {
    TownWorld t;
    ZNHomeScene& home = t.enter();
    const int gems = t.dm().GetGem();
    const Number coins = t.dm().GetCoin();
    // The amounts are text, and they are in place before the flag goes up, because the next frame
    // reads them as soon as it sees the flag.
    home.rewardCoin = "1500";
    home.rewardGem = "30";
    home.rewardContent = "Gift";
    home.giftFlag = true;
    t.world.frames(1);
    // The flag is taken down when the alert appears, so later frames do not show the same gift
    // again.
    EXPECT_FALSE(home.giftFlag);
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), "You receive: \u24601500 \u246130");
    t.world.tap("PopoutConfirm/AlertWindow/OkayButton");
    EXPECT_EQ(t.dm().GetGem(), gems + 30);
    EXPECT_EQ(t.dm().GetCoin(), coins + Number(1500));
}

// Five chapters per group, bounded by what the dimension allows; a group the dimension
// does not reach shows 0 % rather than a broken number.
TEST(TownProgress, TheGroupFractionStaysBetweenZeroAndOne) {
    // A group starts at 500 times its chapter index and is at most 500 levels long, cut short at
    // 100 times the dimension plus 100. For 700 passed in dimension 9, group 1, that is (700 -
    // 500) / 500 = 0.4. A length of zero or less gives 0 instead of a division.
    struct Case {
        int maxPass, dimension, chapter;
        float r;
    } cases[] = {
        {50, 0, 0, 0.5f},   // dimension 0 reaches level 100 only
        {100, 0, 0, 1.0f},
        {250, 4, 0, 0.5f},  // a whole group of 500
        {700, 9, 1, 0.4f},
        {900, 2, 1, 0.0f},  // 500u > 100d + 100: no size
        {300, 4, 1, 0.0f},  // the group is not reached yet
    };
    for (auto c : cases)
        EXPECT_FLOAT_EQ(ZNHomeScene::levelProgress(c.maxPass, c.dimension, c.chapter), c.r)
            << c.maxPass << " " << c.dimension << " " << c.chapter;
    TownWorld t;
    // Dimension 2 reaches level 300 but group 1 starts at 500, so text and bar both have to cope
    // with a group without a size.
    t.player().set_dimension(2);
    t.player().set_unlockedChapter(1);
    t.enter();
    EXPECT_EQ(t.world.text("HomeCanvas/Info/ProgressText"), "Progress 0%");
    EXPECT_EQ(t.world.object("HomeCanvas/Info/ProgressBack/ProgressBar").transform.localScale.x, 0);
}

TEST(TownProgress, OfflineTimeIsNeverNegative) {
    TownWorld t;
    ZNHomeScene& home = t.enter();
    // A stored time one hour ahead of the clock would give -3600 and must come out as 0.
    t.dm().setLastDispatchCalculateTime(ZNDataManager::getMyCurrTime().addSeconds(3600));
    EXPECT_EQ(home.getOfflineSeconds(), 0);
    t.dm().setLastDispatchCalculateTime(ZNDataManager::getMyCurrTime().addSeconds(-600));
    EXPECT_EQ(home.getOfflineSeconds(), 600);
}

namespace {
// A badge whose answer the test decides. Setting the flag alone changes nothing on screen until a
// refresh calls CheckRedDot.
struct ReadyBadge : KVBasicRedDotController {
    bool ready = false;
    void CheckRedDot() override { ready ? showRedDot() : hideRedDot(); }
};
} // namespace

TEST(TownBadges, TheNovicePackFollowsTheTwelfthBadgeAndKnightCountsFollowTheirPost) {
    TownWorld t;
    ZNHomeScene& home = t.enter();
    auto& holder = t.world.object("HomeCanvas");
    home.redDots.clear(); // stand-ins in place of the town's own badges
    std::vector<ReadyBadge*> badges;
    for (int i = 0; i < 12; ++i) {
        auto& b = holder.addComponent<ReadyBadge>();
        // Each badge gets a dot object of its own, so that one badge's state can be read apart
        // from the others.
        b.redDot = platform::ui::node(holder, "Dot" + std::to_string(i)).object();
        badges.push_back(&b);
        home.redDots.emplace_back(b);
    }
    // Index 10 is the eleventh badge: its own dot lights up, yet the novice button must stay
    // hidden. Only index 11 drives the button, in both directions.
    badges[10]->ready = true;
    home.refreshRedDots();
    EXPECT_FALSE(t.world.shows("HomeCanvas/NoviceButton"));
    EXPECT_TRUE(badges[10]->redDot->activeSelf());
    badges[11]->ready = true;
    home.refreshRedDots();
    EXPECT_TRUE(t.world.shows("HomeCanvas/NoviceButton"));
    badges[11]->ready = false;
    home.refreshRedDots();
    EXPECT_FALSE(t.world.shows("HomeCanvas/NoviceButton"));

    t.dm().changeMaxKnightHireNum(7);
    // The label is read right after the post with no frame between, so the town has to update it
    // while the notification is being delivered.
    NotificationCenter::DefaultCenter().PostNotification(nullptr, "KnightsNumberChanged");
    EXPECT_EQ(t.world.text("HomeCanvas/Info/KnightsText"),
              "Knights " + std::to_string(t.dm().GetHeroOwned()->size()) + "/" +
                  std::to_string(t.dm().getMaxKnightHireNum()));
}
