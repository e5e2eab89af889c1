// The forge results: the draws by rarity and their weights over many seeded draws, the
// upgrade of a shown item, and the quick sale of a ten-forge's rarity-1 results.
#include "forge_world.h"

#include <map>

namespace {
using ForgeKind = ZNConstants::ForgeType;
struct ForgeResults : ForgeWorld, ::testing::Test {
    // The engine's own generator, which the draws share. Seeding it with InitState() makes a test
    // repeat the same draws.
    platform::Random& random() { return world.engine().random(); }
    // A ten-forge of a kind at a level, its results up.
    void forgeTen(ForgeKind kind, int level) {
        // The level has to be set before layerOn(), which opens the panel and can then lower the
        // chosen level but not raise it.
        forgeAt(level);
        layerOn(kind, level, 10);
        material().produceTenBtnTapped();
        world.advance(2.5f);
    }
    // The first card whose item has a further stage, or none.
    ZNSingleEquipItem* upgradableCard(const char* table) {
        const ResourceTable rows = dm().ReadFromCSV(table);
        for (auto& ref : ten().items)
            if (const TableRow* row = rows.findRow("id", std::to_string(ref->itemId)))
                if (KVSingleBagItem::getInteger((*row)["nextUpgradeId"]) != 0) return ref.get();
        return nullptr;
    }
};

TEST_F(ForgeResults, SingleRarityFollowsFiftyTwentyTwentyFiveFive) {
    random().InitState(7);
    std::map<int, int> seen;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++seen[ZNDataManager::getForgeEquipRarityByProb()];
    // With 20000 draws the standard deviation of the largest share is about 0.0035, so the
    // tolerance of 0.015 is more than four times that and still tells 0.05 from 0.2.
    const std::map<int, double> expected{{1, 0.5}, {2, 0.2}, {3, 0.2}, {4, 0.05}, {5, 0.05}};
    for (auto [rarity, p] : expected) EXPECT_NEAR(seen[rarity] / double(kDraws), p, 0.015) << rarity;
}

TEST(ForgeTenWeights, RowsEnterByRarityAndTheUnrankedBladeNeverAtFive) {
    // Ids 1 to 5 hold one row per rarity at level 4. Id 9999 appears with rarity 5 and with rarity
    // 3, and id 6 is of level 5, so it must stay out.
    const ResourceTable table = ResourceTable::fromText(
        "id,level,rarity\n1,4,1\n2,4,2\n3,4,3\n4,4,4\n5,4,5\n9999,4,5\n9999,4,3\n6,5,1\n", "weights");
    std::map<std::string, int> entries;
    // A row is repeated in the list as often as its weight, so counting the entries per id gives
    // the weights: 5, 2, 2, 1 and 1 for rarities 1 to 5. The two entries of 9999 come from its
    // rarity 3 row alone.
    for (const TableRow* row : KVForgeTenSuccess::weightedRows(table, ForgeKind::Handheld, 4)) ++entries[row->getString("id")];
    // 11 entries from the five ranked rows: 5/11, 2/11, 2/11, 1/11, 1/11.
    EXPECT_EQ(entries, (std::map<std::string, int>{{"1", 5}, {"2", 2}, {"3", 2}, {"4", 1}, {"5", 1}, {"9999", 2}}));
    // For armour the rarity 5 row of 9999 counts as well, which adds one entry to the 13 of the
    // handheld list.
    EXPECT_EQ(KVForgeTenSuccess::weightedRows(table, ForgeKind::Armor, 4).size(), 14u);  // armour keeps its 9999
    EXPECT_TRUE(KVForgeSuccess::candidates(table, ForgeKind::Handheld, 4, 5).size() == 1);
}

TEST_F(ForgeResults, APermanentPotionAmongFourComesWithSixPercent) {
    const ResourceTable table = ResourceTable::fromText(
        "id,level\n10080,5\n10042,5\n10047,5\n10050,5\n10058,5\n10043,1\n", "potions");
    random().InitState(11);
    std::map<std::string, int> seen;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        // The list is built anew for each draw because its content varies. If 10080 were in every
        // list of five, an even pick would give it 0.2. A share of 0.06 fits a list that holds it
        // 30 times in 100: 0.3 / 5 = 0.06, and 0.7 / 4 + 0.3 / 5 = 0.235 for the other four.
        const auto rows = KVForgeSuccess::potionCandidates(table, 5);
        ++seen[rows[size_t(random().Range(0, int(rows.size())))]->getString("id")];
    }
    EXPECT_NEAR(seen["10080"] / double(kDraws), 0.06, 0.006);
    for (const char* id : {"10042", "10047", "10050", "10058"}) EXPECT_NEAR(seen[id] / double(kDraws), 0.235, 0.01) << id;
}

