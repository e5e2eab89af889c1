/*
 * Tests the manager that adapts the difficulty level to the player. Winning new levels can raise
 * it, depending on how the knights' maximum HP compares with the enemies'; repeated losses on the
 * same level recompute it and then shrink it. The manager is reached through a single instance
 * that reads the battle manager's unit lists and writes the level to the player record, so each
 * case seats its units first and calls Init to begin a run.
 */
#include "unit_world.h"

#include "battle/units/DDAManager.h"
#include "foundations/Timer.h"

#include <set>
#include <string>

class Difficulty : public UnitWorld {
protected:
    // Fixed tuning values keep the expected numbers below independent of the shipped
    // configuration.
    Difficulty() {
        dda().StartLevel = 50;
        dda().IntervalLevel = 10;
        dda().DDALimit = 3;
        dda().DDAMaxLevel = 150;
        dda().MaxFailureTimes = 2;
        dda().DDALEvelSub = 0.5f;
        dda().setDDALevel(0);
    }
    DDAManager& dda() { return DDAManager::Instance(); }

    // One knight and one enemy of the maximum HP given, in the battle's lists.
    ZNBattleUnit& seat(int heroHp, int enemyHp) {
        // Emptying the lists matters when a test seats units repeatedly, or the earlier pairs
        // would count towards the comparison.
        manager->allHeroUnits.clear();
        manager->allEnermyUnits.clear();
        ZNBattleUnit& k = knightUnit(hire(5));
        k._hpController->MaxHp = Number(heroHp);
        ZNBattleUnit& e = enemyUnit(enemyHp);
        e._hpController->MaxHp = Number(enemyHp);
        manager->allHeroUnits.emplace_back(&k);
        manager->allEnermyUnits.emplace_back(&e);
        return e;
    }

    // The levels from `from` to `to` won in new territory, and those that raised the level.
    std::set<int> checkedWhileWinning(int from, int to) {
        std::set<int> raised;
        for (int level = from; level <= to; ++level) {
            const int before = dda().DDALevel();
            // With the best level at one below, this level counts as new territory.
            player().set_SumMaxPassLevel(level - 1);
            dda().CheckBattleLevel(level);
            if (dda().DDALevel() != before) raised.insert(level);
        }
        return raised;
    }
};

TEST_F(Difficulty, ChecksAtTheIntervalAndOnTheTwoLevelsAfterARunsFirstCheck) {
    seat(100000, 10);
    // A check is visible only if it changes the level. 100,000 HP against 10 with a limit of 1
    // makes each check raise it by exactly one.
    dda().DDALimit = 1;
    dda().Init();
    // Level 40 is below the start of 50. The first check at 50 is followed by 51 and 52, and after
    // that only multiples of ten count, so 61 and 62 are absent. Starting at 55, the first check
    // falls on 60 and brings 61 and 62 with it.
    EXPECT_EQ(checkedWhileWinning(40, 75), (std::set<int>{50, 51, 52, 60, 70}));
    dda().Init();
    EXPECT_EQ(checkedWhileWinning(55, 75), (std::set<int>{60, 61, 62, 70}));

    dda().Init();
    player().set_SumMaxPassLevel(100);
    dda().CheckBattleLevel(60);
    dda().CheckBattleLevel(70);
    // Nine is the five raises of the first run plus the four of the second; the two calls above
    // added none.
    EXPECT_EQ(dda().DDALevel(), 9) << "levels below the best never check";
}

TEST_F(Difficulty, RaiseByHowManyTimesTheKnightsExceedTwiceTheEnemies) {
    struct Case {
        std::string what;
        int heroHp, enemyHp;
        bool shield;
        int magic, phys, limit, start;
        int expected;
    } cases[] = {
        {"10,000 against 1,000", 10000, 1000, false, 0, 0, 5, 0, 3},
        {"capped by the limit", 10000, 1000, false, 0, 0, 2, 0, 2},
        {"capped by the maximum level", 10000, 1000, false, 0, 0, 5, 149, 150},
        {"not more than twice", 2000, 1000, false, 0, 0, 5, 4, 4},
        {"shield and resistances weigh", 20000, 1000, true, 50, 50, 5, 0, 2},
    };
    // Under a limit of 5 the first row gives its full raise of 3; a limit of 2 cuts it to 2, and a
    // start of 149 stops at the maximum of 150. Exactly twice the HP raises nothing. With shield
    // and resistances, even 20,000 HP gives only 2.
    for (const Case& c : cases) {
        ZNBattleUnit& e = seat(c.heroHp, c.enemyHp);
        e.hasMagicShield = c.shield;
        e.magicReduce = c.magic;
        e.physReduce = c.phys;
        e.isDead = true;  // the fallen count as well
        dda().DDALimit = c.limit;
        dda().setDDALevel(c.start);
        dda().GetDDALevel();
        EXPECT_EQ(dda().DDALevel(), c.expected) << c.what;
        EXPECT_EQ(player().DDALevel(), c.expected) << c.what << ": kept in the player record";
    }
}

