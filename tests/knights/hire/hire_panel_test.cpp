// The hire panel on screen: opening, a seat on the candidate card, paid and tutorial
// hires, a full roster, hire all, and the free and gem refreshes.
#include "foundations/ZNGameState.h"
#include "tavern_world.h"

namespace {

struct HirePanelTest : ::testing::Test {
    TavernWorld t;
    void SetUp() override {
        // Marks the first hire as done, so prices apply from the start. The coins are plentiful,
        // which leaves room in the roster as the thing that can stop a hire.
        t.settings().set_tut_hire(1);
        t.settings().set_RefreshEmployersOnce(1);
        t.dm().SetCoin(Number(5000000));
    }
};

TEST_F(HirePanelTest, ATappedSeatOpensOnTheCardAndItsHireTakesPriceAndSeat) {
    t.open();
    EXPECT_EQ(t.text("HintText"), ZNGameState::T("clickKnightHintText"));
    EXPECT_FALSE(t.active("EmployerDetailPanel"));
    // Id and name are read before the hire, because the seat shows its empty text afterwards.
    const int id = t.seatId(4);
    const std::string name = t.text("Seats/Seat4/Name");
    // An empty seat has id 0, and tapping one would make the card checks meaningless.
    ASSERT_NE(id, 0);
    ASSERT_FALSE(name.empty());
    t.tap("Seats/Seat4");
    ASSERT_TRUE(t.active("EmployerDetailPanel"));
    EXPECT_EQ(t.text("EmployerDetailPanel/Name"), name);
    EXPECT_EQ(t.card().currentSelectHeroId, id);
    EXPECT_TRUE(t.active("EmployerDetailPanel/SkillRow/Skill0")) << "the card's skill row is filled";
    EXPECT_TRUE(t.text("HintText").empty());

    // Coins and price are kept before the tap: the hire changes the first and closes the card that
    // holds the second.
    const Number coins = t.dm().GetCoin(), price = t.card().buyprice_gold;
    const int before = t.knights();
    t.tap("EmployerDetailPanel/HireButton");
    EXPECT_EQ(t.knights(), before + 1);
    EXPECT_EQ(t.newest().id(), id);
    EXPECT_EQ(t.dm().GetCoin(), coins - price);
    EXPECT_TRUE(t.dm().getEmployer(4)->isHired());
    EXPECT_TRUE(t.active("Seats/Seat4/EmptyText"));
    EXPECT_FALSE(t.active("EmployerDetailPanel"));
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("YouGot") + " " + name);
}

TEST_F(HirePanelTest, TheFirstHireIsFreeWithTooFewCoinsAndChargedWithEnough) {
    for (bool enough : {false, true}) {
        SCOPED_TRACE(enough);
        // Each round needs a world of its own, since the free hire is spent for good once it is
        // used. The fixture's world t plays no part here.
        TavernWorld w;
        w.settings().set_tut_hire(0);
        w.dm().SetCoin(Number::Zero);
        w.open();
        EXPECT_EQ(w.dm().GetCoin(), Number(1000)) << "opening lifts the coins";
        w.tap("Seats/Seat0");
        const Number price = w.card().buyprice_gold;
        // Set after opening, because opening raised the balance to 1000. Both rounds must end at
        // zero coins for different reasons: with the exact price it is charged in full, and with
        // none the hire is free.
        w.dm().SetCoin(enough ? price : Number::Zero);
        w.tap("EmployerDetailPanel/HireButton");
        EXPECT_EQ(w.knights(), 1);
        EXPECT_EQ(w.dm().GetCoin(), Number::Zero);
        // The flag flips on the first hire, whether or not it was paid for, so the next seat is
        // refused without coins.
        EXPECT_EQ(w.settings().tut_hire(), 1);
        w.tap("Seats/Seat1");
        w.dm().SetCoin(Number::Zero);
        w.tap("EmployerDetailPanel/HireButton");
        EXPECT_EQ(w.knights(), 1) << "afterwards the price counts";
        EXPECT_EQ(w.lastMessage(), ZNGameState::T("CoinsNotEnough"));
    }
}

TEST_F(HirePanelTest, AFullRosterRefusesWithTheCastleHintAndTakesNothing) {
    t.open();
    // Leaves no free place in the roster. The seat can still be tapped and its card opened; the
    // refusal comes at the hire button.
    t.roomFor(0);
    t.tap("Seats/Seat2");
    const Number coins = t.dm().GetCoin();
    const int before = t.knights();
    t.tap("EmployerDetailPanel/HireButton");
    EXPECT_EQ(t.knights(), before);
    EXPECT_EQ(t.dm().GetCoin(), coins);
    EXPECT_FALSE(t.dm().getEmployer(2)->isHired());
    // The panel's refusal has a second line with the castle hint.
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("GuildFull") + "\n" + ZNGameState::T("UpgradeMainCastleHint"));
}

