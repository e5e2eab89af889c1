// The battle seats: buying in order for coins, the empty seat's picker, the roster's
// capacity line and the automatic team.
#include "knight_world.h"

namespace {
struct Seats : KnightWorld, ::testing::Test {
    KVSingleHeroTeamItem& seat(int i) { return *seats().heroTeamItems[size_t(i)].get(); }
    bool unlocked(int i) { return (*settings().seatUnlocked)[size_t(i)] == 1; }
};

TEST_F(Seats, SeatsAreBoughtInOrderAndCoinsAreCheckedFirst) {
    ASSERT_TRUE(ZNHeroSelect::open(world.engine()));
    dm().SetCoin(Number(100));
    // Seat 3 costs 5000, so 100 coins fail the price check while seats 1 and 2 are still unbought
    // as well; the message shows which check runs first.
    seat(3).unlockBtnTapped();
    EXPECT_EQ(lastMessage(), ZNGameManager::T("CoinsNotEnough")) << "coins come first, whatever the seats";
    dm().SetCoin(Number(10000));
    // Now 10000 covers the 5000, so the refusal comes from the unbought seats before this one, and
    // no coins are taken.
    seat(3).unlockBtnTapped();
    EXPECT_EQ(lastMessage(), ZNGameManager::T("UnlockPreFirst"));
    EXPECT_FALSE(unlocked(3));
    EXPECT_EQ(dm().GetCoin(), Number(10000));

    seat(1).unlockBtnTapped();
    EXPECT_TRUE(unlocked(1));
    EXPECT_EQ(dm().GetCoin(), Number(9800));
    EXPECT_FALSE(shown("HeroSelect/Seats/Seat1/UnlockButton"));
    EXPECT_TRUE(shown("HeroSelect/Seats/Seat2/UnlockButton"));
    // The list is indexed by seat number from 0, so seat 1 costs 200, seat 2 costs 1000 and seat 5
    // costs 100000.
    for (int i : {1, 2, 3, 4, 5}) EXPECT_EQ(KVSingleHeroTeamItem::priceOf(i), Number(std::vector<int>{200, 200, 1000, 5000, 20000, 100000}[size_t(i)]));
}

TEST_F(Seats, AnEmptySeatOpensThePickerAndTheChosenKnightSitsThere) {
    const int a = join(5), b = join(40005);
    dm().SetHeroTeam(0, a);
    ASSERT_TRUE(ZNHeroSelect::open(world.engine()));
    world.frames(2);
    seat(1).heroBtnTapped();  // locked: nothing
    EXPECT_FALSE(picker().isOpen());
    // Unlocking through the settings skips the purchase; HeroPanelInit then brings the open seats
    // up to date before the tap.
    settings().seatUnlocked->at(1) = 1;
    seats().HeroPanelInit();
    seat(1).heroBtnTapped();
    world.frames(30);
    ASSERT_TRUE(picker().isOpen());
    EXPECT_EQ(picker().pageController->itemsCount, 1) << "only knights not in the team";
    world.tap("HomeCanvas/HeroesSelect/Grid/Content/Row0/Cell0");
    world.advance(1);
    // The choice must reach both the team data and the seats' own heroesId, or the two would
    // disagree about seat 1.
    EXPECT_EQ(dm().GetHeroHashcodeByTeamIndex(1), b);
    EXPECT_FALSE(picker().isOpen());
    EXPECT_EQ(seats().heroesId[1], b);
}

TEST_F(Seats, TheRosterLineCountsTheBoughtPlacesAndHidesTheOfferAtTheMaximum) {
    join(5);
    player().set_addKnightNum(3);
    dm().setMaxKnightHireNum(24);
    ASSERT_TRUE(KVKnightManagePanel::open(world.engine()));
    const std::string line = roster().knightNumText->text;
    // Only the tail is compared, since the text before it holds the counts. The 3 set above shows
    // as +9. A line shorter than the tail would make substr throw, as the subtraction wraps.
    EXPECT_EQ(line.substr(line.size() - std::string("<color=#68C26C>(+9)</color>").size()),
              "<color=#68C26C>(+9)</color>");
    EXPECT_TRUE(shown("KnightManagePanel/ItemUnlock"));
    EXPECT_FALSE(shown("KnightManagePanel/CrossInfo")) << "dimension 0";
    dm().setMaxKnightHireNum(60);
    // The panel is already open, so it is filled again to take up the new maximum of 60.
    roster().knightsInit(false);
    EXPECT_FALSE(shown("KnightManagePanel/ItemUnlock"));
}
// The roster's place offer opens the building panel; closing it shows the roster with the
// room the guild hall now gives.
TEST_F(Seats, TheRosterOfferOpensTheBuildingsAndTheRosterCountsAgainAfter) {
    join(5);
    dm().setMaxKnightHireNum(24);
    ASSERT_TRUE(KVKnightManagePanel::open(world.engine()));
    world.advance(0.5f);
    world.tap(std::string(kCanvas) + "KnightManagePanel/ItemUnlock");
    world.advance(0.5f);
    ASSERT_TRUE(shown("DecorationPanel"));
    dm().setMaxKnightHireNum(27);  // the guild hall raised meanwhile
    world.tap(std::string(kCanvas) + "DecorationPanel/CloseButton");
    world.advance(0.5f);
    EXPECT_FALSE(shown("DecorationPanel"));
    // The test makes no knightsInit call here: closing the buildings must bring the recount from
    // 24 to 27 by itself.
    EXPECT_NE(roster().knightNumText->text.find("/27"), std::string::npos) << roster().knightNumText->text;
    EXPECT_FALSE(ZNGameManager::Instance().isFromKnightManagerPanel);
}
}  // namespace