TEST_F(ForgeResults, SinglePotionHasNoUpgradeOfferAndTenPotionsGrantTen) {
    forgeAt(5);
    // Eleven forges' worth: one for the single forge and ten for the ten-forge after it.
    layerOn(ForgeKind::Potion, 5, 11);
    material().produceBtnTapped();
    world.advance(2.5f);
    EXPECT_EQ(spareOfKind(ForgeKind::Potion), 1);
    EXPECT_FALSE(single().upgradeBtn->activeSelf());
    single().closeBtnTapped();
    material().produceTenBtnTapped();
    world.advance(2.5f);
    EXPECT_EQ(spareOfKind(ForgeKind::Potion), 11);
}

TEST_F(ForgeResults, AnUpgradeReplacesTheCardsItemWithItsNextStageOrFailsWithoutChange) {
    forgeTen(ForgeKind::Armor, 2);
    ZNSingleEquipItem* card = upgradableCard("armor");
    ASSERT_TRUE(card);
    // Tapping a card opens the single result panel on that card's item, and the panel keeps the
    // link, since a successful upgrade has to change the card as well.
    card->BtnTapped();
    world.advance(1.0f);
    auto& one = single();
    ASSERT_TRUE(one.canUpgrade());
    const int old = card->itemId, next = one.nextUpgradeId;
    // The ten results may hold several items of the same id, so the test compares counts before
    // and after instead of expecting 0 or 1.
    const int oldBefore = dm().getUnequipedArmorNumById(old, 0), nextBefore = dm().getUnequipedArmorNumById(next, 0);
    // 70 of 100 rolls succeed; a failed roll leaves item, card and bag as they were.
    for (int tries = 0; one.forgeItemId == old && tries < 40; ++tries) {
        // At 70 in 100 the chance that 40 rolls in a row fail is 0.3 to the power of 40, so
        // running out of tries points to a broken upgrade.
        one.upgradeBtnTapped();
        if (one.forgeItemId == old) {
            EXPECT_EQ(card->itemId, old);
            EXPECT_EQ(dm().getUnequipedArmorNumById(old, 0), oldBefore);
        }
    }
    ASSERT_EQ(one.forgeItemId, next);
    EXPECT_EQ(card->itemId, next);
    EXPECT_EQ(dm().getUnequipedArmorNumById(old, 0), oldBefore - 1);
    EXPECT_EQ(dm().getUnequipedArmorNumById(next, 0), nextBefore + 1);
}

TEST_F(ForgeResults, ARewardAfterThePanelClosedUpgradesNothing) {
    forgeTen(ForgeKind::Handheld, 3);
    ZNSingleEquipItem* card = upgradableCard("handheld");
    ASSERT_TRUE(card);
    card->BtnTapped();
    world.advance(1.0f);
    // The panel is closed while its offer is still filled in, as when a reward arrives late. Of 20
    // accepted rolls at least one would almost surely succeed, so an unchanged card shows that
    // they were refused.
    single().gameObject().setActive(false);
    const int id = card->itemId;
    for (int i = 0; i < 20; ++i) single().upgradeBtnTapped();
    EXPECT_EQ(card->itemId, id);
    EXPECT_EQ(dm().getUnequipedHandheldNumById(id, 0) >= 1, true);
}

