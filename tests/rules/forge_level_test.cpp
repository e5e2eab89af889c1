#include "support/rules_world.h"

#include <climits>

namespace {
class Forge : public SeededEconomyTest {
protected:
    void setExp(int exp) { player().forge()->set_forgeExp(exp); }
};
}  // namespace

TEST_F(Forge, TheLevelIsTheFirstRowWhoseTotalExperienceIsAbove) {
    writeTable("forgeLvUp", "lv,allExp,reqExp\n1,100,100\n2,250,150\n3,450,200\n");
    struct Case {
        int exp, level, req, curr, lack;
    } cases[] = {
        {0, 1, 100, 0, 100},   {40, 1, 100, 40, 60},    {99, 1, 100, 99, 1},
        {100, 2, 150, 0, 150},  // reaching "allExp" moves on
        {249, 2, 150, 149, 1}, {250, 3, 200, 0, 200},
        {450, 10, 0, 0, 0},  // at and past the last row: the top
        {100000, 10, 0, 0, 0}, {INT_MAX, 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        setExp(c.exp);
        EXPECT_EQ(dm().getForgeLevel(), c.level) << c.exp;
        EXPECT_EQ(dm().getNextForgeLvExp(), c.req) << c.exp;
        EXPECT_EQ(dm().getCurrentForgeLvExp(), c.curr) << c.exp;
        EXPECT_EQ(dm().getNextForgeLvLackExp(), c.lack) << c.exp;
    }
}

TEST_F(Forge, ExperienceAddsUpAndIsSaved) {
    dm().addForgeExp(7);
    dm().addForgeExp(10 * 3);  // ten forges at level 3
    EXPECT_EQ(player().forge()->forgeExp(), 37);
    saveAndReadBack();
    EXPECT_EQ(player().forge()->forgeExp(), 37);
    // A damaged save near the top of the int does not wrap round to a forge of nothing.
    setExp(INT_MAX - 2);
    dm().addForgeExp(5);
    EXPECT_EQ(player().forge()->forgeExp(), INT_MAX);
    EXPECT_EQ(dm().getForgeLevel(), 10);
}

TEST_F(Forge, TheShippedTableHasOneRowPerLevelBelowTheTop) {
    const ResourceTable table = dm().ReadFromCSV("forgeLvUp");
    ASSERT_EQ(table.size(), 9u);
    int previous = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const TableRow& row = table[i];
        EXPECT_EQ(row.getInteger("lv"), int(i) + 1) << "line " << row.line();
        EXPECT_GT(row.getInteger("allExp"), previous) << "line " << row.line();
        EXPECT_EQ(row.getInteger("reqExp"), row.getInteger("allExp") - previous) << "line " << row.line();
        previous = row.getInteger("allExp");
    }
}

// Buying the missing experience raises the forge by exactly one level each time.
TEST_F(Forge, EachBoughtLevelIsOneLevelUpToTheTop) {
    std::vector<int> reached{dm().getForgeLevel()};
    for (int bought = 0; bought < 20 && dm().getNextForgeLvLackExp() > 0; ++bought) {
        dm().addForgeExp(dm().getNextForgeLvLackExp());
        reached.push_back(dm().getForgeLevel());
        EXPECT_EQ(dm().getCurrentForgeLvExp(), 0) << "level " << reached.back();
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(dm().getNextForgeLvExp(), 0);
}
