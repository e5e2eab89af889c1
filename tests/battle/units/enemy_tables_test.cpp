// The shipped roster, its figures and the material table, as the waves and the drops
// read them.
#include "unit_world.h"

#include <map>
#include <set>

// Reads the enemy table through the data manager, so the tests check the data files as the game
// loads them. A failure here usually points to a table row and not to code.
class EnemyTables : public UnitWorld {
protected:
    ResourceTable enemies() { return dm().ReadFromCSV("enemy"); }
};

TEST_F(EnemyTables, EveryLevelPositionAndBossLevelHasCandidates) {
    const ResourceTable table = enemies();
    // Sums the weights of the rows that fit the class and whose level range includes p, both ends
    // counted. A negative weight counts as 0 so that it can't hide another row's weight. A sum of
    // 0 would leave nothing to pick from.
    auto candidates = [&](int p, bool boss) {
        int n = 0;
        for (const TableRow& row : table)
            if ((row.getString("class") == "BOSS") == boss && row.getInteger("minAppearLevel") <= p &&
                p <= row.getInteger("maxAppearLevel"))
                n += std::max(0, row.getInteger("appearWeight"));
        return n;
    };
    // Positions are places within a hundred. Tens belong to bosses and are checked in the second
    // loop, which includes 100.
    for (int p = 1; p <= 99; ++p)
        if (p % 10 != 0) {
            EXPECT_GT(candidates(p, false), 0) << "position " << p;
        }
    for (int d = 10; d <= 100; d += 10) EXPECT_GT(candidates(d, true), 0) << "boss level " << d;
}

TEST_F(EnemyTables, CoreEnemiesAreOrdinaryAndMetFromPosition21) {
    const ResourceTable table = enemies();
    for (int id : {10006, 10008, 10015, 10017, 10024, 10026, 10033, 10035, 10042, 10044, 10051, 10053, 10060,
                   10061, 10068, 10071, 10080, 10087, 10089}) {
        const TableRow* row = table.findRow("id", std::to_string(id));
        // Stops before the row is used if the id has left the table.
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->getString("class"), "NORMAL") << id;
        EXPECT_GE(row->getInteger("minAppearLevel"), 21) << id;
        // A row with weight 0 would exist and still never count as a candidate.
        EXPECT_GT(row->getInteger("appearWeight"), 0) << id;
    }
}

TEST_F(EnemyTables, EveryEnemyHasOneFigureNamedInEveryLanguage) {
    std::map<int, int> kinds;
    // emplace reports false for an id that is already there, so a second figure row for the same
    // enemy fails here.
    for (const TableRow& row : dm().ReadAnimFromCSV("enemyAnim"))
        EXPECT_TRUE(kinds.emplace(row.getInteger("id"), row.getInteger("modelType")).second) << row.getInteger("id");
    std::set<int> used, finalAtHundred, resisting;
    for (const TableRow& row : enemies()) {
        const int id = row.getInteger("id");
        // Ends the test with the id in the message, where at() below would throw without naming
        // it.
        ASSERT_TRUE(kinds.count(id)) << id;
        const int kind = kinds.at(id);
        used.insert(kind);
        const bool boss = row.getString("class") == "BOSS";
        // Works in both directions: bosses need a figure from 12 up, and ordinary enemies one
        // below 12.
        EXPECT_EQ(boss, kind >= 12) << id << ": bosses wear boss figures";
        if (kind >= 14) {
            EXPECT_EQ(row.getInteger("minAppearLevel"), 100) << id << ": final bosses end a chapter";
        }
        if (boss && row.getInteger("maxAppearLevel") == 100) finalAtHundred.insert(kind);
        // One of the three values is enough to count the enemy as resisting.
        if (row.getInteger("physReduce") + row.getInteger("magicReduce") + row.getInteger("mShield") > 0)
            resisting.insert(id);
        for (const char* language : {"English", "Chinese (Simplified)", "Chinese (Traditional)"}) {
            engine->localization().setCurrentLanguage(language);
            // T handing back the term unchanged is taken as a missing translation.
            EXPECT_NE(ZNGameManager::T(row.getString("name")), row.getString("name")) << id << " in " << language;
        }
    }
    // The loop leaves the last language selected, so English is put back.
    engine->localization().setCurrentLanguage("English");
    // Every figure from 9 to 16 must be worn by at least one enemy, and no other number may
    // appear.
    EXPECT_EQ(used, (std::set<int>{9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(finalAtHundred, (std::set<int>{14, 15, 16}));
    EXPECT_GT(resisting.size(), 10u);
}

TEST_F(EnemyTables, EveryLevelHasAnOrdinaryDropAndEveryBossLevelToThreeHundredABadge) {
    const ResourceTable material = dm().ReadFromCSV("material");
    // An assertion and not an expectation, so a gap in the table stops at its first level and
    // doesn't print a message for thousands of them.
    for (int level = 1; level <= 100000; ++level)
        ASSERT_FALSE(ZNEnemyController::tableCandidates(material, level).empty()) << "level " << level;
    // One enemy serves all levels, since its badge follows gm().currentLevel.
    ZNEnemyController& e = *enemyUnit(100)._enemyController;
    for (int level = 10; level <= 400; level += 10) {
        gm().currentLevel = level;
        const int badge = e.GetBadgeIdByLevel();
        // Up to level 300 the badge must be one of 10021 to 10035. Above that 10073 is accepted as
        // well.
        EXPECT_TRUE((badge >= 10021 && badge <= 10035) || (level > 300 && badge == 10073)) << level << ": " << badge;
    }
}
