// The equipment upgrade tab: prices, which stacks the list offers, the result card, and
// an upgrade from the slots to the applied stacks with the clock stepped.
#include "forge_world.h"

#include "items/EquipUpResult.h"
#include "items/EquipUpSelect.h"
#include "items/KVSingEquipUp.h"
#include "shell/badges/KVEquipUpTimes.h"

namespace {
using ForgeKind = ZNConstants::ForgeType;
using Stack = EquipUpSelect::Stack;

TEST(EquipUpPrices, EssenceAndCoinsFollowTheMainItemsEffectiveLevel) {
    struct Case { int level, upLv, essence; long long coins; };
    // Essence costs 50 and coins cost 1000000 for each effective level, which is level plus
    // up-level: 6 + 2 = 8 gives 400 and 8000000. Level 0 costs nothing.
    for (auto c : {Case{6, 2, 400, 8000000}, Case{10, 0, 500, 10000000}, Case{0, 0, 0, 0}}) {
        EXPECT_EQ(KVEquipUpPanel::essencePrice(c.level + c.upLv), c.essence) << c.level << "+" << c.upLv;
        EXPECT_EQ(KVEquipUpPanel::coinPrice(c.level + c.upLv), Number(std::to_string(c.coins))) << c.level << "+" << c.upLv;
    }
}

TEST(EquipUpList, OffersUpgradableStacksAtTheMainItemsLevelAndNoneTwice) {
    const std::vector<Stack> bag = {
        {50065, 6, 2, 2},   // main candidate, two equal pieces
        {50085, 8, 0, 1},   // level 8 at up 0
        {50075, 7, 1, 1},   // level 7 at up 1: also 8
        {50074, 7, 1, 1},   // id not a multiple of 5
        {50105, 10, 10, 1}, // at the top up-level
        {50095, 9, 0, 1},   // level 9
    };
    auto ids = [](const std::vector<Stack>& v) {
        std::vector<int> out;
        for (auto& s : v) out.push_back(s.id);
        return out;
    };
    EquipUpSelect::Slots none;
    // With no main item chosen, level plays no part: only the id that is not a multiple of 5 and
    // the stack at up-level 10 drop out. The order of the bag is kept.
    EXPECT_EQ(ids(EquipUpSelect::eligible(bag, none, 0)), (std::vector<int>{50065, 50085, 50075, 50095}));
    EquipUpSelect::Slots main;
    // Index 0 is the main item, 1 and 2 the consumed ones. The main item's effective level is 8 +
    // 0 here written as level 8 with up-level 2 already included, so the stacks of level 8 + 0 and
    // 7 + 1 match.
    main.ids = {50065, 0, 0}, main.levels = {8, 0, 0}, main.upLvs = {2, 0, 0};
    // The main stack's second piece is not offered; other ids at effective level 8 are.
    EXPECT_EQ(ids(EquipUpSelect::eligible(bag, main, 1)), (std::vector<int>{50085, 50075}));
    // A stack placed in the first consumed slot is no longer offered for the second.
    main.ids[1] = 50085, main.levels[1] = 8;
    EXPECT_EQ(ids(EquipUpSelect::eligible(bag, main, 2)), (std::vector<int>{50075}));
}

struct EquipUp : ForgeWorld, ::testing::Test {
    static constexpr const char* kTab = "HomeCanvas/ForgePanel/UpgradeTabPanel/";
    // The upgrade asks for ten free places of the kind.
    EquipUp() { player().set_handheldUnlockedNum(30); }
    // Opens the forge and changes to the upgrade tab by taps, then waits for the tab to settle.
    KVEquipUpPanel& openTab() {
        openForge();
        world.tap("HomeCanvas/ForgePanel/Tabs/UpgradeTab");
        world.advance(0.5f);
        return upgrade();
    }
    // Taps the main slot and the list cell of that stack.
    void chooseMain(int id, int upLv) {
        // The list is only looked at after a second, once the tap has opened it.
        world.tap(std::string(kTab) + "Slots/Main");
        world.advance(1.0f);
        auto& list = *upgrade().equipUpSelect.get();
        for (auto& cell : list.items)
            if (cell->gameObject().activeSelf() && cell->itemId == id && cell->itemUpLv == upLv) return cell->BtnTapped();
        // Reached only when no active cell matched, because a match returns from the loop.
        ADD_FAILURE() << "no cell for " << id << "/" << upLv;
    }
    // Sets both balances exactly: essence by emptying and refilling, coins directly.
    void fund(int essence, long long coins) {
        dm().subEssenceNum(dm().getEssenceNum());
        dm().addEssenceNum(Number(essence));
        dm().SetCoin(Number(std::to_string(coins)));
    }
};

TEST_F(EquipUp, BelowCastleLevelEightTheTabStaysShut) {
    player().set_kingdomLv(6);
    openForge();
    // Calls the tab's handler at castle level 6; the first panel must stay, and the message must
    // name level 8.
    forge().tap2BtnTapped();
    EXPECT_TRUE(forge().tabPanels[0]->activeSelf());
    EXPECT_NE(messages().find(Utility::ReplaceAll(ZNGameManager::T("C7UpgradeLv"), "{0}", "8")), std::string::npos);
}

TEST_F(EquipUp, TheResultCardShowsTheNewBadgeAndTheLevelItStoodAt) {
    auto& card = *openTab().equipUpResult.get();
    card.intEquipUpResult(int(ForgeKind::Handheld), 50045, 2);
    // The badge shows the up-level reached, 2 + 1 = 3, while the level text keeps the value from
    // before the upgrade.
    EXPECT_EQ(card.equipUpTimes->equipUpNum, 3);
    EXPECT_EQ(card.levelText->text, "LV.6");
    // Attack grows with the up-level plus one, so going from 2 to 3 changes the factor from 3 to
    // 4.
    EXPECT_EQ(Number(card.equipAtk2->text), Number(card.equipAtk->text) * (4.0f / 3.0f));
}

TEST_F(EquipUp, AnUpgradeAppliesAtItsEndAndEmptiesTheSlots) {
    dm().addHandheld(50065, 6, 2, 0, 1);
    dm().addHandheld(50085, 8, 0, 0, 1);
    dm().addHandheld(50075, 7, 1, 0, 1);
    // 50 essence and 1000000 coins more than the price, so that the remainder can be checked.
    fund(450, 9000000);
    auto& p = openTab();
    EXPECT_TRUE(ZNGameManager::Instance().isStrengthenEquip);
    chooseMain(50065, 2);
    world.advance(0.5f);
    EXPECT_EQ(p.priceEssence, 400);
    EXPECT_EQ(p.priceCoin, Number(8000000));
    // Fills both consumed slots from the matching stacks; 8 + 0 and 7 + 1 both equal the main
    // item's effective level of 8.
    world.tap(std::string(kTab) + "AutoAddButton");
    world.advance(0.5f);
    EXPECT_EQ(p.equipConsumed1->itemId, 50085);
    EXPECT_EQ(p.equipConsumed2->itemId, 50075);
    world.tap(std::string(kTab) + "StartButton");
    p.startForgeBtnTapped();  // a second tap while it runs does nothing
    // Nothing may be applied yet after 2.5 seconds. The next step brings it to 3.1, when the
    // result must be there.
    world.advance(2.5f);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50065, 3), 0);
    world.advance(0.6f);
    // All effects arrive together: the main piece moves from up-level 2 to 3, both consumed pieces
    // go, and 400 essence and 8000000 coins are paid.
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50065, 3), 1);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50065, 2), 0);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50085, 0), 0);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50075, 1), 0);
    EXPECT_EQ(dm().getEssenceNum(), Number(50));
    EXPECT_EQ(dm().GetCoin(), Number(1000000));
    EXPECT_TRUE(p.equipMain->empty() && p.equipConsumed1->empty() && p.equipConsumed2->empty());
    EXPECT_EQ(p.essenceOwnedText->text, "50");
}

