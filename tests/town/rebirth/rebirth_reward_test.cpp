// What a rebirth pays: the parts, the factor, the crystals and the breakdown text, and
// the calculator that previews the same amounts.
#include "rebirth_world.h"
#include "town/rebirth/KVElfInfoPanel.h"
#include "town/rebirth/KVRelicStoneNum.h"

#include <gtest/gtest.h>

using StoneNum = KVRelicStoneNum;

// The first kingdom has something in each of the six parts: 10 + 3 + 3 + 2 + 5 + 2 = 25, times a
// factor of 1. The second has its castle, knights, potions, coins and gear cut down until the
// level part alone pays, so the total shows the factor at work.
TEST(RebirthReward, AMidGameKingdomPaysItsPartsTimesTheFactor) {
    RebirthWorld t;
    t.rebirthDue(100);
    t.castleAt(9);
    // The first knight gets the experience that stands for level 60 and the other three get 1,000.
    // This separates the stones paid for the number of knights from the extra one paid for a high
    // level.
    for (int i = 0; i < 4; ++i) t.fiveStarKnight(i == 0);
    t.dm().addAchievementDataByType("forgePotion", 60);
    t.dm().SetCoin(Number("5000000"));
    // Without the first knight's starting gear.
    if (t.player().armors) t.player().armors->clear();
    // Starting handhelds would mix with the pieces added below, and the equipment part is checked
    // against exactly twenty five-star pieces.
    if (t.player().handhelds) t.player().handhelds->clear();
    if (t.player().stones) t.player().stones->clear();
    t.fiveStarPieces(20);
    // An assertion that stops the test, because the expected 2 stones for equipment mean nothing
    // if the count going in is wrong.
    ASSERT_EQ(t.dm().getStar5EquipmentsNum(), 20);

    StoneNum s;
    s.GetData();
    EXPECT_EQ(s.TowerLevelStone, 10);
    EXPECT_EQ(s.CastleLevelStone, 3);
    EXPECT_EQ(s.KnightNumStone, 3) << "four five-star knights give 2, the one at level 60 one more";
    EXPECT_EQ(s.ItemNumStone, 2);
    EXPECT_EQ(s.GoldNumStone, 5);
    EXPECT_EQ(s.EquipNumStone, 2);
    // The factor comes from a static call that reads the current kingdom, not from s, so it
    // changes as soon as the pass level does, even before GetData runs again.
    EXPECT_EQ(StoneNum::SumZoom(), 1);
    EXPECT_EQ(s.StoneSumNum, 25);
    EXPECT_EQ(s.CrystalNum, 0) << "no great chapter unlocked";
    EXPECT_EQ(s.BillingInfo.find("Crystals"), std::string::npos);
    EXPECT_EQ(s.BillingInfo.rfind("Max level passed: 100->Elf stones <color=#68C26CFF>10</color>\n", 0), 0u);
    EXPECT_NE(s.BillingInfo.find("Coins: 5000000->Elf stones <color=#68C26CFF>5</color>\n"), std::string::npos);
    EXPECT_NE(s.BillingInfo.find("<color=#FF7660>Elf stones from this rebirth:25</color>\n"), std::string::npos);

    // Pass level 600 gives a level part of 600 - 90 = 510 and a factor of 510 / 10 = 51, hence 510
    // × 51 = 26,010 stones. The third argument unlocks a chapter, without which no crystals are
    // paid.
    t.rebirthDue(600, 1, 1);
    t.castleAt(2);
    t.dm().SetCoin(Number::Zero);
    // The call adds to a running count, so a negative amount is what takes back the 60 potions
    // forged above.
    t.dm().addAchievementDataByType("forgePotion", -60);
    t.player().heroesOwned->clear();
    t.player().armors->clear();
    t.player().handhelds->clear();
    // The same object is filled a second time: the amounts must be replaced, not added to the 25
    // stones of the first kingdom.
    s.GetData();
    EXPECT_EQ(StoneNum::SumZoom(), 51);
    EXPECT_EQ(s.StoneSumNum, 26010);
    EXPECT_EQ(s.CrystalNum, 3) << "26,010 / 10,000 to the nearest";
    EXPECT_NE(s.BillingInfo.find("Crystals from this rebirth: 3"), std::string::npos);
}

// Up to level 90 nothing is paid. Beyond it the level part is the pass level less 90, and the
// factor is a tenth of that, rounded down but at least 1: 91 gives 1 and 1, 109 gives 19 and 1,
// 110 gives 20 and 2.
TEST(RebirthReward, TheFactorAndTheLevelPartFollowTheMaximumPassLevel) {
    RebirthWorld t;
    struct Case {
        int pass, factor, levelPart;
    } cases[] = {{1, 0, 0}, {90, 0, 0}, {91, 1, 1}, {100, 1, 10}, {109, 1, 19}, {110, 2, 20}, {150, 6, 60}};
    // With the castle at level 0 and no coins or potions added, the level part is the whole sum,
    // so the total can be checked as a plain product.
    t.castleAt(0);
    for (const auto& c : cases) {
        t.dm().SetMaxPassLevel(c.pass);
        StoneNum s;
        s.GetData();
        EXPECT_EQ(StoneNum::SumZoom(), c.factor) << c.pass;
        EXPECT_EQ(s.TowerLevelStone, c.levelPart) << c.pass;
        EXPECT_EQ(s.StoneSumNum, c.factor * c.levelPart) << c.pass;
    }
}

