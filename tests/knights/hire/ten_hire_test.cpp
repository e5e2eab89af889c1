// The gem ten-hires and the medal hire: their prices and room checks, the medal
// knights' star upgrades by the owner's best knight, the daily energy streak and its
// reward, and draws that a second tap or a spend during the animation must not
// turn into double charges.
#include "battle/adverts/KVAdsController.h"
#include "foundations/ZNGameState.h"
#include "knights/hire/KVHireTenDiaKnights.h"
#include "knights/hire/KVHireTenPanel.h"
#include "platform/ui/selectable.h"
#include "tavern_world.h"

namespace {

struct TenHireTest : ::testing::Test {
    TavernWorld t;
    // Each test begins with no gems and 30 free places, so whatever it pays with, or lacks, is set
    // in the test itself.
    void SetUp() override {
        t.settings().set_tut_hire(1);
        t.player().set_gem(0);
        t.roomFor(30);
        t.open();
    }
    KVHireTenDiaKnights& medal() { return *t.panel().gameObject().getComponentInChildren<KVHireTenDiaKnights>(true); }
    // An owned five-star knight whose stars reach `best`.
    void ownBest(int best) {
        const int id = ZNDataManager::CreateHeroId(0, 5);
        // The hash includes `best`, so calling this twice with different values adds two separate
        // knights. The star-ups are what lies above five: a best of 12 is five stars and 7
        // star-ups, and a best of 5 has none.
        t.dm().setHeroOwned(id, 5, Number(0), 424242 + best, "NoMan", Number(1), best - 5);
        t.roomFor(30);
    }
    // The default of 21 is the lowest kingdom level at which the medal hire reacts. Level 20 is
    // used to test the lock.
    void openMedal(int kingdomLv = 21) {
        t.player().set_kingdomLv(kingdomLv);
        t.tap("DiaHireButton");
    }
    void setMedals(int n) {
        // The current medals are taken away first, so `n` becomes the total and is not added to
        // what was there.
        t.dm().subMedalNum(t.dm().getMedalNum());
        t.dm().addMedalNum(Number(n));
    }
};

TEST_F(TenHireTest, GemTenHiresGiveTenKnightsForTheirPrice) {
    struct Case {
        const char* button;
        int price;
    };
    for (const Case c : {Case{"TenHireButton", 800}, Case{"TenAllHireButton", 1888}}) {
        SCOPED_TRACE(c.button);
        // The purse holds exactly the price of this case, so the zero balance below confirms the
        // amount charged.
        t.player().set_gem(c.price);
        const int before = t.knights();
        t.tap("RareHireButton");
        t.tap(std::string("GetKnightPanel/") + c.button);
        t.world.advance(1.2f);
        EXPECT_EQ(t.dm().GetGem(), 0);
        ASSERT_EQ(t.knights(), before + 10);
        ASSERT_EQ(t.panel().hireTenIds.size(), 10u);
        int fives = 0;
        for (int hash : t.panel().hireTenIds) {
            auto k = t.dm().GetHeroOwnedByHashcode(hash);
            ASSERT_TRUE(k);
            fives += k->lv() == 5;
        }
        // The 800 hire promises one five-star knight and luck may add more, hence the lower bound.
        // For the 1888 hire the bound of 10 is also the maximum, so every knight must have five
        // stars.
        EXPECT_GE(fives, c.price == 800 ? 1 : 10) << "the bonus position is five stars";
        EXPECT_TRUE(t.active("HireTenPanel"));
        EXPECT_TRUE(t.active("HireTenPanel/Cells/Cell9"));
        EXPECT_FALSE(t.active("HireTenPanel/Cells/Cell0/Light")) << "lights come after a second";
        // The first check came 1.2 seconds after the tap, when Cell0 was still dark. By 2.3
        // seconds the lights must be on, one for each five-star knight and none for the others.
        t.world.advance(1.1f);
        int lit = 0;
        for (int i = 0; i < 10; ++i) lit += t.active("HireTenPanel/Cells/Cell" + std::to_string(i) + "/Light");
        EXPECT_EQ(lit, fives);
        // The panel is closed so that the next case can start again from the tavern's own buttons.
        t.tap("HireTenPanel/CloseButton");
        t.world.advance(0.5f);
    }
}

TEST_F(TenHireTest, TenHiresRefuseWithNineFreePlacesOrTooFewGems) {
    t.player().set_gem(5000);
    // With 5000 gems both hires are affordable, so nine free places are the only possible reason
    // for a refusal. The second half turns this round: ten places are enough, and 799 gems are one
    // short.
    t.roomFor(9);
    const int before = t.knights();
    t.tap("RareHireButton");
    for (const char* b : {"TenHireButton", "TenAllHireButton"}) {
        t.tap(std::string("GetKnightPanel/") + b);
        t.world.advance(1.2f);
        EXPECT_EQ(t.lastMessage(), ZNGameState::T("GuildFull"));
    }
    EXPECT_EQ(t.knights(), before);
    EXPECT_EQ(t.dm().GetGem(), 5000);

    t.roomFor(10);
    t.player().set_gem(799);
    t.tap("GetKnightPanel/TenHireButton");
    t.world.advance(1.2f);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DiamondNotEnough"));
    EXPECT_EQ(t.knights(), before);
    EXPECT_EQ(t.dm().GetGem(), 799);
}

TEST_F(TenHireTest, ASecondTapOrASpendDuringTheDrawChargesNothingTwice) {
    // 1600 gems would pay for two hires. A second tap that got through would leave 0 gems and 20
    // new knights, so 800 and 10 show that it was ignored.
    t.player().set_gem(1600);
    const int before = t.knights();
    t.tap("RareHireButton");
    t.tap("GetKnightPanel/TenHireButton");
    t.tap("GetKnightPanel/TenHireButton");
    t.world.advance(1.2f);
    EXPECT_EQ(t.dm().GetGem(), 800);
    EXPECT_EQ(t.knights(), before + 10);
    t.tap("HireTenPanel/CloseButton");
    t.world.advance(0.5f);

    t.tap("GetKnightPanel/TenHireButton");
    t.player().set_gem(100);  // spent elsewhere while the animation plays
    t.world.advance(1.2f);
    // The tap was accepted with 800 gems in the purse, but the price is checked again when the
    // draw ends. With only 100 left nothing is charged and no knight joins, so the balance cannot
    // go below zero.
    EXPECT_EQ(t.dm().GetGem(), 100);
    EXPECT_EQ(t.knights(), before + 10);
}

TEST_F(TenHireTest, MedalKnightsTakeTheirStarUpgradesFromTheBestKnight) {
    struct Case {
        int best, one, ten;
    };
    // The rows fit best minus 9 for a single hire and best minus 7 for a ten-hire, neither going
    // below 1. A best of 11 gives 2 and 4, while a best of 6 gives 1 and 1.
    for (const Case c : {Case{6, 1, 1}, Case{9, 1, 2}, Case{11, 2, 4}, Case{15, 6, 8}}) {
        EXPECT_EQ(KVHireTenDiaKnights::singleStarUps(c.best), c.one) << c.best;
        EXPECT_EQ(KVHireTenDiaKnights::tenStarUps(c.best), c.ten) << c.best;
    }
    ownBest(15);
    // 178 medals pay for one single hire at 18 and then one ten-hire at 160, so the count goes
    // from 178 to 160 to 0.
    setMedals(178);
    openMedal();
    ASSERT_TRUE(t.active("DiaHeroHirePanel"));
    EXPECT_EQ(t.text("DiaHeroHirePanel/MedalNum"), "178");
    t.tap("DiaHeroHirePanel/Hire1Button");
    t.world.advance(1.2f);
    EXPECT_EQ(t.newest().lv(), 5);
    EXPECT_EQ(t.newest().starNumUpgradeTimes(), 6);
    // Five stars and 6 star-ups make 11, and the knight arrives with the maximum experience of the
    // level just below that.
    EXPECT_EQ(Number(t.newest().n_exp()), t.dm().getMaxExpByLv(10));
    EXPECT_EQ(t.dm().getMedalNum(), Number(160));

    const int before = t.knights();
    // The single hire leaves its knight's info panel open, and it is closed before the ten-hire is
    // tapped.
    t.tap("DiaHeroHirePanel/RareHeroInfoPanel/CloseButton");
    t.tap("DiaHeroHirePanel/Hire10Button");
    t.world.advance(1.2f);
    EXPECT_EQ(t.dm().getMedalNum(), Number::Zero);
    ASSERT_EQ(t.knights(), before + 10);
    // The best knight still has 15 stars after the single hire, whose knight has 11, so each of
    // the ten gets 15 minus 7, which is 8 star-ups.
    for (int hash : medal().hireTenIds) EXPECT_EQ(t.dm().getStarNumUpgradeTimes(hash), 8);
    EXPECT_TRUE(t.active("HireTenPanel"));
}

TEST_F(TenHireTest, TheMedalHireOpensOnlyAtItsLevelWithASixStarKnightAndEnoughMedals) {
    ownBest(5);
    openMedal(20);
    EXPECT_FALSE(t.active("DiaHeroHirePanel"));
    EXPECT_EQ((*t.settings().newFlagState)[10], 0) << "a locked hire is not marked seen";
    // At level 21 the hire counts as seen even though the panel stays shut. The flag follows the
    // level alone, while the panel also needs a knight of at least six stars.
    openMedal(21);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("C7DiaHero1"));
    EXPECT_FALSE(t.active("DiaHeroHirePanel"));
    EXPECT_EQ((*t.settings().newFlagState)[10], 1);

