/*
 * Checks the conversion of experience into levels and the limits a knight's star puts on both. Up
 * to level 60 the steps come from the knightLvUp table, and after that each level costs a fixed
 * 15000. getLevelByExp, getCurrentLvExp and getNextLvExp have to agree on where a level begins,
 * and addKnightExp cuts a gain at getMaxExpByLv for the star shown, star-ups included.
 */
#include "support/rules_world.h"

class Levels : public NewGameTest {};

// Above level 60 a level is reached 7 points before its nominal start. Level 61 nominally starts
// at 192450 + 15000 = 207450, yet 207443 already counts as 61 and 207442 does not. The shortfall
// does not add up: after 639 steps it is still 7.
TEST_F(Levels, LevelsFromExperience) {
    struct Case {
        int exp, level;
    } cases[] = {
        {0, 1},          {1, 1},          {19, 1},         {20, 2},         {192449, 59},
        {192450, 60},    {207442, 60},    {207443, 61},    {207450, 61},    {222442, 61},
        {222443, 62},    {192450 + 15000 * 639 - 7, 699}, {192450 + 15000 * 639 - 8, 698},
    };
    for (const auto& c : cases) EXPECT_EQ(dm().getLevelByExp(Number(c.exp)), c.level) << c.exp;
    EXPECT_GT(dm().getLevelByExp(Number("900000000000000")), 60000);
}

// Up to star 5 the cap is 10 levels per star plus 10, so star 4 stops at 50. Each further star
// adds 20 levels, which gives star 6 a cap of 192450 + 20 * 15000 = 492450.
TEST_F(Levels, StarsCapLevelAndExperience) {
    struct Case {
        int star, maxLevel;
        const char* maxExp;
    } cases[] = {{1, 20, nullptr}, {4, 50, nullptr}, {5, 60, "192450"}, {6, 80, "492450"}, {7, 100, "792450"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZNDataManager::getMaxLvByRarity(c.star), c.maxLevel) << c.star;
        const Number cap = dm().getMaxExpByLv(c.star);
        if (c.maxExp) {
            EXPECT_EQ(cap, Number(c.maxExp)) << c.star;
        }
        // The cap is the first total of the capped level.
        EXPECT_EQ(dm().getLevelByExp(cap), c.maxLevel) << c.star;
        // Eight points are taken off, not one, because of the 7 points by which levels above 60
        // come early.
        EXPECT_EQ(dm().getLevelByExp(cap - 8), c.maxLevel - 1) << c.star;
    }
    // Star 0 is capped at level 10. Row 8 belongs to level 9, and its total is where level 10
    // begins.
    EXPECT_EQ(dm().getMaxExpByLv(0), dm().ReadFromCSV("knightLvUp")[8].getInteger("allExp"));
}

TEST_F(Levels, ExperienceGainStopsAtTheStarsCap) {
    const int four = hire(1, 4, 0);
    const int fiveByUpgrade = hire(2, 4, 0, 1);
    dm().addKnightExp(four, Number(100));
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(four)->n_exp(), "100");
    EXPECT_FALSE(dm().checkKnightsMaxExp(four));
    const Number cap4 = dm().getMaxExpByLv(4);
    // With the 100 points from before this makes cap4 - 1, the last value that must not yet count
    // as full.
    dm().addKnightExp(four, cap4 - 101);
    EXPECT_FALSE(dm().checkKnightsMaxExp(four));
    dm().addKnightExp(four, Number("5000000000000"));  // one point below the cap, then far past it
    EXPECT_EQ(Number(dm().GetHeroOwnedByHashcode(four)->n_exp()), cap4);
    EXPECT_TRUE(dm().checkKnightsMaxExp(four));
    dm().addKnightExp(four, Number(1));
    EXPECT_EQ(Number(dm().GetHeroOwnedByHashcode(four)->n_exp()), cap4);

    dm().addKnightExp(fiveByUpgrade, Number(999999));  // capped at the star shown, 5
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(fiveByUpgrade)->n_exp(), "192450");
    dm().addKnightExp(12345, Number(1));  // no such knight: nothing, no crash
}

// At 30 the knight is level 2, which begins at 20, so 10 points lie within the level. At 207443
// the nominal start is still 7 points away, and the result stays at 0 instead of going negative.
TEST_F(Levels, ExperienceWithinTheLevel) {
    const ResourceTable t = dm().ReadFromCSV("knightLvUp");
    struct Case {
        int exp, within, size;
    } cases[] = {
        {10, 10, t[0].getInteger("reqExp")},
        {30, 10, t[1].getInteger("reqExp")},
        {192449, 192449 - t[57].getInteger("allExp"), t[58].getInteger("reqExp")},
        {192450, 0, 15000},
        {207442, 14992, 15000},
        {207443, 0, 15000},  // already level 61, short of its nominal start
        {207460, 10, 15000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm().getCurrentLvExp(Number(c.exp)), Number(c.within)) << c.exp;
        EXPECT_EQ(dm().getNextLvExp(Number(c.exp)), Number(c.size)) << c.exp;
    }
}

TEST_F(Levels, StarNamesAndFiveStarCounts) {
    EXPECT_EQ(ZNDataManager::getStarNumName(5), "Star 5");
    // Stars above 5 are named as crowns, counted from 1 again.
    EXPECT_EQ(ZNDataManager::getStarNumName(6), "Crown star 1");
    engine->localization().setCurrentLanguage("Chinese (Traditional)");
    EXPECT_EQ(ZNDataManager::getStarNumName(3), "星級3");

    EXPECT_EQ(dm().getCurrOwnHeroMaxStarNum(), 1);
    EXPECT_EQ(dm().getStar5KnightsNum(), 0);
    EXPECT_EQ(dm().getStar5MaxLvKnightsNum(), 0);
    hire(1, 4, 192450, 1);  // five-star at level 60
    hire(2, 4, 1000, 1);    // five-star below it
    hire(3, 5, 192450, 1);  // six-star
    hire(4, 2, 0, 0);
    EXPECT_EQ(dm().getCurrOwnHeroMaxStarNum(), 6);
    // Only a shown star of exactly 5 counts: the two knights of 4 + 1 do, the one of 5 + 1 does
    // not.
    EXPECT_EQ(dm().getStar5KnightsNum(), 2);
    EXPECT_EQ(dm().getStar5MaxLvKnightsNum(), 1);
}
