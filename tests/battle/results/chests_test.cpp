// The chests of every tenth level: what they hold, the daily gem chests, full bags,
// opening one or by itself under auto battle, and the credit.
#include "battle/results/ZNBonus.h"
#include "platform/ui/graphic.h"
#include "run_end_world.h"

#include <set>

namespace {
using BonusType = ZNConstants::BonusType;

// A normal run stands at level 10, a level with chests, before each test begins. The tests either
// draw rewards directly from the panel or open the layer first and let time pass.
struct Chests : RunEndWorld {
    void SetUp() override { start(ZNConstants::GameType::Normal, 10); }
    ZNBonus& bonus() { return panelAt<ZNBonus>("GameBonusLayer/BonusPanel"); }
    // Both values are needed: the count holds only for the stored day, and with an older day gem
    // chests would be drawn again. Tests that must not meet a gem call this before drawing.
    void noGemChestsToday() {
        dm().settingData->set_lastGetGem10Time(ZNDataManager::getMyCurrTime().dayText());
        dm().settingData->set_getLevelGemNum(ZNBonus::kDailyGemChests);
    }
};

TEST_F(Chests, GoldGrowsWithTheSquareOfTheLevelInSixtyFourBits) {
    // The level is squared and then scaled: 100 * 100 * 0.8 = 8000, and with 1.2 it is 12000.
    // These two factors are the bounds that the random draws below are held to.
    EXPECT_EQ(ZNBonus::goldAmount(100, 0.8f), Number(8000));
    EXPECT_EQ(ZNBonus::goldAmount(100, 1.2f), Number(12000));
    // 50000 squared is 2500000000, above 2147483647, the largest signed 32-bit value.
    EXPECT_EQ(ZNBonus::goldAmount(50000, 1.0f), Number("2500000000")) << "past 32 bits";
    noGemChestsToday();
    gm().currentLevel = 100;
    // The kind of reward is random, so many draws are made and those that are not gold are
    // skipped.
    for (int i = 0; i < 200; ++i) {
        const ZNBonus::Reward r = bonus().createRandomBonus();
        if (r.type != BonusType::Gold) continue;
        EXPECT_GE(r.amount, Number(8000));
        EXPECT_LE(r.amount, Number(12000));
    }
}

TEST_F(Chests, RarityAndItemLevelFollowTheLevelBands) {
    using W = std::array<float, 5>;
    // The weights of a row add up to 1, here 0.21 + 0.40 + 0.36 + 0.03. Level 350 uses the same
    // four numbers one rarity higher, and 450 has the row of 201 moved up by two. The floats are
    // compared exactly, so a weight that is computed with rounding would fail.
    EXPECT_EQ(ZNBonus::rarityWeights(250), (W{0.21f, 0.40f, 0.36f, 0.03f, 0}));
    EXPECT_EQ(ZNBonus::rarityWeights(201), (W{0.60f, 0.36f, 0.04f, 0, 0}));
    EXPECT_EQ(ZNBonus::rarityWeights(350), (W{0, 0.21f, 0.40f, 0.36f, 0.03f}));
    EXPECT_EQ(ZNBonus::rarityWeights(450), (W{0, 0, 0.60f, 0.36f, 0.04f}));
    // Past 500 the row of level 201 comes back, with the lowest rarity the likeliest again.
    EXPECT_EQ(ZNBonus::rarityWeights(501), (W{0.60f, 0.36f, 0.04f, 0, 0}));
    // Levels 201, 219 and 250 share item level 10, so the item level rises in steps and not with
    // each battle level.
    for (auto [level, item] : {std::pair{250, 10}, std::pair{201, 10}, std::pair{10, 1}, std::pair{219, 10},
                               std::pair{100, 5}})
        EXPECT_EQ(ZNBonus::equipLevel(level), item) << level;
    EXPECT_EQ(ZNBonus::potionLevel(120), 5);
    EXPECT_EQ(ZNBonus::potionLevel(119), 5);
    EXPECT_EQ(ZNBonus::potionLevel(10), 1);
}

TEST_F(Chests, EveryLevelDrawsAnItemThatExists) {
    noGemChestsToday();
    // The levels touch the different rarity bands, and 2000 lies far above the highest level
    // checked for weights. An id of 0 stands for no candidate, so a gap in the item tables would
    // show up here.
    for (int level : {10, 100, 250, 201, 330, 470, 2000}) {
        gm().currentLevel = level;
        for (const char* table : {"armor", "handheld", "stone"}) {
            const int id = bonus().getEquipGoodId(table);
            EXPECT_NE(id, 0) << table << " at " << level;
            // Besides returning the id, getEquipGoodId leaves the item level it used in bonusLv.
            EXPECT_EQ(bonus().bonusLv, ZNBonus::equipLevel(level));
        }
        EXPECT_NE(bonus().getPotionGoodId(), 0) << level;
    }
}

TEST_F(Chests, ATableWithoutACandidateGivesGoldAndSaysSo) {
    EXPECT_EQ(bonus().getEquipGoodId("noSuchTable"), 0);
    EXPECT_TRUE(w.logged("gold instead"));
}

TEST_F(Chests, FullBagsTurnIntoGold) {
    // With gems ruled out here and the bags filled below, gold is the one kind left to draw.
    noGemChestsToday();
    dm().playerData->set_potionUnlockedNum(0);
    for (int id : {40011, 40012}) dm().addArmor(id, 1, 0, 0, 1);
    for (int id : {50011, 50012}) dm().addHandheld(id, 1, 0, 0, 1);
    for (int id : {60011, 60012}) dm().addStone(id, 1, 0, 0, 1);
    dm().addPotion(10040, true, 1);
    // Two items were added of each kind and one slot is unlocked, so these bags are over their
    // limit. The potion bag has a limit of 0 and holds one potion.
    dm().playerData->set_armorUnlockedNum(1);
    dm().playerData->set_handheldUnlockedNum(1);
    dm().playerData->set_stoneUnlockedNum(1);
    // If the armor bag didn't count as full, the draws below would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(dm().checkArmorUnequipedUpToMaxNum(0));
    std::set<BonusType> kinds;
    // The kinds are gathered in a set, so a single draw of another kind among the 300 breaks the
    // comparison.
    for (int i = 0; i < 300; ++i) kinds.insert(bonus().GetBonusType());
    EXPECT_EQ(kinds, std::set<BonusType>{BonusType::Gold});
}

TEST_F(Chests, AtMostFiveGemChestsADay) {
    // Four gem chests are already counted for today, which leaves room for one.
    dm().settingData->set_lastGetGem10Time(ZNDataManager::getMyCurrTime().dayText());
    dm().settingData->set_getLevelGemNum(4);
    int gems = 0;
    for (int i = 0; i < 100; ++i) {
        const ZNBonus::Reward r = bonus().createRandomBonus();
        if (r.type != BonusType::Gem) continue;
        ++gems;
        // The gem is credited before the next draw, since the day's count has to reach five for
        // gems to stop.
        bonus().addBonus(r);
    }
    EXPECT_EQ(gems, 1) << "the fifth of the day, then none";
    EXPECT_EQ(dm().settingData->getLevelGemNum(), 5);
    // The stored count is still 5 here; the older day alone makes gems possible again.
    dm().settingData->set_lastGetGem10Time("20200101");
    bool gem = false;
    for (int i = 0; i < 100 && !gem; ++i) gem = bonus().createRandomBonus().type == BonusType::Gem;
    EXPECT_TRUE(gem) << "a new day";
}

TEST_F(Chests, UnderAutoBattleAChestOpensAfterThreeSecondsAndCreditsOnce) {
    dm().settingData->set_isAutoBattle(true);
    noGemChestsToday();
    gm().isGamePaused = true;
    // The battle's speed 0 runs game time at 1.5 times real time.
    gc().showBonusLayer();
    // 0.7 s of real time is 1.05 s of game time, just past the one second that the layer waits
    // before it opens.
    w.advance(0.7f);
    ASSERT_TRUE(open("GameBonusLayer"));
    // The three chests hold the same reward, so the credit is the same whichever one opens by
    // itself.
    bonus().bonus[0] = bonus().bonus[1] = bonus().bonus[2] = ZNBonus::Reward{BonusType::Gold, 0, 0, 0, Number(777)};
    const Number before = dm().GetCoin();
    w.advance(1.7f);  // 3.6 s of game time
    EXPECT_FALSE(bonus().isProcessing);
    // The layer opened at about 1 s of game time. At 3.6 s a chest has waited 2.6 s; this step
    // leads to 2.9 s real or 4.35 s game time, which is past the three seconds.
    w.advance(0.5f);
    EXPECT_TRUE(bonus().isProcessing);
    w.advance(1.6f);
    EXPECT_FALSE(open("GameBonusLayer"));
    EXPECT_FALSE(gm().isGamePaused);
    EXPECT_GE(dm().GetCoin(), before + Number(777));
    // A gain of 777 to 1553 coins passes; a second credit would make it at least 1554.
    EXPECT_LT(dm().GetCoin(), before + Number(777 * 2)) << "one chest, one credit";
}

TEST_F(Chests, ATappedChestOpensWhileTheOthersDim) {
    dm().settingData->set_isAutoBattle(false);
    noGemChestsToday();
    gc().showBonusLayer();
    w.advance(1.1f);
    // The button names count from 1 and the arrays from 0, so this tap opens the chest at index 1.
    bonus().bonus2BtnTapped();
    bonus().bonus1BtnTapped();  // ignored: one opens at a time
    w.advance(0.6f);
    EXPECT_NEAR(bonus().bonusImgs[0]->color.a, 0.4f, 0.01f);
    EXPECT_NEAR(bonus().bonusImgs[2]->color.a, 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(bonus().bonusImgs[1]->color.a, 1);
    // boxState is indexed by the chest's state and not by its position: entry 1 is the picture of
    // an opened chest, entry 0 that of a closed one.
    EXPECT_EQ(bonus().bonusImgs[1]->sprite, bonus().boxState[1]);
    EXPECT_EQ(bonus().bonusImgs[0]->sprite, bonus().boxState[0]);
    w.advance(0.3f);
    // The reward object appears later than the dimming, 0.9 s after the tap, and for the opened
    // chest alone.
    EXPECT_TRUE(bonus().bonusTrans[1]->activeSelf());
    EXPECT_FALSE(bonus().bonusTrans[0]->activeSelf());
}
}  // namespace
