/*
 * Runs wood, stone and copper through the same checks by way of one table of member pointers. A
 * row pairs the data manager's calls with the fields of the dispatch record behind them, so a
 * value can be set on one side and read on the other. The checks cover stock arithmetic at the
 * ends of the int range, upgrades carried through a save, and the production rate by level and
 * game mode.
 */
#include "support/rules_world.h"

#include <climits>

namespace {
class Mines : public SeededEconomyTest {};

using GameType = ZNConstants::GameType;

// The pointers of one mine must all name the same resource. Those typed ZNDataManager are called
// on dm(), those typed GDEDispatchData on player().dispatch().
struct Mine {
    const char* name;
    int (ZNDataManager::*stock)() const;
    void (ZNDataManager::*change)(int);
    int (ZNDataManager::*level)() const;
    void (ZNDataManager::*upgrade)();
    int (ZNDataManager::*speed)() const;
    int (GDEDispatchData::*stockField)() const;
    void (GDEDispatchData::*setStockField)(int);
    int (GDEDispatchData::*levelField)() const;
    // Lowest best level at which the mine produces; one below it the speed is still 0.
    int threshold;
};
const Mine kMines[] = {
    {"wood", &ZNDataManager::getWoodNum, &ZNDataManager::changeWoodNum, &ZNDataManager::getWoodMineLv,
     &ZNDataManager::upgradeWoodMineLv, &ZNDataManager::getWoodMineSpeed, &GDEDispatchData::WoodNum,
     &GDEDispatchData::set_WoodNum, &GDEDispatchData::WoodMineLv, 1},
    {"stone", &ZNDataManager::getStoneNum, &ZNDataManager::changeStoneNum, &ZNDataManager::getStoneMineLv,
     &ZNDataManager::upgradeStoneMineLv, &ZNDataManager::getStoneMineSpeed, &GDEDispatchData::StoneNum,
     &GDEDispatchData::set_StoneNum, &GDEDispatchData::StoneMineLv, 5},
    {"copper", &ZNDataManager::getCopperNum, &ZNDataManager::changeCopperNum, &ZNDataManager::getCopperMineLv,
     &ZNDataManager::upgradeCopperMineLv, &ZNDataManager::getCopperMineSpeed, &GDEDispatchData::CopperNum,
     &GDEDispatchData::set_CopperNum, &GDEDispatchData::CopperMineLv, 10},
};
}  // namespace

// A change is applied in full or not at all: INT_MAX - 7 plus 10 leaves INT_MAX - 7, while plus 7
// lands exactly on INT_MAX.
TEST_F(Mines, AStockChangeThatWouldPassTheIntRangeIsDroppedWhole) {
    struct Case {
        int stock, val, after;
    } cases[] = {
        {INT_MAX - 7, 10, INT_MAX - 7},  // dropped, not clamped
        {INT_MAX - 7, 7, INT_MAX},
        {0, INT_MAX, INT_MAX},
        {100, -150, -50},  // no floor: the exchange tests the stock before it spends
        {-50, 20, -30},
        // A negative stock leaves more room than the largest int, not less.
        {-5, INT_MAX, INT_MAX - 5},
        {INT_MIN, INT_MAX, -1},
        {INT_MIN + 2, -5, INT_MIN + 2},
        {7, 0, 7},
    };
    for (const auto& m : kMines)
        for (const auto& c : cases) {
            (*player().dispatch().*m.setStockField)(c.stock);
            (dm().*m.change)(c.val);
            EXPECT_EQ((dm().*m.stock)(), c.after) << m.name << ": " << c.stock << " + " << c.val;
            // The other stocks can be expected at 0 because each case puts its own mine back to 0
            // before the next one starts.
            for (const auto& other : kMines)
                if (&other != &m) {
                    EXPECT_EQ((dm().*other.stock)(), 0) << m.name << " changed " << other.name;
                }
            (*player().dispatch().*m.setStockField)(0);
        }
}

TEST_F(Mines, UpgradesRaiseOneMineAndAreSaved) {
    for (const auto& m : kMines) EXPECT_EQ((dm().*m.level)(), 0) << m.name << " starts locked";
    int times = 0;
    for (const auto& m : kMines) {
        ++times;
        // Wood gets 1 upgrade and a stock of 100, stone 2 and 200, copper 3 and 300, so two
        // swapped fields would show.
        for (int i = 0; i < times; ++i) (dm().*m.upgrade)();
        (dm().*m.change)(100 * times);
    }
    saveAndReadBack();
    times = 0;
    for (const auto& m : kMines) {
        ++times;
        EXPECT_EQ((dm().*m.level)(), times) << m.name;
        EXPECT_EQ((*player().dispatch().*m.levelField)(), times) << m.name;
        EXPECT_EQ((dm().*m.stock)(), 100 * times) << m.name;
    }
}

TEST_F(Mines, AMineProducesItsLevelOnceTheBestLevelReachesItsThreshold) {
    for (const auto& m : kMines) {
        // Levels add up, so a new start is needed for three upgrades to mean level 3.
        restart();
        // 100 is above all three thresholds, which leaves level 0 as the only reason for a speed
        // of 0.
        dm().SetMaxPassLevel(100);
        EXPECT_EQ((dm().*m.speed)(), 0) << m.name << " locked";
        for (int i = 0; i < 3; ++i) (dm().*m.upgrade)();
        // For stone, with threshold 5, best levels 0 and 4 give 0, and 5 and 505 give 3. The rate
        // is the mine's level and doesn't grow with the best level.
        struct Case {
            int best, rate;
        } cases[] = {{0, 0}, {m.threshold - 1, 0}, {m.threshold, 3}, {m.threshold + 500, 3}};
        for (const auto& c : cases) {
            dm().SetMaxPassLevel(c.best);
            EXPECT_EQ((dm().*m.speed)(), c.rate) << m.name << " at best level " << c.best;
        }
        // The threshold is of the mode being played: a side mode's own best level counts.
        gm().gameType = GameType::Hut;
        EXPECT_EQ((dm().*m.speed)(), 0) << m.name << " in the hut";
        player().set_maxHutPassLevel(m.threshold);
        EXPECT_EQ((dm().*m.speed)(), 3) << m.name << " in the hut";
        // SetMaxPassLevel writes the level of the current mode, so the next mine needs the main
        // run back.
        gm().gameType = GameType::Normal;
    }
}