TEST_F(ForgeResults, QuickSalePaysForTheRarityOneCardsItSells) {
    forgeTen(ForgeKind::Stone, 1);
    auto& t = ten();
    // An upgraded card leaves rarity 1: the sale keeps it and does not pay for it.
    ZNSingleEquipItem* lifted = nullptr;
    // The loop has no break, so the last rarity 1 card is the one that gets lifted.
    for (auto& ref : t.items)
        if (ref->itemRarity == 1) lifted = ref.get();
    ASSERT_TRUE(lifted) << "seeded draw without a rarity-1 ring";
    const ResourceTable rows = dm().ReadFromCSV("stone");
    const int next = KVSingleBagItem::getInteger((*rows.findRow("id", std::to_string(lifted->itemId)))["nextUpgradeId"]);
    ASSERT_NE(next, 0);
    // These three steps do by hand what an upgrade does: the old ring leaves the bag, its next
    // stage enters, and the card is filled anew. Coins and spare rings are read only afterwards,
    // so the swap does not count towards the sale.
    dm().sellStone(lifted->itemId, 0, 1);
    dm().addStone(next, 1, 0, lifted->itemType, 1);
    lifted->InitStone(next, true);
    Number expected(0);
    int sold = 0;
    // Summed after the swap, so the lifted card is left out by its new rarity. The sale must go by
    // the rarity the card has now, not the one it was drawn with.
    for (auto& ref : t.items)
        if (ref->itemRarity == 1) expected = expected + ref->sellPrice, ++sold;
    const Number coins = dm().GetCoin();
    const int spare = spareOfKind(ForgeKind::Stone);
    EXPECT_EQ(t.quickSellRarity1Items(), expected);
    EXPECT_EQ(dm().GetCoin(), coins + expected);
    EXPECT_EQ(spareOfKind(ForgeKind::Stone), spare - sold);
    EXPECT_TRUE(lifted->gameObject().activeSelf());
    EXPECT_FALSE(t.quickSellBtn->activeSelf());
    // Nothing of rarity 1 left: the sale pays nothing.
    t.quickSellBtn->setActive(true);
    EXPECT_EQ(t.quickSellRarity1Items(), Number(0));
}

TEST_F(ForgeResults, ADrawWithoutCandidatesGrantsNothingAndSaysWhy) {
    auto& one = single();
    // The tests of the item tables cover levels 1 to 10, so level 11 leaves a draw without
    // candidates. The fields are set directly because the material layer would not offer such a
    // level.
    one.forgeLevel = 11;
    for (ForgeKind kind : {ForgeKind::Armor, ForgeKind::Handheld, ForgeKind::Stone, ForgeKind::Potion}) {
        one.forgeType = kind;
        one.initForgeSuccessPanel();
    }
    ten().forgeLevel = 11;
    ten().forgeType = ForgeKind::Armor;
    ten().initForgeTenSuccessPanel();
    EXPECT_EQ(spareOfKind(ForgeKind::Armor) + spareOfKind(ForgeKind::Handheld) + spareOfKind(ForgeKind::Stone) +
                  spareOfKind(ForgeKind::Potion), 0);
    // The searched text stops before the rarity number, which is drawn at random.
    EXPECT_TRUE(world.logged("forge: no armor of level 11 and rarity"));
    EXPECT_TRUE(world.logged("forge: no potion of level 11"));
    EXPECT_TRUE(world.logged("for a ten-forge; nothing forged"));
}

TEST(ForgeUpgradeOffer, GoldPriceGrowsFivefoldByRarity) {
    // The price is 2000 * 5^(rarity - 1): rarity 3 gives 2000 * 25 = 50000 and rarity 5 gives 2000
    // * 625 = 1250000.
    for (auto [rarity, price] : {std::pair{1, 2000LL}, {2, 10000LL}, {3, 50000LL}, {5, 1250000LL}})
        EXPECT_EQ(KVForgeSuccess::goldUpgradePrice(rarity), price) << rarity;
}
} // namespace

TEST_F(ForgeResults, TheUpgradeOfferTakesATicketWhenOneIsHeld) {
    // Adding the difference to 1 leaves exactly one ticket whatever was held before, so a single
    // use must empty the stock and change the face of the button.
    dm().changeAdsTicketsNum(1 - dm().getAdsTicketsNum());
    forgeTen(ForgeKind::Armor, 2);
    ZNSingleEquipItem* card = upgradableCard("armor");
    ASSERT_TRUE(card);
    card->BtnTapped();
    world.advance(1.0f);
    auto& one = single();
    ASSERT_TRUE(one.upgradeBtn->activeSelf());
    EXPECT_TRUE(one.upgradeBtn->find("TicketFace")->activeSelf());
    EXPECT_FALSE(one.upgradeBtn->find("AdsFace")->activeSelf());
    // The seed makes the upgrade roll behind the offer the same on every run.
    random().InitState(3);
    KVForgeSuccess::hooks(world.engine()).upgradeOfferTapped(one);
    EXPECT_EQ(dm().getAdsTicketsNum(), 0);
    EXPECT_FALSE(one.upgradeBtn->find("TicketFace")->activeSelf()) << "no ticket left: an advert or gems";
}
