// The forge panel and its material layer: the level purchase, the requirement of a kind
// and level, and the forge sequences of one and ten items with the clock stepped.
#include "forge_world.h"

namespace {
struct Forge : ForgeWorld, ::testing::Test {};

TEST(ForgePrices, MissingExperienceCostsCoinsAndGemsByLevel) {
    struct Case { int lack, level, coins, gems; };
    // Coins come to lack * level * 10 in these cases: 250 * 3 * 10 = 7500 and 1080 * 6 * 10 =
    // 64800. A lack of 0 costs nothing, even at level 10.
    for (auto c : {Case{250, 3, 7500, 249}, Case{2, 1, 20, 0}, Case{1080, 6, 64800, 2160}, Case{0, 10, 0, 0}}) {
        EXPECT_EQ(KVForgePanel::getUpdgradeCoin(c.lack, c.level), c.coins) << c.lack << "@" << c.level;
        EXPECT_EQ(KVForgePanel::getUpdgradeGem(c.lack, c.level), c.gems) << c.lack << "@" << c.level;
    }
    // The essence for one forged item is checked at the edges of its steps: 1 at levels 1 and 5, 2
    // at level 6, 3 at levels 7 and 10.
    for (auto [level, essence] : {std::pair{1, 1}, {5, 1}, {6, 2}, {7, 3}, {10, 3}})
        EXPECT_EQ(KVForgeMaterial::essenceOf(level), essence) << level;
}

TEST_F(Forge, BuyingTheMissingExperienceRaisesTheLevelAndTakesBothPrices) {
    forgeAt(1, 28);  // 2 short of level 2
    // Exactly the price, 2 * 1 * 10 = 20, so a balance equal to the cost must be accepted. The
    // gems are emptied as well, since a gem price of 0 must not block the purchase.
    dm().SetCoin(Number(20));
    dm().ChangeGem(-dm().GetGem());
    openForge();
    EXPECT_EQ(forge().forgeUpgradeCoin, 20);
    EXPECT_EQ(forge().forgeUpgradeGem, 0);
    forge().upgradeBtnTapped();
    answer(true);
    world.advance(1.5f);
    EXPECT_EQ(dm().getForgeLevel(), 2);
    EXPECT_EQ(dm().GetCoin(), Number(0));
    EXPECT_EQ(forge().forgeLv, 2);
    EXPECT_NE(messages().find(ZNGameManager::T("UpgradeSuccess")), std::string::npos);
}

TEST_F(Forge, ShortCoinsBuyNothing) {
    forgeAt(3);
    // At ten coins per missing point and level, a single point at level 3 would already cost 30,
    // so 10 coins fall short whatever the table asks.
    dm().SetCoin(Number(10));
    openForge();
    const int exp = forgeExp();
    forge().upgradeBtnTapped();
    answer(true);
    EXPECT_EQ(forgeExp(), exp);
    EXPECT_NE(messages().find(ZNGameManager::T("CoinsNotEnough")), std::string::npos);
}

TEST_F(Forge, PastTheLastLevelTheBarIsFullAndThePurchaseHidden) {
    // The 5000 lie on top of the experience at which level 10 begins, so the surplus must neither
    // raise the level nor stretch the bar beyond a scale of 1.
    forgeAt(10, 5000);
    openForge();
    EXPECT_EQ(forge().forgeLv, 10);
    EXPECT_FALSE(up("ForgeTabPanel/LevelUp"));
    EXPECT_EQ(forge().expText->text, ZNGameManager::T("MAXLevel"));
    EXPECT_FLOAT_EQ(forge().expForeImg->transform.localScale.x, 1.0f);
}

TEST_F(Forge, PotionsStopAtLevelFiveAndRequirementsReadTheTable) {
    forgeAt(8);
    auto& m = layerOn(Kind::Potion, 5, 0);
    EXPECT_EQ(m.forgeLevel, 5);
    // layerOn() lowers the level to 5 by itself, so the check above would pass without a cap. This
    // tap proves the cap: the forge stands at 8, yet the potion stays at 5.
    m.forgeLevelAddBtnTapped();
    EXPECT_EQ(m.forgeLevel, 5);
    EXPECT_NE(messages().find(ZNGameManager::T("MAXForgeLevel")), std::string::npos);
    while (m.forgeLevel > 1) m.forgeLevelReduceBtnTapped();
    // The loop stopped at 1, so this one extra tap asks for level 0 and must be answered with the
    // message.
    m.forgeLevelReduceBtnTapped();
    EXPECT_NE(messages().find(ZNGameManager::T("MinForgeLevel")), std::string::npos);
    // Each slot shows one entry of the table's cell; a fourth slot only when there is one.
    const auto need = m.requirement();
    // The cell lists id:count entries split by bars. A cell "10001:3|10002:2" would have to give
    // ids[0] = 10001 with counts[0] = 3, then ids[1] = 10002 with counts[1] = 2, in the order of
    // the cell.
    std::stringstream cell(m.forgeMaterialStr);
    std::string entry;
    int n = 0;
    while (std::getline(cell, entry, '|')) {
        EXPECT_EQ(entry, std::to_string(need.ids[size_t(n)]) + ":" + std::to_string(need.counts[size_t(n)]));
        ++n;
    }
    EXPECT_EQ(m.material4Trans->activeSelf(), n == 4);
}

TEST_F(Forge, RepeatCountIsTheScarcestSlotAndOwnedCountsAreColoured) {
    forgeAt(1);
    auto& m = layerOn(Kind::Handheld, 1, 100);
    // The other slots are stocked for 100 forges, so this one decides the result. With 7 held and
    // 3 needed, single forges repeat 7 / 3 = 2 times, while a ten-forge needs 30 and gets 0.
    m.materialId1 = 10001, m.materialReqNum1 = 3;
    // An id of 0 marks an unused slot. It must be left out of the minimum, or its requirement of 0
    // would spoil the count.
    m.materialId4 = 0, m.materialReqNum4 = 0;
    dm().addMaterial(10001, 7 - dm().getMaterialNum(10001));
    EXPECT_EQ(m.checkRepeatForgeNum(false), 2);
    EXPECT_EQ(m.checkRepeatForgeNum(true), 0);
    // The number shown is the amount held, not the amount needed: green when it covers the need of
    // 3, red when it falls short.
    EXPECT_EQ(KVForgeMaterial::getTextColor(3, 7), "<color=#68C26CFF>7</color>");
    EXPECT_EQ(KVForgeMaterial::getTextColor(3, 2), "<color=#FF0000FF>2</color>");
}

TEST_F(Forge, ForgingOneChangesNothingUntilItsLastStep) {
    forgeAt(3);
    auto& m = layerOn(Kind::Armor, 3, 1);
    const auto need = m.requirement();
    const int exp = forgeExp();
    const Number essence = dm().getEssenceNum();
    world.tap(std::string(kForge) + "ForgeTabPanel/Materials/ForgeOne");
    // The sequence is probed on both sides of its last step: at 1.5 seconds nothing has been
    // granted or taken, at 2.1 seconds everything has. A change to the timing of the sequence has
    // to keep that step between the two.
    world.advance(1.5f);
    EXPECT_EQ(spareOfKind(Kind::Armor), 0);
    EXPECT_EQ(dm().getMaterialNum(need.ids[0]), need.counts[0]);
    world.advance(0.6f);
    EXPECT_EQ(spareOfKind(Kind::Armor), 1);
    // The fixture starts with no equipment, so index 0 is the forged armour.
    EXPECT_EQ(dm().GetAllUnequipArmors(false)[0]->lv(), 3);
    EXPECT_EQ(dm().GetAllUnequipArmors(false)[0]->upLv(), 0);
    EXPECT_EQ(dm().getMaterialNum(need.ids[0]), 0);
    EXPECT_EQ(forgeExp(), exp + 3);
    EXPECT_EQ(dm().getEssenceNum(), essence + Number(1));
    EXPECT_TRUE(single().gameObject().activeInHierarchy());
    // The stock covered exactly one forge, so there is nothing left to repeat with.
    EXPECT_FALSE(single().repeatForgeBtn->activeSelf());
}

TEST_F(Forge, TenAtLevelSixPaysSixtyExperienceAndTwentyEssence) {
    forgeAt(6);
    player().set_PugilistLv(1);
    // The counter stops at 30: ten forged items would take 25 to 35.
    player().set_Pugilist2_1(25);
    layerOn(Kind::Handheld, 6, 10);
    const int exp = forgeExp();
    const Number essence = dm().getEssenceNum();
    world.tap(std::string(kForge) + "ForgeTabPanel/Materials/ForgeTen");
    world.advance(2.1f);
    EXPECT_EQ(spareOfKind(Kind::Handheld), 10);
    EXPECT_EQ(forgeExp(), exp + 60);
    EXPECT_EQ(dm().getEssenceNum(), essence + Number(20));
    // messages() ends each entry with a bar, so the bar here pins the end of the number and "+200"
    // would not match.
    EXPECT_NE(messages().find(ZNGameManager::T("C7ForgeText") + " +20|"), std::string::npos);
    EXPECT_EQ(player().Pugilist2_1(), 30);
    EXPECT_EQ(world.fakes().analytics->labels("forgeTenLevel6"), std::vector<std::string>{"Handheld"});
    EXPECT_TRUE(ten().gameObject().activeInHierarchy());
    EXPECT_FALSE(material().isProcessForge);
}

TEST_F(Forge, OverlappingTapsForgeOnceAndNeverTakeMissingMaterials) {
    forgeAt(2);
    auto& m = layerOn(Kind::Stone, 2, 1);
    const auto need = m.requirement();
    // The materials cover one forge. The first tap starts the sequence, and the later ones, the
    // ten-forge included, must be ignored while it runs, or the counts would drop below 0.
    m.produceBtnTapped();
    m.produceBtnTapped();
    m.produceTenBtnTapped();
    forge().forgeArmorBtnTapped();  // the kind stays while the hammer falls
    EXPECT_EQ(m.forgeType, Kind::Stone);
    world.advance(2.5f);
    EXPECT_EQ(spareOfKind(Kind::Stone), 1);
    for (int s = 0; s < KVForgeMaterial::kSlots; ++s) EXPECT_GE(dm().getMaterialNum(need.ids[size_t(s)]), 0);
    // Materials gone during the sequence: nothing is taken or forged.
    stock(need, 1);
    m.produceBtnTapped();
    world.advance(1.0f);
    // One piece of the first material vanishes a second into the sequence. The last step must
    // check the slots again before it takes from one, so the second material stays whole.
    dm().consumeMaterial(need.ids[0], 1);
    world.advance(1.5f);
    EXPECT_EQ(spareOfKind(Kind::Stone), 1);
    EXPECT_EQ(dm().getMaterialNum(need.ids[1]), need.counts[1]);
    // The running mark must be cleared after a refused forge too, or further taps would be
    // ignored.
    EXPECT_FALSE(m.isProcessForge);
}

TEST_F(Forge, AFullBagAsksToTidyUpAndForgesNothing) {
    forgeAt(1);
    auto& m = layerOn(Kind::Handheld, 1, 10);
    // Twelve different ids take up the twelve rooms of the bag.
    for (int i = 0; i < 12; ++i) dm().addHandheld(50015 + i * 10, 1, 0, 0, 1);
    m.produceBtnTapped();
    world.advance(0.2f);
    EXPECT_TRUE(asked("Inventory_Full_Rearrange"));
    answer(true);
    EXPECT_TRUE(bag().gameObject().activeInHierarchy());
    // Longer than a full sequence, so a forge that had started in spite of the alert would show in
    // the material count below.
    world.advance(2.5f);
    EXPECT_EQ(dm().getMaterialNum(m.requirement().ids[0]), m.requirement().counts[0] * 10);
}
} // namespace
