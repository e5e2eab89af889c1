/*
 * Checks the pure arithmetic that turns a roster row, a level and a game mode into an enemy's HP,
 * strength, gold and resistances. Every test fills an EnemyScaleInput through placed(), changes
 * the fields it is about, and reads the EnemyScaleResult of EnemyScaling::scale, so no game world
 * is needed. Some expectations are fixed numbers, while the side mode bands are measured against a
 * main game result from the same function.
 */
#include "battle/units/EnemyScaling.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

using GameType = ZNConstants::GameType;

namespace {

// A row of hp 100, str 20 and gold rate 10, placed as given.
EnemyScaleInput placed(int level, GameType type = GameType::Normal, bool boss = false) {
    EnemyScaleInput in;
    in.hp = 100;
    in.str = 20;
    in.HP = Number(100);
    in.STR = Number(20);
    in.gold = Number(10);
    in.isBoss = boss;
    in.currentLevel = level;
    in.gameType = type;
    in.ddaStartLevel = 50;
    return in;
}

}  // namespace

// googletest finds PrintTo through the namespace of its argument's type, so it stands outside the
// unnamed namespace. With it a failed comparison prints the number in readable form.
inline void PrintTo(const Number& n, std::ostream* os) { *os << n.ConvertNumberToString(); }

// The expected values are strings because some exceed 32 bits: 1596316628800 is far above
// 2147483647, so a product held in an int would overflow. The hut row can be traced by hand: 100
// HP × 100 for the mode × 80 for its band at level 15 is 800000, and 20 × 80 × 40 is 64000
// strength, with nothing added by the difficulty level of 500. The dimension boss has 100 × 3000 ×
// (2 × 2 + 1) = 1500000 HP.
TEST(EnemyScaling, GrowsWithTheLevelTheBossBonusesAndEachSideMode) {
    struct Case {
        std::string what;
        EnemyScaleInput in;
        std::string hp, str, gold;
    };
    EnemyScaleInput poor = placed(15);
    poor.gold = Number(2);
    // Level 40 is below the start level of 50 from placed(), so the difficulty of 5 must have no
    // effect.
    EnemyScaleInput ddaBelowStart = placed(40);
    ddaBelowStart.ddaLevel = 5;
    // 195 + 5 reaches 200, a full hundred, although the level itself is not one.
    EnemyScaleInput ddaIntoBossHundred = placed(195, GameType::Normal, true);
    ddaIntoBossHundred.ddaLevel = 5;
    EnemyScaleInput ddaOutsideMainGame = placed(15, GameType::Hut);
    ddaOutsideMainGame.ddaLevel = 500;
    EnemyScaleInput tamer = placed(15, GameType::TmaerDungeon);
    tamer.tamerKnightForce = Number(10000000);
    EnemyScaleInput hugeCircusRow = placed(1, GameType::Circus);
    hugeCircusRow.hp = 10000000;
    hugeCircusRow.HP = Number(10000000);
    EnemyScaleInput dimension = placed(15, GameType::DimensionBoss, true);
    dimension.unlockedChapter = 2;

    const Case cases[] = {
        {"level 15 keeps the row, gold halved", placed(15), "100", "20", "5"},
        {"gold never below 1", poor, "100", "20", "1"},
        {"level 101: growth, multipliers 1, flat additions", placed(101), "1276", "250", "48"},
        {"level 100 boss: m is 0, no flat addition", placed(100, GameType::Normal, true), "100", "20", "13"},
        {"level 300 boss: growth of m 2 and the hundred's bonus", placed(300, GameType::Normal, true), "26419",
         "3390", "2033"},
        {"no difficulty at or below its start level", ddaBelowStart, "100", "20", "7"},
        {"difficulty moves a boss into the hundred's bonus", ddaIntoBossHundred, "5640", "793", "1023"},
        {"no difficulty outside the main game", ddaOutsideMainGame, "800000", "64000", "33"},
        {"tamer dungeon, force 10,000,000: F 10", tamer, "546000", "1597", "1"},
        {"circus at 2001: growth of m 20 and the first band", placed(1, GameType::Circus), "332647600", "20331000",
         "903"},
        {"circus row past 32-bit products", hugeCircusRow, "1596316628800", "20331000", "903"},
        {"dimension boss: x3000 and x(n*n+1)", dimension, "1500000", "106000", "5"},
    };
    for (const Case& c : cases) {
        const EnemyScaleResult r = EnemyScaling::scale(c.in);
        EXPECT_EQ(r.HP, Number(c.hp)) << c.what;
        EXPECT_EQ(r.STR, Number(c.str)) << c.what;
        EXPECT_EQ(r.gold, Number(c.gold)) << c.what;
    }
}

TEST(EnemyScaling, ResistancesActOnlyAboveLevel500) {
    // 500 is the last level without resistances. In the third case 495 + 10 counts as 505, so
    // difficulty can carry an enemy over the edge.
    for (auto [level, dda, on] : {std::tuple{500, 0, false}, {501, 0, true}, {495, 10, true}}) {
        EnemyScaleInput in = placed(level);
        in.physReduce = 30;
        in.magicReduce = 60;
        in.hasMagicShield = true;
        in.ddaLevel = dda;
        const EnemyScaleResult r = EnemyScaling::scale(in);
        EXPECT_EQ(r.physReduce, on ? 30 : 0) << level << " + " << dda;
        EXPECT_EQ(r.magicReduce, on ? 60 : 0) << level << " + " << dda;
        EXPECT_EQ(r.hasMagicShield, on) << level << " + " << dda;
    }
}

