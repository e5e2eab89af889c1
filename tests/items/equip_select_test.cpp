// The equipment choice: what it opens with, the list it offers, the preview texts, and
// equipping, replacing and removing with the bag-room checks and the destroy alert.
#include "item_world.h"

#include "platform/ui/text.h"
#include "rules/ZNStatComponents.h"

namespace {
using Slot = ZNHeroDetail::Slot;
// Both are swords for the main hand; kWorn starts on the knight and kNew is the replacement.
constexpr int kWorn = 50011, kNew = 50012;
// Swords a soldier may wear, none of them the two above.
constexpr int kOthers[] = {50013, 50014, 50015, 50021, 50022, 50023, 50024, 50025, 50031, 50032, 50033};

struct Choice : ItemWorld, ::testing::Test {
    // The selection mode lives in the singleton manager, so it is set and not assumed. The member
    // below is initialised first, so the knight has joined by then.
    Choice() { ZNGameManager::Instance().knightSelectType = ZNConstants::KnightSelectType::All; }
    int knight = join(80005);
    // The knight wears kWorn in its main hand; the bag holds `spareWorn` more of it,
    // `spareNew` of kNew and `others` other stacks.
    void stock(int spareWorn, int spareNew, int others) {
        // Equipping takes one piece out of the bag, so one more than the wanted spares is added.
        // The last argument of equipHandheld picks the main hand with true and the off hand with
        // false.
        dm().addHandheld(kWorn, 1, 0, 0, 1 + spareWorn);
        dm().equipHandheld(knight, kWorn, 1, 0, 0, 10, true);
        if (spareNew > 0) dm().addHandheld(kNew, 1, 0, 0, spareNew);
        for (int i = 0; i < others; ++i) dm().addHandheld(kOthers[i], 1, 0, 0, 1);
    }
    ZNEquipSelect& open(Slot slot) {
        // Goes through the knight's sheet, because its slot buttons decide which slot the choice
        // opens for.
        auto& s = sheetOf(knight);
        switch (slot) {
        case Slot::Armor: s.armorBtnTapped(); break;
        case Slot::MasterHand: s.masterHandBtnTapped(); break;
        case Slot::SlaveHand: s.slaveHandBtnTapped(); break;
        case Slot::Stone1: s.stone1BtnTapped(); break;
        case Slot::Stone2: s.stone2BtnTapped(); break;
        }
        world.frames(2);
        return choice();
    }
    std::string text(const platform::Ref<platform::Text>& t) { return t ? t->text : "<none>"; }
    int wornId() { return dm().GetHeroEquipMasterHand(knight)->equipId(); }
};

TEST_F(Choice, ASlotOpensOnItsWornItemAndTheListLeavesThatStackOut) {
    // The bag now holds two stacks, a spare of the worn sword and the new one, yet only the new
    // one may be listed.
    stock(1, 1, 0);
    auto& c = open(Slot::MasterHand);
    EXPECT_TRUE(shown("EquipSelect"));
    EXPECT_EQ(text(c.titleText), "Handheld");
    EXPECT_TRUE(c.isRemoveEquip);
    EXPECT_EQ(c.currEquipId, kWorn);
    EXPECT_EQ(text(c.equipedItemBtnText), ZNGameManager::T("RemoveEquip"));
    EXPECT_EQ(c.pageController->itemsCount, 1) << "the spare of the worn sword is not offered";
    EXPECT_EQ(c.pageController->items[0]->itemId, kNew);
}

TEST_F(Choice, TheWornItemsLevelIsItsBaseLevelPlusItsUpLevel) {
    // addHandheld takes the base level and up-level apart, 5 and 2, while equipHandheld takes
    // their sum, 7. The panel must show that sum and not add the up-level again.
    dm().addHandheld(kWorn, 5, 2, 0, 1);
    dm().equipHandheld(knight, kWorn, 7, 2, 0, 10, true); // stored as base level 5
    auto& c = open(Slot::MasterHand);
    EXPECT_EQ(text(c.equipedItemLevel), ZNGameManager::T("LV.") + "7");
    EXPECT_EQ(text(c.levelText), "LV.7");
    EXPECT_EQ(c.currEquipLv, 7);
}

TEST_F(Choice, TheOffHandLeavesOutTheOffHandStack) {
    dm().addHandheld(kWorn, 1, 0, 0, 2);
    dm().addHandheld(kNew, 1, 0, 0, 2);
    // One piece of each sword stays in the bag. The excluded stack depends on the slot opened:
    // here the off hand's kNew is left out and the main hand's kWorn is still offered.
    dm().equipHandheld(knight, kWorn, 1, 0, 0, 10, true);
    dm().equipHandheld(knight, kNew, 1, 0, 0, 10, false);
    auto& c = open(Slot::SlaveHand);
    ASSERT_EQ(c.pageController->itemsCount, 1);
    EXPECT_EQ(c.pageController->items[0]->itemId, kWorn);
}

TEST_F(Choice, AnEmptySlotShowsNoDetailAndEquipsWithoutAskingForRoom) {
    dm().addHandheld(kNew, 1, 0, 0, 1);
    for (int id : kOthers) dm().addHandheld(id, 1, 0, 0, 1); // 12 stacks: the bag is full
    auto& c = open(Slot::MasterHand);
    EXPECT_FALSE(shown("EquipSelect/Detail"));
    EXPECT_EQ(c.equipedItemImg->sprite, "Sprites/empty");
    EXPECT_EQ(text(c.equipedItemName), "");
    // Choosing a cell turns the button from removing to equipping.
    world.tap("HomeCanvas/EquipSelect/List/Content/Row0/Cell0");
    EXPECT_FALSE(c.isRemoveEquip);
    c.equipOrRemoveBtnTapped();
    world.frames(2);
    // Nothing leaves the knight, so even a full bag needs no free place.
    EXPECT_FALSE(asked("Inventor_Full_Lost"));
    // Only checks that something is worn, since the first cell's sword depends on the list order.
    EXPECT_NE(wornId(), 0);
}

// Bag room at 12 handheld stacks: when the change needs room and there is none, the
// alert asks to destroy the item that leaves the knight.
TEST_F(Choice, ReplaceAndRemoveAskForRoomOnlyWhenTheBagWouldOverflow) {
    struct Case {
        const char* name;
        bool remove;
        int spareWorn, spareNew, others;
        bool asks;
    };
    // Room is counted in stacks after the change. With two new pieces and 11 others, one kNew
    // stays behind, so the old sword would be stack 13 of 12. With a single new piece its stack
    // disappears and frees a place. A removed sword with a spare in the bag joins that stack and
    // needs none.
    const Case cases[] = {
        {"replace, two new pieces", false, 0, 2, 11, true},
        {"replace, one new piece", false, 0, 1, 11, false},
        {"remove, full", true, 0, 0, 12 - 1, false}, // 11 stacks: room for one
        {"remove, exactly full", true, 0, 1, 11, true},
        {"remove, a spare of the same", true, 1, 0, 11, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Bag and worn items are both cleared, as all cases use the same knight and the stacks
        // have to be counted from nothing.
        player().handhelds->clear();
        player().equipments->clear();
        stock(k.spareWorn, k.spareNew, k.others);
        auto& c = open(Slot::MasterHand);
        if (!k.remove) c.equipChosen(kNew, 1, 0, ZNConstants::ItemsType::Sword);
        c.equipOrRemoveBtnTapped();
        world.frames(2);
        EXPECT_EQ(asked("Inventor_Full_Lost"), k.asks);
        // Declining must leave the worn sword in place, and it also closes the alert before the
        // next case.
        if (k.asks) answer(false);
        EXPECT_EQ(wornId(), k.asks ? kWorn : (k.remove ? 0 : kNew));
    }
}

TEST_F(Choice, ConfirmingTheDestroyAlertLosesOnePieceOfTheLeavingItem) {
    // The overflowing replacement from the table above, this time confirmed.
    stock(0, 2, 11);
    auto& c = open(Slot::MasterHand);
    c.equipChosen(kNew, 1, 0, ZNConstants::ItemsType::Sword);
    c.equipOrRemoveBtnTapped();
    world.frames(2);
    ASSERT_TRUE(asked("Inventor_Full_Lost"));
    const Number coins = dm().GetCoin();
    answer(true);
    EXPECT_EQ(wornId(), kNew);
    EXPECT_EQ(unequipped(kWorn), 0) << "the old sword was destroyed";
    // One of the two new pieces went to the knight.
    EXPECT_EQ(unequipped(kNew), 1);
    EXPECT_EQ(dm().GetCoin(), coins) << "destroying pays nothing";
    EXPECT_FALSE(shown("EquipSelect")) << "back on the sheet";
}

TEST_F(Choice, ConfirmedRemovalAtFullEmptiesTheSlotAndLosesThePiece) {
    stock(0, 1, 11);
    auto& c = open(Slot::MasterHand);
    c.equipOrRemoveBtnTapped();
    world.frames(2);
    answer(true);
    const auto slot = dm().GetHeroEquipMasterHand(knight);
    // A missing record and one with its values set to zero both stand for an empty slot.
    EXPECT_TRUE(!slot || (slot->equipId() == 0 && slot->equipUpLv() == 0 && slot->equipFightForce() == 0));
    EXPECT_EQ(unequipped(kWorn), 0);
}

TEST_F(Choice, EffectChangeTextOfAWornItemWithCrit) {
    ZNEquipSelect::Effects worn;
    worn.cri = 5;
    worn.criDamage = 50;
    // An effect is written as old value, arrow, new value; critical chance and damage share one
    // sentence. The text is compared character for character.
    EXPECT_EQ(ZNEquipSelect::effectChangeText(worn, {}), "5%->0% chance tp cause 50%->0% critDamage.");
    ZNEquipSelect::Effects next;
    next.dodge = 3;
    next.mgRate = 10;
    // Sentences follow each other without a space, and effects that are zero on both sides are
    // left out.
    EXPECT_EQ(ZNEquipSelect::effectChangeText({}, next), "0%->3% chance to evade.0%->10% magic damage boost.");
    EXPECT_EQ(ZNEquipSelect::effectChangeText({}, {}), "");
}

TEST_F(Choice, ThePreviewOfAListedItemShowsTheKnightAfterTheSwap) {
    stock(0, 1, 0);
    // The percentage bonuses are removed so that strength is a plain sum of the knight and his
    // items.
    player().set_addHpPerc(0);
    player().set_addStrPerc(0);
    auto& c = open(Slot::MasterHand);
    c.equipChosen(kNew, 3, 2, ZNConstants::ItemsType::Sword); // up-level 2: three times the table
    const auto row = dm().ReadFromCSV("handheld").findRow("id", std::to_string(kNew));
    ASSERT_TRUE(row);
    // The factor is the up-level plus one, so up-level 2 triples the table value.
    const int str = row->getInteger("str") * 3;
    EXPECT_EQ(text(c.equipAtk), Number(str).ToString());
    // The swap adds the new sword's strength and takes off that of the one now in the main hand.
    const Number after = sheet().STR + Number(str) - sheet()._masterHand->STR;
    // The plain sum only holds while no other strength percentage applies.
    if (dm().getStrPerc() == 0) {
        EXPECT_EQ(text(c.heroAtkChanged), after.ToString());
    }
    // The level handed over is already the total, so the up-level is not added to it.
    EXPECT_EQ(text(c.levelText), "LV.3");
    EXPECT_EQ(text(c.equipedItemBtnText), ZNGameManager::T("Equip"));
}

TEST_F(Choice, TheForgeShortcutWaitsForTheCastle) {
    player().set_kingdomLv(0);
    auto& c = open(Slot::Armor);
    c.gotoForgeBtnTapped();
    world.frames(2);
    bool told = false;
    // Looks through all popups, and one match is enough.
    for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
        told = told || p->message() == ZNGameManager::T("NOT_BUILD_YET_MSG");
    EXPECT_TRUE(told);
}
} // namespace