    ownBest(6);
    // One medal short of the price of 18. The panel still opens, because medals are checked at the
    // hire and not at the opening.
    setMedals(17);
    openMedal();
    ASSERT_TRUE(t.active("DiaHeroHirePanel"));
    const int before = t.knights();
    t.tap("DiaHeroHirePanel/Hire1Button");
    t.world.advance(1.2f);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("C7Knight7"));
    EXPECT_TRUE(t.storeOffered());
    // The store offer is turned down first, so that the next tap reaches the hire button again.
    t.declineStore();
    setMedals(18);
    t.tap("DiaHeroHirePanel/Hire1Button");
    t.world.advance(1.2f);
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.newest().starNumUpgradeTimes(), 1);
    EXPECT_EQ(t.dm().getMedalNum(), Number::Zero);
}

TEST_F(TenHireTest, TheEnergyStreakBreaksOnAMissedDayAndTakesOneInputADay) {
    ownBest(12);
    // The streak goes by calendar day, so the clock is pinned. With the real clock the same-day
    // and next-day steps could not be told apart.
    t.clockAt(2026, 5, 1, 10, 0, 0);
    openMedal();
    auto& m = medal();
    EXPECT_TRUE(m.inputEnergy());
    EXPECT_FALSE(m.inputEnergy()) << "a second input the same day";
    EXPECT_EQ(t.settings().allInputTimes(), 1);
    EXPECT_FALSE(m.inputEnergyBtn1->interactable);
    t.clockAt(2026, 5, 2, 9, 0, 0);
    // Moving the clock does not change the buttons by itself. The refresh compares the day with
    // the last input and enables them again.
    m.refeshProgress();
    EXPECT_TRUE(m.inputEnergyBtn1->interactable);
    EXPECT_TRUE(m.inputEnergy());
    EXPECT_EQ(t.text("DiaHeroHirePanel/Progress/ProgressText"), "2/7");
    t.clockAt(2026, 5, 4, 9, 0, 0);  // nothing on day 3
    // The last input was on day 2 and today is day 4, so the refresh drops the streak from 2 to 0.
    // Both inputs are open again to start a new one.
    m.refeshProgress();
    EXPECT_EQ(t.text("DiaHeroHirePanel/Progress/ProgressText"), "0/7");
    EXPECT_TRUE(m.inputEnergyBtn1->interactable);
    EXPECT_TRUE(m.inputEnergyBtn2->interactable);

    // A full streak waits for its reward: no input (the advert's included) goes past 7.
    t.settings().set_allInputTimes(7);
    // The last input is dated yesterday, so today's input would otherwise be allowed. The refusal
    // below can come only from the streak being full.
    t.settings().set_lastInputTime("20260503");
    m.refeshProgress();
    EXPECT_FALSE(m.inputEnergy());
    EXPECT_EQ(t.settings().allInputTimes(), 7);
    EXPECT_TRUE(t.active("DiaHeroHirePanel/GetRewardButton"));
    // Six days have passed since the last input. A streak of 1 to 6 would be broken by that, but 7
    // has to last until the reward is collected.
    t.clockAt(2026, 5, 9, 9, 0, 0);
    m.refeshProgress();
    EXPECT_EQ(t.settings().allInputTimes(), 7) << "a full streak is not broken by waiting";
}