TEST_F(EquipUp, WhatWentMeanwhileStopsTheWholeUpgrade) {
    // All three pieces stand at effective level 10, 1 + 9, 10 + 0 and 9 + 1, so the price is
    // exactly the funds given.
    dm().addHandheld(50015, 1, 9, 0, 1);
    dm().addHandheld(50105, 10, 0, 0, 1);
    dm().addHandheld(50095, 9, 1, 0, 1);
    fund(500, 10000000);
    auto& p = openTab();
    chooseMain(50015, 9);
    world.advance(0.5f);
    p.autoAddBtnTapped();
    world.advance(0.5f);
    p.startForgeBtnTapped();
    world.advance(1.0f);
    dm().sellHandheld(50095, 1, 1);  // a consumed piece leaves before the end
    world.advance(2.5f);
    // The upgrade is all or nothing: with one piece missing at the end, the main item, the other
    // piece and both balances stay as they were.
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50015, 9), 1);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50105, 0), 1);
    EXPECT_EQ(dm().getEssenceNum(), Number(500));
    EXPECT_EQ(dm().GetCoin(), Number(10000000));
    // The busy flag has to be cleared here, or the second attempt below could not start.
    EXPECT_FALSE(p.isUpgrading);
    // Up 9 to 10 goes through, and the item is then no longer offered.
    dm().addHandheld(50095, 9, 1, 0, 1);
    chooseMain(50015, 9);
    world.advance(0.5f);
    p.autoAddBtnTapped();
    world.advance(0.5f);
    p.startForgeBtnTapped();
    world.advance(3.5f);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(50015, 10), 1);
    // With no main item chosen, level does not filter the list, so only the top up-level can keep
    // this stack out.
    for (const Stack& s : EquipUpSelect::eligible(EquipUpSelect::spareStacks(ForgeKind::Handheld), {}, 0))
        EXPECT_NE(s.id, 50015);
}

TEST_F(EquipUp, StartRefusalsComeInTheirOrder) {
    dm().addHandheld(50065, 6, 2, 0, 1);
    auto& p = openTab();
    fund(0, 0);
    chooseMain(50065, 2);
    world.advance(0.5f);
    // Ten places with one stack in them leave nine, one fewer than the upgrade asks for.
    player().set_handheldUnlockedNum(10);
    p.startForgeBtnTapped();
    player().set_handheldUnlockedNum(30);
    p.startForgeBtnTapped();
    // Each round removes one obstacle and so uncovers the next refusal: room, essence, coins, then
    // the missing pieces.
    fund(400, 0);
    p.startForgeBtnTapped();
    fund(400, 8000000);
    p.startForgeBtnTapped();
    // With the main slot emptied, tapping a consumed slot gives its own refusal.
    p.equipMain->initEmpty(true);
    p.equipConsumed1->EquipSelectBtnTapped();
    const std::string all = messages();
    // Positions in the collected messages stand for the order in which the refusals appeared.
    const auto at = [&](const char* term) { return all.find(ZNGameManager::T(term)); };
    ASSERT_NE(at("Inventory_Full_Rearrange"), std::string::npos);
    EXPECT_LT(at("Inventory_Full_Rearrange"), at("C7ForgeText2"));
    EXPECT_LT(at("C7ForgeText2"), at("CoinsNotEnough"));
    EXPECT_LT(at("CoinsNotEnough"), at("C7ForgeText6"));
    EXPECT_LT(at("C7ForgeText6"), at("C7ForgeText8"));
    EXPECT_FALSE(p.isUpgrading);
}
} // namespace
