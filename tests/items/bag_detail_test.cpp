// The bag item detail: sale prices and selling, decomposing awakening stones, the
// summon from 50 stones, and the worn-item detail that only shows.
#include "item_world.h"

#include "platform/ui/text.h"
#include "shell/pages/KVPageController.h"

namespace {
// Opens the item detail through the bag, as a player would, and hands back the panel for direct
// checks.
struct Detail : ItemWorld, ::testing::Test {
    // Opens the detail of the first card of the tab.
    KVBagItemDetail& openCard(void (KVBagPanel::*tab)()) {
        // Stock must be added before this call: tapping the tab that is already shown does not
        // refresh its cards.
        openBag();
        (bag().*tab)();
        // Takes the first card, so a test should hold one stack of the kind it opens.
        bag().pageController->items[0]->BtnTapped();
        world.frames(2);
        return detail();
    }
    // A reference that is not set counts as off, like an inactive object.
    bool on(const platform::Ref<platform::Object>& o) { return o && o->activeSelf(); }
};

TEST(DetailPrices, OnePieceSellsForAFiftiethAtLeastOneAndAtMostTwoHundredThousand) {
    // 500 / 50 is 10. 10 / 50 is below one and is lifted to 1, but a price of 0 stays 0. 20000000
    // / 50 would be 400000 and is cut to 200000.
    for (auto [buy, price] : {std::pair{10, 1}, {0, 0}, {500, 10}, {20000000, 200000}})
        EXPECT_EQ(KVBagItemDetail::getSellPriceBySellPrice(Number(buy)), Number(price)) << buy;
}

TEST_F(Detail, SellingAllThreeAtFiveHundredPaysThirty) {
    dm().addHandheld(50012, 1, 0, 0, 3);
    auto& d = openCard(&KVBagPanel::handheldTypeBtnTapped);
    EXPECT_EQ(d.sellOneText->text, "10");
    EXPECT_EQ(d.sellAllText->text, "30");
    // The balance is compared with its earlier value, so the test does not depend on the coins the
    // world starts with.
    const Number before = dm().GetCoin();
    world.tap("HomeCanvas/BagItemDetail/SellAll");
    EXPECT_EQ(dm().GetCoin(), before + 30);
    EXPECT_NE(messages().find(ZNGameManager::T("GetCoins") + "30"), std::string::npos);
    EXPECT_EQ(unequipped(50012), 0);
}

TEST_F(Detail, SellingTheLastPieceClosesTheDetailAndRefreshesTheBag) {
    dm().addArmor(40012, 1, 0, 0, 1);
    openCard(&KVBagPanel::armorTypeBtnTapped);
    EXPECT_EQ(bag().numText->text, "容量:1/12");
    world.tap("HomeCanvas/BagItemDetail/SellOne");
    // Leaves time for the panel to close before its state is read.
    world.advance(1);
    EXPECT_FALSE(shown("BagItemDetail"));
    EXPECT_EQ(bag().numText->text, "容量:0/12");
}

TEST_F(Detail, AnItemWithoutPriceSaysItCannotBeSold) {
    dm().addHandheld(9999, 5, 0, 7, 1);
    auto& d = openCard(&KVBagPanel::handheldTypeBtnTapped);
    EXPECT_EQ(d.sellOneTitleText->text, ZNGameManager::T("NoSold"));
    EXPECT_FALSE(on(d.sellOnePrice));
    EXPECT_EQ(d.itemDes->text, ZNGameManager::T("SpecialItem"));
    // The handler is called directly, so it must refuse by itself and not rely on the hidden
    // price.
    d.sellOneBtnTapped();
    EXPECT_EQ(unequipped(9999), 1);
}

TEST_F(Detail, DecomposingThreeSecondRankStonesGivesNineBadges) {
    // Each stone yields three badges, and one tap takes the whole stack: 3 * 3 = 9.
    dm().addMaterial(10027, 3);
    auto& d = openCard(&KVBagPanel::materialTypeBtnTapped);
    EXPECT_TRUE(on(d.resolveBtn));
    world.tap("HomeCanvas/BagItemDetail/ResolveButton");
    EXPECT_EQ(materialNum(10027), 0);
    EXPECT_EQ(materialNum(10073), 9);
}

TEST_F(Detail, SummoningNeedsFiftyStonesAndRoomInTheRoster) {
    struct Case {
        int stones;
        bool fullRoster;
        const char* term;
    };
    // 49 is one short of the price. The second case holds more than enough stones, so only the
    // full roster can be the reason for its refusal.
    for (auto [stones, fullRoster, term] :
         {Case{49, false, "NeedSummonStoneNum"}, {60, true, "GuildFull"}}) {
        // Without this the 49 stones of the first round would add to the 60 of the second.
        player().materials->clear();
        dm().addMaterial(10072, stones);
        // Setting the limit to the present number of knights fills the roster without hiring
        // anyone.
        dm().setMaxKnightHireNum(fullRoster ? int(player().heroesOwned->size()) : 30);
        auto& d = openCard(&KVBagPanel::materialTypeBtnTapped);
        ASSERT_TRUE(on(d.summonBtn)) << term;
        d.summonBtnTapped();
        world.frames(2);
        EXPECT_NE(messages().find(ZNGameManager::T(term)), std::string::npos) << term;
        EXPECT_EQ(materialNum(10072), stones) << "nothing consumed";
        EXPECT_FALSE(dm().checkHeroOwned(10000005));
        // Closed at once, so that the next round opens the detail afresh.
        d.closeWithNoAnim();
    }
}

TEST_F(Detail, FiftyStonesSummonTheirKnight) {
    dm().addMaterial(10072, 50);
    auto& d = openCard(&KVBagPanel::materialTypeBtnTapped);
    d.summonBtnTapped();
    d.summonBtnTapped(); // a second tap during the summoning does nothing
    // Lets the summoning run to its end, after which the knight, the stones and the busy flag are
    // checked together.
    world.advance(3);
    EXPECT_TRUE(dm().checkHeroOwned(10000005));
    EXPECT_EQ(materialNum(10072), 0);
    EXPECT_FALSE(d.isProccessingSummon);
}

TEST_F(Detail, AFlagOfAKnightNoLongerOwnedIsClearedAndTheSummonOffered) {
    // Only the flag is set; no such knight joins. Opening the card has to notice the mismatch,
    // clear the flag and offer the summon again.
    player().set_rareKnight5Owned(true);
    dm().addMaterial(10079, 50);
    auto& d = openCard(&KVBagPanel::materialTypeBtnTapped);
    EXPECT_FALSE(player().rareKnight5Owned());
    EXPECT_TRUE(on(d.summonBtn));
}

TEST_F(Detail, AWornItemsDetailHidesTheControlsOfTheLastBagCard) {
    dm().addHandheld(50012, 1, 0, 0, 3);
    // The bag card is opened first so that its sale controls are on and it remains the panel's
    // last bag item.
    auto& d = openCard(&KVBagPanel::handheldTypeBtnTapped);
    d.closeWithNoAnim();
    // Type and item have to be set before initEquipItemDetail, which draws from them.
    d.equipType = ZNConstants::ItemsType::Armor;
    d.equipItem = {40012, 4, 1};
    d.initEquipItemDetail();
    for (auto* o : {&d.sellOnePrice, &d.sellAllBtn, &d.useBtn, &d.summonBtn, &d.resolveBtn}) EXPECT_FALSE(on(*o));
    EXPECT_EQ(d.levelText->text, "LV.4");
    // Both sale handlers run although their controls are hidden. If they still acted on the
    // earlier card, the three swords would shrink.
    d.sellAllBtnTapped();
    d.sellOneBtnTapped();
    EXPECT_EQ(unequipped(50012), 3) << "the bag card is left alone";
}

TEST_F(Detail, AnExperiencePotionOnAFullKnightIsRefused) {
    const int knight = join(5);
    dm().addPotion(10090, false, 2);
    auto& d = openCard(&KVBagPanel::propTypeBtnTapped);
    EXPECT_TRUE(on(d.useBtn));
    // The knight is filled up after the detail opens, so the refusal must come from the check made
    // on use. The next line makes sure the limit was really reached.
    dm().addKnightExp(knight, Number("999999999999999"));
    ASSERT_TRUE(dm().checkKnightsMaxExp(knight));
    d.useOnePotionBtnTapped(knight, "knight");
    world.frames(2);
    EXPECT_NE(messages().find(ZNGameManager::T("PotionExpMax")), std::string::npos);
    EXPECT_FALSE(asked("UsePotionHintExp"));
}

TEST_F(Detail, APermanentPotionUsedOnAPickedKnightRaisesItsStat) {
    const int knight = join(5);
    dm().addPotion(10081, false, 2); // STR +5
    auto& d = openCard(&KVBagPanel::propTypeBtnTapped);
    world.tap("HomeCanvas/BagItemDetail/UseButton");
    // The use button records why a knight is being picked, and the same value goes into
    // knightChosen below.
    EXPECT_EQ(ZNGameManager::Instance().knightSelectType, ZNConstants::KnightSelectType::UsePotion);
    auto& pick = picker();
    ASSERT_TRUE(pick.isOpen());
    pick.knightChosen(ZNConstants::KnightSelectType::UsePotion, knight, *pick.pageController->items[0]);
    // The question needs these frames to appear before it can be answered.
    world.frames(2);
    answer(true);
    // The knight stores the bonus as text, so the item's value is converted before the comparison.
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(knight)->n_strPotionAdd(), Number(d.param).ConvertNumberToString());
    EXPECT_EQ(d.bagItem->itemNum, 1);
}
} // namespace
