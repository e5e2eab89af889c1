// The daily store: the roll is fixed by the clock, once a day for free, again for 10 gems;
// every slot of the plan finds goods at every forge level; the free equipment once a day.
#include "battle/adverts/KVAdsController.h"
#include "item_world.h"
#include "items/KVStorePanel.h"
#include "items/StoreGoodsDraw.h"

#include <utility>
#include <vector>

namespace {
using ForgeKind = ZNConstants::ForgeType;

// Every test works on the one store panel found in the world, and reads the goods through dm(),
// where the panel leaves them, so a roll is judged by the data and not by the screen.
struct Store : ItemWorld, ::testing::Test {
    KVStorePanel& store() { return *KVStorePanel::find(world.engine()); }
    // Copies kind and id slot by slot, so two equal lists mean the same goods in the same places.
    // Sold marks are not part of the pair and need their own check.
    std::vector<std::pair<int, int>> goods() {
        std::vector<std::pair<int, int>> out;
        for (int s = 0; s < ZNConstants::storeItemsNum; ++s) out.emplace_back(dm().getGood(s)->goodType(), dm().getGood(s)->id());
        return out;
    }
    // ChangeGem takes a difference: with 3 gems held, setGems(10) passes 7.
    void setGems(int n) { dm().ChangeGem(n - dm().GetGem()); }
};

TEST_F(Store, OneClockValueGivesOneRollAndTheNextSecondAnother) {
    clockAt(2026, 5, 4, 12, 0, 0);
    store().refreshGoods();
    const auto first = goods();
    store().refreshGoods();
    EXPECT_EQ(goods(), first);
    // One second is the smallest step of the clock used here, and it must already change the list.
    clockAt(2026, 5, 4, 12, 0, 1);
    store().refreshGoods();
    EXPECT_NE(goods(), first);
    // The plan by slot: 0 to 3 equipment, 4 to 7 potions, 8 to 11 materials that may be sold, 12
    // and 13 the fixed id 20. The index is unchecked, so storeItemsNum must be at least 14.
    for (int s = 0; s < 14; ++s) {
        const auto [kind, id] = goods()[size_t(s)];
        // This accepts every kind whose value is not above Stone, so it leans on the order of
        // ForgeType.
        if (s < 4) EXPECT_LE(kind, int(ForgeKind::Stone));
        else if (s < 8) EXPECT_EQ(kind, int(ForgeKind::Potion));
        else if (s < 12) EXPECT_TRUE(KVStorePanel::checkMaterialCanSell(std::to_string(id))) << id;
        else EXPECT_EQ(id, 20);
        EXPECT_NE(id, 0) << "slot " << s;
    }
}

TEST_F(Store, EveryRarityAndLevelWindowOfThePlanHasCandidates) {
    for (int forge = 1; forge <= 10; ++forge)
        for (const char* table : {"armor", "handheld", "stone"}) {
            for (int rarity = 2; rarity <= 5; ++rarity)
                EXPECT_GT(StoreGoodsDraw::countCandidates(table, rarity, StoreGoodsDraw::storeWindow(forge)), 0)
                    << table << " rarity " << rarity << " forge " << forge;
            // The free piece starts at rarity 3, one above the store's lowest, and has its own
            // level window.
            for (int rarity = 3; rarity <= 5; ++rarity)
                EXPECT_GT(StoreGoodsDraw::countCandidates(table, rarity, StoreGoodsDraw::bonusWindow(forge)), 0)
                    << table << " free piece, rarity " << rarity << " forge " << forge;
        }
    // Potions are checked by rarity alone; the wide window keeps level from deciding.
    const StoreGoodsDraw::Window any{0, 1000};
    for (int rarity = 3; rarity <= 5; ++rarity) EXPECT_GT(StoreGoodsDraw::countCandidates("potion", rarity, any), 0);
    for (int rarity = 1; rarity <= 5; ++rarity) {
        int sellable = 0;
        // The rarity cell is compared as text, and each matching row adds 1 for true.
        for (const auto& row : dm().ReadFromCSV("material"))
            sellable += row["rarity"] == std::to_string(rarity) && KVStorePanel::checkMaterialCanSell(std::string(row["id"]));
        EXPECT_GT(sellable, 0) << "material rarity " << rarity;
    }
    // The windows stay within levels 1 and 10 even at the two ends of the forge range.
    EXPECT_EQ(StoreGoodsDraw::storeWindow(1).from, 1);
    EXPECT_EQ(StoreGoodsDraw::storeWindow(1).to, 3);
    EXPECT_EQ(StoreGoodsDraw::storeWindow(10).from, 9);
    EXPECT_EQ(StoreGoodsDraw::storeWindow(10).to, 10);
}

TEST_F(Store, TheDaysFirstOpeningRollsOnTheNextFrameAndKeepsSoldMarksAfter) {
    store().open();
    // Opening only asks for the roll. The date stamp is written one frame later, so reading the
    // goods before that frame would show the old list.
    EXPECT_NE(settings().goodsRefreshTime(), "20260504");
    world.frames(1);
    EXPECT_EQ(settings().goodsRefreshTime(), "20260504");
    const auto rolled = goods();
    dm().setGoodSold(4);
    store().closeBtnTapped();
    world.advance(1);
    // The later clock matters: a wrongly repeated roll at 18:00 would give other goods and fail
    // the comparison below.
    clockAt(2026, 5, 4, 18, 0, 0);
    store().open();
    world.frames(2);
    EXPECT_EQ(goods(), rolled);
    EXPECT_TRUE(dm().getGood(4)->isSold());
    // The countdown aims at the next midnight, not at 24 hours after the roll.
    EXPECT_EQ(world.text(std::string(kCanvas) + "StorePanel/CdTime"), "2026-05-05 00:00");
}

TEST_F(Store, APaidRollTakesExactlyTenGems) {
    store().open();
    world.frames(1);
    setGems(10);
    // The clock moves before each paid roll, because a roll at an unchanged time gives the same
    // goods and would look like no roll.
    clockAt(2026, 5, 4, 12, 30, 0);
    const auto before = goods();
    store().refreshByGemBtnTapped();
    EXPECT_EQ(dm().GetGem(), 0);
    EXPECT_NE(goods(), before);
    // Nine is one gem short. Both the balance and the list must stay, and the player is told why.
    setGems(9);
    clockAt(2026, 5, 4, 12, 31, 0);
    const auto kept = goods();
    store().refreshByGemBtnTapped();
    world.frames(1);
    EXPECT_EQ(dm().GetGem(), 9);
    EXPECT_EQ(goods(), kept);
    EXPECT_NE(messages().find(ZNGameManager::T("DiamondNotEnough")), std::string::npos);
}

TEST_F(Store, TheFreeEquipmentComesOnceADayAndNotIntoFullBags) {
    store().open();
    world.frames(1);
    auto& button = *world.engine().find(std::string(kCanvas) + "StorePanel/RandomEquip");
    EXPECT_TRUE(button.activeSelf());
    // Leaves exactly one ticket, whatever the count was before.
    dm().changeAdsTicketsNum(1 - dm().getAdsTicketsNum());
    KVAdsController::Instance().watchAdsForRandomEquip();
    world.advance(0.6f);
    world.tap("PopoutAds1/AlertWindow/ConfirmButton");
    world.advance(0.6f);
    // The draw may land in any of the three bags, so only their sum is fixed.
    EXPECT_EQ(player().armors->size() + player().handhelds->size() + player().stones->size(), 1u);
    EXPECT_FALSE(button.activeSelf());
    EXPECT_FALSE(KVAdsController::Instance().canDeliver(ZNConstants::AdsRewardType::RandomEquip));

    // The new day lifts the daily limit, so from here only the room in the bags can hide the
    // button.
    clockAt(2026, 5, 5, 9, 0, 0);
    // Walks the three setters through member pointers. All three must be 0, since one bag with
    // room would be enough to show the button.
    for (auto set : {&GDEPlayerData::set_armorUnlockedNum, &GDEPlayerData::set_handheldUnlockedNum,
                     &GDEPlayerData::set_stoneUnlockedNum})
        (player().*set)(0);
    store().refeshRandomEquipBtnState();
    EXPECT_FALSE(button.activeSelf()) << "no bag has room";
    for (auto set : {&GDEPlayerData::set_armorUnlockedNum, &GDEPlayerData::set_handheldUnlockedNum,
                     &GDEPlayerData::set_stoneUnlockedNum})
        (player().*set)(12);
    store().refeshRandomEquipBtnState();
    EXPECT_TRUE(button.activeSelf()) << "a new day";
}
} // namespace
