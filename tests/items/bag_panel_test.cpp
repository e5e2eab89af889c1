// The bag panel, its rows and cards: capacity label and empty hint per tab, the unlock
// offer and its price, paying for it, counts and the quick-sell badge.
#include "item_world.h"

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/pages/KVPageController.h"

namespace {
using Kind = ZNConstants::BagItemsType;

// Reaches cards by their index in the grid and rows through their cards.
struct Bag : ItemWorld, ::testing::Test {
    KVSingleBagItem& card(int i) { return *bag().pageController->items[size_t(i)].get(); }
    // A row holds four cards, so row r starts at card r * 4 and the group is found among that
    // card's parents.
    KVSingleBagGroup& row(int r) { return *card(r * 4).gameObject().getComponentInParent<KVSingleBagGroup>(); }
    std::string capacity() { return bag().numText->text; }
};

TEST(BagPrices, UnlockPricesTurnFromCoinsToGemsAfterFourUnlocks) {
    struct Case {
        int capacity;
        bool gem;
        int num;
    };
    // The samples fit a price that grows by a fixed amount for each row of four. In coins,
    // capacity 24 is the fourth step from 12: 4 * 40000 = 160000. In gems, 96 is the eighteenth
    // step from 28: 18 * 50 = 900.
    for (auto [capacity, gem, num] : {Case{12, false, 40000}, {16, false, 80000}, {24, false, 160000},
                                      {28, true, 50}, {32, true, 100}, {96, true, 900}}) {
        const auto p = KVSingleBagGroup::getUnlockPrice(capacity);
        EXPECT_EQ(p.IsGem, gem) << capacity;
        EXPECT_EQ(p.Num, num) << capacity;
    }
}

TEST(BagPrices, OneStackPriceForTheBadgeAndTheSale) {
    struct Case {
        int buy, count, price;
    };
    // The fiftieth is taken from the whole stack and then lifted to at least 1: 3 * 10 / 50 is 0.6
    // and gives 1, not 3. There is no upper limit here, so 20000000 gives 400000.
    for (auto [buy, count, price] : {Case{10, 1, 1}, {10, 3, 1}, {0, 5, 0}, {500, 3, 30}, {20000000, 1, 400000}})
        EXPECT_EQ(KVSingleBagItem::stackSellPrice(Number(buy), count), Number(price)) << buy << " x" << count;
}

TEST_F(Bag, AnEmptyWeaponBagShowsItsCapacityAndTheHintButMaterialsNeverDo) {
    openBag();
    EXPECT_EQ(capacity(), "容量:0/12");
    EXPECT_TRUE(shown("BagPanel/EmptyHint"));
    bag().materialTypeBtnTapped();
    EXPECT_EQ(capacity(), "容量:0/100");
    EXPECT_FALSE(shown("BagPanel/EmptyHint"));
    // The button of the shown tab is disabled while the others stay usable; index 4 is materials
    // and 0 is weapons.
    EXPECT_FALSE(bag().typeBtns[4]->interactable) << "the shown tab";
    EXPECT_TRUE(bag().typeBtns[0]->interactable);
}

TEST_F(Bag, TheOfferSitsOnTheFirstLockedRowAndEndsAtAHundred) {
    dm().addHandheld(50011, 1, 0, 0, 1);
    // The offering row is the capacity divided by four: 12 gives row 3, 28 row 7 and 96 row 24,
    // the last one. At 100 nothing is left to unlock, marked by -1.
    for (auto [unlocked, offerRow] : {std::pair{12, 3}, {28, 7}, {96, 24}, {100, -1}}) {
        player().set_handheldUnlockedNum(unlocked);
        // Opened again in each round so that the rows are built from the new capacity.
        openBag();
        // The offering row carries the present capacity in offeredNum; the others must hold -1.
        for (int r = 0; r < 25; ++r) EXPECT_EQ(row(r).offeredNum, r == offerRow ? unlocked : -1) << unlocked << " " << r;
        if (offerRow >= 0) {
            EXPECT_EQ(row(offerRow).priceText->text, Number(row(offerRow).unlockPrice.Num).ToString());
        }
    }
}

TEST_F(Bag, UnlockingPaysTheExactPriceOrSaysWhichCurrencyIsShort) {
    player().set_handheldUnlockedNum(12);
    // The purse is emptied and then given exactly the price at capacity 12, so a wrong charge
    // would leave a balance other than 0.
    dm().SubCoin(dm().GetCoin());
    dm().AddCoin(40000);
    openBag();
    world.tap("HomeCanvas/BagPanel/Cards/Content/Row3/Unlock");
    EXPECT_EQ(player().handheldUnlockedNum(), 16);
    EXPECT_EQ(dm().GetCoin(), Number(0));
    EXPECT_EQ(capacity(), "容量:0/16");

    player().set_handheldUnlockedNum(28);
    // ChangeGem takes a difference, so the negative balance empties it. At capacity 28 the price
    // is 50, and 49 is one short.
    dm().ChangeGem(-dm().GetGem());
    dm().ChangeGem(49);
    // The panel is already open, so it is drawn again to pick up the new capacity.
    bag().initBagPanel();
    row(7).unlockBtnTapped(); // below the visible part of the grid
    EXPECT_EQ(player().handheldUnlockedNum(), 28);
    EXPECT_EQ(dm().GetGem(), 49);
    EXPECT_NE(messages().find(ZNGameManager::T("DiamondNotEnough")), std::string::npos);
}

TEST_F(Bag, CardsShowCountsFromTwoAndQuickSellBadgesOnlyForSellableStacks) {
    dm().addHandheld(50011, 1, 0, 0, 1);
    dm().addHandheld(50012, 1, 0, 0, 2);
    dm().addHandheld(9999, 5, 0, 7, 1);
    openBag();
    // Cards are looked up by item id, so the test does not depend on their order in the grid.
    std::map<int, KVSingleBagItem*> byId;
    for (int i = 0; i < 3; ++i) byId[card(i).itemId] = &card(i);
    ASSERT_EQ(byId.size(), 3u);
    EXPECT_EQ(byId[50011]->numText->text, "");
    EXPECT_EQ(byId[50012]->numText->text, "X2");
    EXPECT_FALSE(byId[50011]->quickSellPanel->activeSelf()) << "quick-sell is off";
    bag().quickSellBtnTapped();
    EXPECT_TRUE(shown("BagPanel/QuickSellButton/On"));
    EXPECT_TRUE(byId[50012]->quickSellPanel->activeSelf());
    EXPECT_EQ(byId[50012]->quickSellPriceText->text, byId[50012]->getSellPrice().ToString());
    EXPECT_FALSE(byId[9999]->quickSellPanel->activeSelf());
}

TEST_F(Bag, QuickSellPaysWhatTheBadgeShowsAndTapsOpenNothing) {
    dm().addHandheld(50012, 1, 0, 0, 3);
    openBag();
    bag().quickSellBtnTapped();
    KVSingleBagItem& c = card(0);
    // In quick-sell mode a tap on the card itself must not open the detail.
    c.BtnTapped();
    EXPECT_FALSE(shown("BagItemDetail"));
    // Read before the sale, because selling the stack empties the card.
    const Number badge(c.quickSellPriceText->text);
    const Number before = dm().GetCoin();
    c.quickSellBtnTapped();
    EXPECT_EQ(dm().GetCoin(), before + badge);
    EXPECT_EQ(unequipped(50012), 0);
    EXPECT_EQ(capacity(), "容量:0/12");
}

TEST_F(Bag, TappingTheShownTabChangesNothing) {
    openBag();
    dm().addHandheld(50011, 1, 0, 0, 1);
    bag().handheldTypeBtnTapped();
    EXPECT_EQ(capacity(), "容量:0/12") << "not refreshed";
    // Going to another tab and back is what redraws the weapons.
    bag().armorTypeBtnTapped();
    bag().handheldTypeBtnTapped();
    EXPECT_EQ(capacity(), "容量:1/12");
}
} // namespace