TEST_F(TenHireTest, TheStreakRewardIsAFiveStarKnightOfTheStarBelowTheBest) {
    ownBest(12);
    openMedal();
    t.settings().set_allInputTimes(7);
    // Dating the last input today keeps the refresh from seeing a gap and makes the streak
    // current.
    t.settings().set_lastInputTime(ZNDataManager::getMyCurrTime().dayText());
    medal().refeshProgress();
    const int before = t.knights();
    t.tap("DiaHeroHirePanel/GetRewardButton");
    t.world.advance(1.2f);
    ASSERT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.newest().lv(), 5);
    EXPECT_EQ(t.newest().starNumUpgradeTimes(), 7);
    // The experience is compared with a written-out number as well as with the table, so a change
    // to the table's entry for level 11 is noticed here too.
    EXPECT_EQ(t.dm().getMaxExpByLv(11), Number(1992450));
    EXPECT_EQ(Number(t.newest().n_exp()), Number(1992450));
    // Collecting the reward empties the streak, so the same seven days cannot pay twice.
    EXPECT_EQ(t.settings().allInputTimes(), 0);
    EXPECT_EQ(t.text("DiaHeroHirePanel/Progress/ProgressText"), "0/7");
}

// The advert input of the day may be paid by a ticket; once today's input is in, no
// advert, ticket or gems are asked for it.
TEST_F(TenHireTest, TheAdvertEnergyInputTakesATicketOnceADay) {
    ownBest(12);
    t.clockAt(2026, 5, 1, 10, 0, 0);
    openMedal();
    // With no advert ready, the confirm button in the popout pays with a ticket instead.
    t.world.fakes().adverts->setNotReady(platform::AdKind::Rewarded);
    // Only changes can be applied to the ticket count, so the difference to 2 is added. One ticket
    // spent then leaves 1, and a second one spent by mistake would leave 0.
    t.dm().changeAdsTicketsNum(2 - t.dm().getAdsTicketsNum());
    t.tap("DiaHeroHirePanel/InputAdsButton");
    t.world.advance(0.6f);
    t.world.tap("PopoutAds1/AlertWindow/ConfirmButton");
    t.world.advance(0.6f);
    EXPECT_EQ(t.settings().allInputTimes(), 1);
    EXPECT_EQ(t.dm().getAdsTicketsNum(), 1);

    EXPECT_FALSE(KVAdsController::Instance().canDeliver(ZNConstants::AdsRewardType::DiaKnights));
    // Both ways in are tried, the button's handler and the advert controller itself. Each must
    // stop before opening the popout, since today's input is already in.
    medal().inputAdsBtnTapped();
    KVAdsController::Instance().watchAdsForDiaKnights();
    t.world.advance(0.6f);
    EXPECT_FALSE(t.world.shows("PopoutAds1"));
    EXPECT_EQ(t.dm().getAdsTicketsNum(), 1);
    EXPECT_EQ(t.settings().allInputTimes(), 1);
}

}  // namespace