TEST_F(HirePanelTest, HireAllFillsTheRoomInSeatOrderAndRefusesTheRest) {
    t.open();
    std::vector<int> ids;
    for (int i = 0; i < KVHirePanel::kSeats; ++i) ids.push_back(t.seatId(i));
    // Two places for nine seats, so the order in which seats are handled decides who gets in.
    t.roomFor(2);
    const int before = t.knights();
    t.tap("HireAllButton");
    EXPECT_EQ(t.knights(), before + 2);
    const auto& owned = t.owned();
    // New knights are added at the end of the roster, so seat 0 must be next to last and seat 1
    // last.
    EXPECT_EQ(owned[owned.size() - 2]->id(), ids[0]);
    EXPECT_EQ(owned.back()->id(), ids[1]);
    for (int i = 0; i < KVHirePanel::kSeats; ++i) EXPECT_EQ(t.dm().getEmployer(i)->isHired(), i < 2) << i;
    int full = 0;
    // Counts messages that begin with the roster text, because the castle hint follows it. Nine
    // seats less two hired leave seven refusals.
    for (const auto& m : t.messages()) full += m.rfind(ZNGameState::T("GuildFull"), 0) == 0 ? 1 : 0;
    EXPECT_EQ(full, 7);
}

TEST_F(HirePanelTest, FreeRefreshAfterSixHundredSecondsStartsANewPeriod) {
    t.open();
    EXPECT_FALSE(t.active("FreeRefreshButton"));
    EXPECT_TRUE(t.active("AdsRefreshButton"));
    EXPECT_EQ(t.text("NextRefreshTime/CdText"), "00:09:59");

    // 599 seconds after the first opening, one short of the free refresh. Reopening has to work
    // out the remaining second from the stored time.
    t.clockAt(2026, 5, 4, 12, 9, 59);
    t.panel().closeBtnTapped();
    // Advancing the world runs engine time but leaves the wall clock alone, as the stamp checked
    // further down still reads 12:09:59.
    t.world.advance(1);
    t.open();
    EXPECT_FALSE(t.active("FreeRefreshButton"));
    // Slightly more than the second that was left, so the count-down ends while the panel is open.
    t.world.advance(1.1f);
    EXPECT_TRUE(t.active("FreeRefreshButton")) << "the count-down ran out";
    EXPECT_FALSE(t.active("NextRefreshTime"));

    // Folds three seat ids into one number. A different result proves that at least one seat
    // changed.
    const int before = t.seatId(0) ^ t.seatId(1) ^ t.seatId(2);
    t.tap("FreeRefreshButton");
    EXPECT_NE(t.seatId(0) ^ t.seatId(1) ^ t.seatId(2), before);
    // The free refresh stores the current time, and the next 600 seconds are counted from there.
    EXPECT_EQ(t.settings().employersRefreshTime(), "20260504120959");
    EXPECT_FALSE(t.active("FreeRefreshButton"));
    t.world.frames(1);
    EXPECT_EQ(t.text("NextRefreshTime/CdText"), "00:09:59");
}

TEST_F(HirePanelTest, AGemRefreshRedrawsAndLeavesTheCountDown) {
    t.open();
    // Moves the count-down away from its full length. Without this a wrongly restarted count-down
    // would look the same as one left alone.
    t.world.advance(3);
    const float remain = t.panel().remainT;
    const std::string stored = t.settings().employersRefreshTime();
    // Exactly one refresh at two gems, so the same tap further down finds no gems and is refused.
    t.player().set_gem(2);
    const int before = t.seatId(0) ^ t.seatId(5) ^ t.seatId(8);
    t.tap("GemRefreshButton");
    EXPECT_EQ(t.dm().GetGem(), 0);
    EXPECT_NE(t.seatId(0) ^ t.seatId(5) ^ t.seatId(8), before);
    EXPECT_EQ(t.settings().employersRefreshTime(), stored);
    EXPECT_NEAR(t.panel().remainT, remain, 0.1f);

    const int seat = t.seatId(0);
    t.tap("GemRefreshButton");
    EXPECT_EQ(t.seatId(0), seat);
    EXPECT_EQ(t.lastMessage(), ZNGameState::T("DiamondNotEnough"));
    EXPECT_TRUE(t.storeOffered());
}

TEST_F(HirePanelTest, AnUnreadableRefreshTimeOffersTheFreeRefresh) {
    // Undoes the setting from SetUp. With a refresh time that can't be read, the panel treats the
    // period as over rather than waiting.
    t.settings().set_RefreshEmployersOnce(0);
    t.settings().set_employersRefreshTime("not a time");
    t.open();
    EXPECT_TRUE(t.active("FreeRefreshButton"));
    EXPECT_FALSE(t.active("AdsRefreshButton"));
}

}  // namespace