TEST_F(Difficulty, FailuresRecomputeOnceThenScaleDown) {
    seat(10000, 1000);  // a recompute gives 3
    dda().Init();
    dda().setDDALevel(20);
    // Only losses on this level are counted, so it must match the argument of GameFail.
    player().set_lastPassLevel(80);
    std::vector<int> levels;
    for (int i = 0; i < 7; ++i) {
        dda().GameFail(80);
        levels.push_back(dda().DDALevel());
    }
    // Two failures are tolerated, and the third recomputes 20 down to 3. Later ones halve the
    // level and drop the fraction: 3 becomes 1, then 0.
    EXPECT_EQ(levels, (std::vector<int>{20, 20, 3, 3, 1, 0, 0}));
    EXPECT_TRUE(dda().isReCheck());

    dda().GameFail(81);  // not the level last lost: not counted
    EXPECT_EQ(dda().FailureTimes, 7);
    dda().Init();
    dda().setDDALevel(20);
    // Init begins a new run but does not give the recompute back: the three failures that led from
    // 20 to 3 above now change nothing.
    for (int i = 0; i < 3; ++i) dda().GameFail(80);
    EXPECT_EQ(dda().DDALevel(), 20) << "one recompute per process";
}

TEST_F(Difficulty, TuningIsReadWithEachValueChecked) {
    struct Case {
        std::string json, refused;
    } cases[] = {
        {R"({"StartLevel": 60, "IntervalLevel": 0, "DDALEvelSub": 0.3, "MaxFailureTimes": 4, "DDALimit": 2,
             "DDAMaxLevel": 90})",
         "IntervalLevel = 0"},
        {R"({"StartLevel": 60, "IntervalLevel": 5, "DDALEvelSub": 1.5, "MaxFailureTimes": 4, "DDALimit": 2,
             "DDAMaxLevel": 90})",
         "DDALEvelSub = 1.5"},
        {R"({"StartLevel": -1, "IntervalLevel": 5, "DDALEvelSub": 0.3, "MaxFailureTimes": 4, "DDALimit": 2,
             "DDAMaxLevel": 90})",
         "StartLevel = -1"},
        {R"({"StartLevel": 60, "IntervalLevel": 5, "DDALEvelSub": 0.3, "MaxFailureTimes": "many", "DDALimit": 2,
             "DDAMaxLevel": 90})",
         "MaxFailureTimes = \"many\""},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // loadTuning reads it.
        std::ofstream(assetPath("Config/DDA.json"), std::ios::binary | std::ios::trunc) << c.json;
        // Marks: a refused value leaves the one held before.
        dda().StartLevel = 7;
        dda().IntervalLevel = 7;
        dda().DDALEvelSub = 0.7f;
        dda().MaxFailureTimes = 7;
        LogLines log;
        dda().loadTuning();
        EXPECT_EQ(log.count(c.refused + " is refused"), 1) << c.refused;
        // True when the refused text starts with this name. Each case spoils one value, and that
        // one keeps its mark of 7 or 0.7 while the others are still read.
        const auto refused = [&](const char* name) { return c.refused.rfind(name, 0) == 0; };
        EXPECT_EQ(dda().StartLevel, refused("StartLevel") ? 7 : 60) << c.refused;
        EXPECT_EQ(dda().IntervalLevel, refused("IntervalLevel") ? 7 : 5) << c.refused;
        EXPECT_FLOAT_EQ(dda().DDALEvelSub, refused("DDALEvelSub") ? 0.7f : 0.3f) << c.refused;
        EXPECT_EQ(dda().MaxFailureTimes, refused("MaxFailureTimes") ? 7 : 4) << c.refused;
        EXPECT_EQ(dda().DDALimit, 2);
        EXPECT_EQ(dda().DDAMaxLevel, 90);
    }
}

TEST_F(Difficulty, TheShippedTuningIsValid) {
    LogLines log;
    dda().loadTuning();
    EXPECT_EQ(log.count("Config/DDA"), 0);
    EXPECT_GE(dda().IntervalLevel, 1);
}

TEST_F(Difficulty, ItsFrameAdvancesTheWallClockTimers) {
    dda();
    Timer t;
    int fired = 0;
    t.Start();
    t.After(std::chrono::seconds(1), [&] { ++fired; });
    // Moving the clock does not run the callback by itself; it fires in the next step, once, as
    // 1.5 s is past the 1 s delay.
    engine->testClock()->advance(std::chrono::milliseconds(1500));
    engine->step();
    EXPECT_EQ(fired, 1);
}
