// The town's adverts: the interstitial schedule over a run's returns from battle, the
// conditions that switch interstitials off, and the two video buttons' cool-downs.
#include "../knights/tavern_world.h"
#include "shell/game/ZNGameManager.h"
#include "platform/ui/selectable.h"
#include "shop/adverts/KVHomeAdverts.h"
#include "town/scene/ZNHomeScene.h"

namespace {
// Plays the town's interstitial check and the two video-button checks on the live home scene, then
// reads the outcome from the analytics labels, the settings and the scene's own fields. armed()
// puts every condition for an interstitial in place; a test that expects something else changes
// one of them after calling it. The video-button test moves the stored time stamps instead of the
// clock, which stands at noon on 2026-05-04.
struct HomeAdverts : TavernWorld, ::testing::Test {
    ZNHomeScene& home() { return *world.engine().findObjectOfType<ZNHomeScene>(); }
    KVHomeAdverts& adverts() { return KVHomeAdverts::of(home()); }
    // Counts over the whole analytics record, so the figure only has meaning against an earlier
    // reading or in a fresh world.
    int shown() {
        int n = 0;
        for (const auto& l : world.fakes().analytics->labels("intlall")) n += l == "adsSuccess";
        return n;
    }
    void armed() {
        settings().set_tut_deco(1);
        // At 1 the check goes straight to the advert; at 0 it opens the explanation window first.
        settings().set_FirstTimeShowAdsExplain(1);
        ZNGameManager::Instance().isShowInteAds = true;
        world.fakes().adverts->setReady(platform::AdKind::Interstitial);
    }
};

TEST_F(HomeAdverts, InterstitialsShowOnTheFirstFourthSeventhTenthAndFifteenthReturn) {
    std::vector<int> at;
    // Each pass stands for one return. The sixteenth lies one past the last expected advert, so a
    // further one straight after 15 would fail the list.
    for (int back = 1; back <= 16; ++back) {
        armed();
        const int before = shown();
        adverts().checkInteAds();
        // The fake advert has to finish, and a frame pass, before the count is read, or a showing
        // could be credited to a later pass.
        world.fakes().adverts->waitIdle();
        world.frames(1);
        if (shown() > before) at.push_back(back);
    }
    EXPECT_EQ(at, (std::vector<int>{1, 4, 7, 10, 15}));
}

TEST_F(HomeAdverts, SubscribersEarlyPlayersTicketHoldersAndOneEditionSeeNone) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"before the decoration tutorial", [this] { settings().set_tut_deco(0); }},
        {"fifty tickets", [this] { dm().changeAdsTicketsNum(50); }},
        {"skip set", [this] { settings().set_SkipAllAds(1); }},
        {"TAPTAP", [] { ZNGameManager::Instance().channelType = ZNConstants::ChannelType::TAPTAP; }},
        {"not armed", [] { ZNGameManager::Instance().isShowInteAds = false; }},
    };
    // The cases share one world. armed() restores the tutorial and the arming flag, and the end of
    // the loop restores tickets, skip and edition; a new case that changes anything else needs its
    // own reset.
    for (const auto& c : cases) {
        armed();
        c.set();
        const int before = ZNGameManager::Instance().battleTimes;
        adverts().checkInteAds();
        // A refused check leaves the count of returns alone, so it does not use up a place in the
        // schedule.
        EXPECT_EQ(ZNGameManager::Instance().battleTimes, before) << c.what;
        dm().changeAdsTicketsNum(-dm().getAdsTicketsNum());
        settings().set_SkipAllAds(0);
        ZNGameManager::Instance().channelType = ZNConstants::ChannelType::GP;
    }
}

TEST_F(HomeAdverts, TheFirstArmedCheckExplainsThenShowsASecondLater) {
    armed();
    settings().set_FirstTimeShowAdsExplain(0);
    adverts().checkInteAds();
    EXPECT_EQ(settings().FirstTimeShowAdsExplain(), 1);
    EXPECT_EQ(shown(), 0);
    world.advance(0.6f);
    world.tap("PopoutConfirmAdsExplain/AlertWindow/OkayButton");
    // Nothing shows half a second after the tap, and the advert is there at 1.5 s: the wait runs
    // from the confirmation, not from the check.
    world.advance(0.5f);
    EXPECT_EQ(shown(), 0);
    world.advance(1.0f);
    EXPECT_EQ(shown(), 1);
}

TEST_F(HomeAdverts, TheGemVideoCoolsForFourMinutesInTheStoreEdition) {
    auto& btn = *home().videoGemBtn;
    settings().set_watchVideoFor5Gem("20260504115601");  // 3 min 59 s before noon
    adverts().checkWatchVideoBtn();
    EXPECT_FALSE(btn.interactable);
    // 11:56:01 to noon is 239 s of 240, which leaves 1. One second more and the button opens, with
    // -1 for no wait.
    EXPECT_FLOAT_EQ(home().remainT, 1);
    settings().set_watchVideoFor5Gem("20260504115600");
    adverts().checkWatchVideoBtn();
    EXPECT_TRUE(btn.interactable);
    EXPECT_FLOAT_EQ(home().remainT, -1);
    // The cool-down is already over here, so the count of 20 alone shuts the button, and no
    // countdown is written.
    player().set_watchVideoFor5GemLimit(20);
    adverts().checkWatchVideoBtn();
    EXPECT_FALSE(btn.interactable);
    EXPECT_EQ(home().videoGemCountDown->text, "");

    auto& coin = *home().videoCoinBtn;
    player().set_watchVideoFor5ConicLimit(0);
    settings().set_watchVideoForConinGem10("20260504115900");
    adverts().checkWatchVideoCoinBtn();
    EXPECT_FALSE(coin.interactable) << "one minute of two";
    // The stamp stays at one minute ago; only the edition changes between the two checks.
    ZNGameManager::Instance().channelType = ZNConstants::ChannelType::OFFICIAL;
    adverts().checkWatchVideoCoinBtn();
    EXPECT_TRUE(coin.interactable) << "no cool-down in the other editions";
    ZNGameManager::Instance().channelType = ZNConstants::ChannelType::GP;
}
} // namespace