TEST(EnemyScaling, DifficultyShareShrinksWithTheLevelBand) {
    struct Case {
        // With a difficulty level of 100 the additions read as percentages. L takes 100, 90, 80
        // and 60 % of it and E takes 20, 10, 6 and 5 %, so at level 2000 they are 2090 and 2010.
        int level, l, e;
    } cases[] = {{1999, 1999 + 100, 1999 + 20}, {2000, 2000 + 90, 2000 + 10}, {4000, 4000 + 80, 4000 + 6},
                 {6000, 6000 + 60, 6000 + 5}};
    for (const Case& c : cases) {
        EnemyScaleInput in = placed(c.level);
        in.ddaLevel = 100;
        const EnemyScaleResult r = EnemyScaling::scale(in);
        EXPECT_EQ(r.L, c.l) << c.level;
        EXPECT_EQ(r.E, c.e) << c.level;
    }
}

// A side mode's band: its HP and strength against the same enemy of the main game at
// the same effective level, past the mode's own first multiplication.
TEST(EnemyScaling, SideModeBandsChangeAtTheirEdges) {
    struct Case {
        GameType type;
        int level;
        float hp, str;
    } cases[] = {
        {GameType::Hut, 9, 10, 5},         {GameType::Hut, 10, 80, 40},         {GameType::Hut, 29, 320, 280},
        {GameType::Hut, 30, 490, 350},     {GameType::Hut, 80, 1000, 860},      {GameType::Hut, 119, 1000, 860},
        {GameType::Hut, 120, 1, 1},        {GameType::Mountain, 9, 30, 20},     {GameType::Mountain, 30, 350, 490},
        {GameType::Mountain, 79, 680, 530}, {GameType::Mountain, 120, 1, 1},    {GameType::TmaerDungeon, 9, 2, 1},
        {GameType::TmaerDungeon, 69, 5.2f, 1}, {GameType::TmaerDungeon, 70, 5.4f, 1.5f},
        {GameType::TmaerDungeon, 99, 5.8f, 1.7f}, {GameType::TmaerDungeon, 100, 1, 1},
        {GameType::Circus, 9, 200, 50},    {GameType::Circus, 10, 300, 100},    {GameType::Circus, 70, 400, 200},
        {GameType::Circus, 99, 500, 300},  {GameType::Circus, 100, 1, 1},
    };
    for (const Case& c : cases) {
        // Circus and tamer dungeon enemies grow as if they stood 2000 and 250 levels higher, so
        // the main game enemy used for comparison is placed there.
        const int offset = c.type == GameType::Circus ? 2000 : c.type == GameType::TmaerDungeon ? 250 : 0;
        // The mode's own multiplication, which applies in every band. A hut enemy at level 9 has
        // 100 × 10 = 1000 times the HP of its main game twin, and at level 120 still 100 times.
        const float first = c.type == GameType::Hut ? 100 : c.type == GameType::Mountain ? 300 : 1;
        const float firstStr = c.type == GameType::Hut ? 80 : c.type == GameType::Mountain ? 200 : 1;
        EnemyScaleInput normal = placed(c.level + offset);
        // A start level beyond any level used here keeps difficulty out of the comparison value.
        normal.ddaStartLevel = 1 << 30;
        const EnemyScaleResult base = EnemyScaling::scale(normal);
        const EnemyScaleResult r = EnemyScaling::scale(placed(c.level, c.type));
        EXPECT_EQ(r.HP, base.HP * first * c.hp) << int(c.type) << " level " << c.level;
        EXPECT_EQ(r.STR, base.STR * firstStr * c.str) << int(c.type) << " level " << c.level;
    }
}

TEST(EnemyScaling, MultipliersAndTheTamerForceFactor) {
    // The values fit a factor for the position within twenty times a factor for the full twenties,
    // which is 6 after one and 11 after two. So 39 = 20 + 19 gives 440 × 6, and 42 = 2 × 20 + 2
    // gives 2 × 11 for strength.
    EXPECT_EQ(EnemyScaling::hpMultiplier(0), 1);
    EXPECT_EQ(EnemyScaling::hpMultiplier(15), 265);
    EXPECT_EQ(EnemyScaling::hpMultiplier(20), 6);
    EXPECT_EQ(EnemyScaling::hpMultiplier(39), 440 * 6);
    EXPECT_EQ(EnemyScaling::strMultiplier(19), 372);
    EXPECT_EQ(EnemyScaling::strMultiplier(42), 2 * 11);
    // Forces up to 3000000 give a factor of 0. The value for 10000000 is the F 10 of the tamer
    // case above.
    for (auto [force, f] : {std::pair{1500000, 0.0f}, {3000000, 0.0f}, {10000000, 10.0f}, {16500000, 20.0f}})
        EXPECT_EQ(EnemyScaling::tamerForceFactor(Number(force)), f) << force;
}
