// The reward drop card: its fills by kind, the count label, ids without a row, the
// field's hiding of the dancer's and tamer's stones, and the two explanations.
#include "knights/roster/KVSingleDrop.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "tavern_world.h"

namespace {
struct DropCard : TavernWorld, ::testing::Test {
    // The initializer runs after the TavernWorld base is built, which `make` relies on because it
    // creates objects in that world. Changing the order of the bases does not matter, but moving
    // this into a base of its own would.
    KVSingleDrop& card = make();
    KVSingleDrop& make() {
        auto& o = world.engine().createObject("Drop");
        auto& c = o.addComponent<KVSingleDrop>();
        c.itemImg = o.addComponent<platform::Image>();
        c.itemName = world.engine().createObject("Name", &o).addComponent<platform::Text>();
        c.itemNumText = world.engine().createObject("Num", &o).addComponent<platform::Text>();
        return c;
    }
};

TEST_F(DropCard, EachKindShowsItsPictureAndNameWithAnOptionalCount) {
    card.itemId = 10025;
    card.itemNum = 5;
    // The first flag turns the count label on and the second marks a card on the field. The later
    // fills pass false for the count, and the label must then be switched off, not just left with
    // its old text.
    card.InitDropMaterial(true, false);
    EXPECT_EQ(card.itemImg->sprite, "Sprites/Material_assets/material10025");
    EXPECT_EQ(card.itemNumText->text, "X 5");
    EXPECT_TRUE(card.itemNumText->gameObject().activeSelf());
    card.itemId = 50012;
    card.InitDropHandheld(false);
    // The expected picture is read from the handheld table, so editing that row does not break the
    // test.
    EXPECT_EQ(card.itemImg->sprite,
              "Sprites/EquipImage/" + dm().ReadFromCSV("handheld").findRow("id", "50012")->getString("image"));
    EXPECT_FALSE(card.itemNumText->gameObject().activeSelf());
    card.itemId = 10081;
    card.InitDropPotion(false);
    EXPECT_EQ(card.itemName->text, ZNGameManager::T("POTION_NAME_10081"));
    // No armor row has this id. The fill must return without touching the card, so the potion's
    // name from the previous fill is still there.
    card.itemId = 123;
    card.InitDropArmor(true);
    EXPECT_EQ(card.itemName->text, ZNGameManager::T("POTION_NAME_10081")) << "no row: the card stays";
}

TEST_F(DropCard, OnTheFieldTheDancersStoneHidesUntilTheDancerIsUnlocked) {
    settings().set_DancerVersion(true);
    settings().set_TamerVersion(true);
    card.itemId = 10104;
    // Both version switches are on, so level 0 alone hides the stone. At level 1 the same card is
    // filled again and has to switch itself back on.
    player().set_DancerLv(0);
    card.InitDropMaterial(true, true);
    EXPECT_FALSE(card.gameObject().activeSelf());
    player().set_DancerLv(1);
    card.InitDropMaterial(true, true);
    EXPECT_TRUE(card.gameObject().activeSelf());
}

TEST_F(DropCard, ExplanationsLeaveOutValuesAndOnlyFiveStarStonesExplain) {
    EXPECT_EQ(KVSingleDrop::potionExplanation(0).find("{0}"), std::string::npos);
    EXPECT_EQ(KVSingleDrop::potionExplanation(0), ZNGameManager::T("Potion_DES_19"));
    // The two silent stones come first. A popout opened earlier by 10072 would still be there and
    // spoil the check for an empty list.
    for (int id : {10104, 10105}) {
        card.itemId = id;
        card.SummonStoneBtnTapped();
        world.frames(2);
        EXPECT_TRUE(world.engine().findObjectsOfType<YWPopoutController>().empty()) << id;
    }
    card.itemId = 10072;
    card.SummonStoneBtnTapped();
    world.frames(2);
    EXPECT_FALSE(world.engine().findObjectsOfType<YWPopoutController>().empty());
}
} // namespace