// Coins are divided by multiplying with the single-precision reciprocal of a million,
// a hair below 1e-6, so an exact half rounds down.
TEST(RebirthReward, CoinsCountAtMostOneHundredStones) {
    RebirthWorld t;
    t.castleAt(0);
    struct Case {
        const char* coins;
        int stones;
    } cases[] = {{"499999", 0}, {"1500000", 1}, {"2600000", 3}, {"100000000", 100}, {"100000001", 100},
                 {"987654321000000000000", 100}};
    // 499,999 rounds down to 0 and 2,600,000 up to 3. The last amount has 21 digits, more than a
    // 64-bit integer holds, so the limit of 100 has to apply before the value is narrowed.
    for (const auto& c : cases) {
        t.dm().SetCoin(Number(c.coins));
        StoneNum s;
        s.GetData();
        EXPECT_EQ(s.GoldNumStone, c.stones) << c.coins;
    }
}

TEST(RebirthReward, ColourTags) {
    EXPECT_EQ(StoneNum::GetTextColor("red", "7"), "<color=#FF0000FF>7</color>");
    EXPECT_EQ(StoneNum::GetTextColor("green", "7"), "<color=#68C26CFF>7</color>");
    EXPECT_EQ(StoneNum::GetTextColor("blue", "7"), "<color=#3485FFFF>7</color>");
    // Colour names are matched with their case, and an unknown name gives back an empty string:
    // the amount is lost along with its colour.
    EXPECT_EQ(StoneNum::GetTextColor("Green", "7"), "");
    EXPECT_EQ(KVElfInfoPanel::getTextColor("blue", "x"), StoneNum::GetTextColor("blue", "x"));
}

// Level 150 has a level part of 60 and a factor of 6, so the calculator must show 360. It is
// opened by tapping the balances of the town widget, and both balances lead to the same panel
// under different titles.
TEST(ElfCalculator, PreviewsWhatTheRebirthPays) {
    RebirthWorld t;
    t.rebirthDue(150, 1);
    t.castleAt(0);
    t.enter();
    t.world.tap("HomeCanvas/RebornInfo/ElfStoneTrans");
    t.world.advance(0.5f);
    const std::string calc = t.world.text("HomeCanvas/ElfInfoPanel/CalcText");
    EXPECT_EQ(t.world.text("HomeCanvas/ElfInfoPanel/Title"), "Elf stone calculator");
    EXPECT_EQ(calc.rfind("Max level passed: 150->Elf stones <color=#68C26CFF>60</color>\n", 0), 0u);
    EXPECT_NE(calc.find("\nDimension factor: ×6\n"), std::string::npos);
    EXPECT_NE(calc.find(":360</color>\n"), std::string::npos);
    EXPECT_NE(calc.find("Crystals from this rebirth: 0"), std::string::npos);
    t.world.tap("HomeCanvas/ElfInfoPanel/CloseButton");
    t.world.advance(0.5f);

    // Amounts where dividing in two rounded steps would differ from the rebirth's
    // single division: 1,499,500 coins pay 1 stone (not 1,500 thousand, then 2), and a
    // total of 15,030 pays 2 crystals (not 150 hundred, then 1).
    t.dm().SetMaxPassLevel(390);
    // Potions count one stone per thirty here, so 6,000 give 200. With 300 from level 390 and 1
    // from the coins, the sum is 501, and the factor of 30 makes it 15,030.
    t.dm().addAchievementDataByType("forgePotion", 6000);
    t.dm().SetCoin(Number("1499500"));
    t.player().set_unlockedChapter(1);
    StoneNum paid;
    paid.GetData();
    // The rebirth's own amounts are pinned first, so that a mismatch in the text below points to
    // the calculator.
    ASSERT_EQ(paid.GoldNumStone, 1);
    ASSERT_EQ(paid.StoneSumNum, (300 + 200 + 1) * 30);
    ASSERT_EQ(paid.CrystalNum, 2);
    t.world.tap("HomeCanvas/RebornInfo/CrystalTrans");
    t.world.advance(0.5f);
    const std::string crystal = t.world.text("HomeCanvas/ElfInfoPanel/CalcText");
    EXPECT_EQ(t.world.text("HomeCanvas/ElfInfoPanel/Title"), "Crystal calculator");
    // The coin amount is written with Number's own ToString, so the check holds whatever display
    // form that gives to large amounts.
    const std::string coinLine = "Coins: " + Number("1499500").ToString() + "->Elf stones <color=#68C26CFF>1</color>\n";
    EXPECT_NE(crystal.find(coinLine), std::string::npos) << crystal;
    EXPECT_NE(crystal.find(":" + paid.StoneSumNum.ToString() + "</color>"), std::string::npos) << crystal;
    EXPECT_NE(crystal.find("Crystals from this rebirth: 2"), std::string::npos) << crystal;
}
