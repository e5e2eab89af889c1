// The lucky wheel: ten spins a period, a period of 24 hours from its start, the draw's
// 102 entries, and no advert spin while the wheel turns.
#include "../knights/tavern_world.h"
#include "shell/game/ZNGameManager.h"
#include "battle/adverts/KVAdsController.h"
#include "foundations/GameClock.h"
#include "foundations/RandomDraws.h"
#include "shop/adverts/KVLuckyPanel.h"


namespace {
// Sets the player's spin count, period start and gems, opens the wheel from the town and spins it
// with the gem button or through the adverts controller. The stored count and start must be in
// place before openWheel(), because opening the panel is what applies the 24-hour rule. The
// results are read from the player data, the wheel's own state and the message log.
struct Lucky : TavernWorld, ::testing::Test {
    KVLuckyPanel& wheel() { return *world.engine().findObjectOfType<KVLuckyPanel>(true); }
    void openWheel() {
        world.tap("HomeCanvas/LuckyButton");
        world.advance(0.5f);
    }
    // ChangeGem takes a difference, so the target is turned into one: with 4 gems, setGems(10)
    // adds 6.
    void setGems(int n) { dm().ChangeGem(n - dm().GetGem()); }
    void spinByGems() {
        world.tap("HomeCanvas/LuckyPanel/GemButton");
        world.advance(3.5f);
        // The prize is drawn, so either reward window may be up. dismiss() taps only a window that
        // exists.
        world.engine().find("PopoutGemRewardConfirmCon") ? dismiss("PopoutGemRewardConfirmCon")
                                                          : dismiss("PopoutCoinRewardConfirmCon");
    }
    void dismiss(const std::string& window) {
        if (world.engine().find(window + "/AlertWindow/OkayButton")) world.tap(window + "/AlertWindow/OkayButton");
        world.advance(0.6f);
    }
};

TEST_F(Lucky, TheTenthSpinIsAllowedAndTheEleventhRefused) {
    player().set_luckyTimes(9);
    // A period starting now keeps the nine spins; an expired one would be reset to 0 on opening.
    player().set_lastLuckyTime(KVLuckyPanel::periodText(GameClock::utcNow()));
    openWheel();
    setGems(10);
    spinByGems();
    EXPECT_EQ(player().luckyTimes(), 10);
    EXPECT_TRUE(wheel().GemBtn->greyscale);
    EXPECT_TRUE(wheel().AdsBtn->greyscale);
    const int gems = dm().GetGem();
    // Gives as many gems as the tenth spin had to pay from, so a refusal must come from the spin
    // count and not from the price.
    setGems(gems + 10);
    world.tap("HomeCanvas/LuckyPanel/GemButton");
    world.frames(2);
    EXPECT_EQ(dm().GetGem(), gems + 10) << "nothing charged";
    KVAdsController::Instance().watchAdsForLuckyWheel();
    world.frames(2);
    EXPECT_EQ(player().luckyTimes(), 10);
    int refused = 0;
    for (const auto& m : log->seen) refused += m == ZNGameManager::T("SummonDone");
    // One refusal comes from the gem button and one from the advert route.
    EXPECT_EQ(refused, 2);
}

TEST_F(Lucky, ThePeriodRestartsTwentyFourHoursAfterItsStart) {
    player().set_luckyTimes(7);
    player().set_lastLuckyTime(KVLuckyPanel::periodText(GameClock::utcNow()));
    // The period began at noon on the 4th, so this is its last minute; noon on the 5th already
    // belongs to the next one.
    clockAt(2026, 5, 5, 11, 59, 0);
    openWheel();
    EXPECT_EQ(player().luckyTimes(), 7) << "23 h 59 min";
    wheel().closeBtnTapped();
    world.advance(1);
    clockAt(2026, 5, 5, 12, 0, 0);
    openWheel();
    EXPECT_EQ(player().luckyTimes(), 0);
    const auto start = KVLuckyPanel::periodStart(player().lastLuckyTime());
    // The stored text may not parse, so the result is checked before it is dereferenced below.
    ASSERT_TRUE(start);
    EXPECT_EQ(start->momentText(), GameClock::utcNow().momentText());
    EXPECT_LT(std::stoll(player().lastLuckyTime()), 0) << "marked as a local time";
}

TEST_F(Lucky, TheDrawHasItsEntryCountsAndTheWheelStopsOnTheDrawnSector) {
    const float weights[] = {.008f, .55f, .012f, .3f, .05f, .08f};
    // The weights add up to 1, but the entries to 102: 0.8 counts as 1, 1.2 as 2 and .3f as 31,
    // which fits rounding up, since .3f lies slightly above 0.3. Don't tidy 31 to 30.
    const int expected[] = {1, 55, 2, 31, 5, 8};
    int total = 0;
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(RandomDraws::entryCount(weights[s]), expected[s]) << s;
        total += RandomDraws::entryCount(weights[s]);
    }
    EXPECT_EQ(total, 102);

    openWheel();
    setGems(10);
    world.tap("HomeCanvas/LuckyPanel/GemButton");
    world.advance(2.5f);
    EXPECT_FLOAT_EQ(wheel().wheelPanel->transform.rotationZ, float(wheel().finalAngle)) << "stopped on the sector";
    world.advance(0.5f);
    EXPECT_EQ(player().luckyTimes(), 1);
    EXPECT_FALSE(wheel().isProcesssing);
}

TEST_F(Lucky, NoAdvertSpinStartsWhileTheWheelTurns) {
    openWheel();
    setGems(10);
    // Leaves exactly one ticket, so that an advert request would have something to offer.
    dm().changeAdsTicketsNum(1 - dm().getAdsTicketsNum());
    world.tap("HomeCanvas/LuckyPanel/GemButton");
    world.frames(2);
    // Without a turning wheel the checks below would prove nothing.
    ASSERT_TRUE(wheel().isProcesssing);
    KVAdsController::Instance().watchAdsForLuckyWheel();
    world.advance(0.6f);
    EXPECT_FALSE(world.shows("PopoutAds1")) << "no ticket offered while the wheel turns";
    EXPECT_EQ(dm().getAdsTicketsNum(), 1);
    world.advance(3);
    // The one spin counted is the gem spin.
    EXPECT_EQ(player().luckyTimes(), 1);
}
} // namespace
