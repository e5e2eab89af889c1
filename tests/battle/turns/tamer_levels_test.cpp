// The tamer dungeon's special levels of a run and the marked enemies of its waves.
#include "platform/engine/engine.h"
#include "run_end_world.h"

#include <algorithm>
#include <set>

namespace {
using Special = ZNConstants::SpecialEnemyType;

// Starts a run of the tamer dungeon, which draws its special levels as the scene starts.
struct TamerLevels : RunEndWorld {
    void SetUp() override { start(ZNConstants::GameType::TmaerDungeon, 1); }
};

// Compares every pair rather than neighbours, so the list need not be sorted; 21 and 24 pass, 21
// and 23 do not.
bool spaced(const std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (std::abs(list[i] - list[j]) < 3) return false;
    return true;
}

TEST_F(TamerLevels, SpecialLevelsAreSpacedInRangeAndNeverShared) {
    ASSERT_EQ(bm().specialEnemyLevelList.size(), 2u);
    EXPECT_FALSE(bm().specialEnemyLevelList[0].empty()) << "drawn when the scene starts";
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding right before the draw makes each round repeatable from the number in the trace.
        w.engine().random().InitState(seed);
        const auto lists = bm().CreateTamerSpecialLevelList();
        const auto& hp = lists[0];
        const auto& mp = lists[1];
        EXPECT_EQ(hp.size(), 17u);
        EXPECT_TRUE(spaced(hp));
        for (int lv : hp) EXPECT_TRUE(lv >= 21 && lv <= 99) << lv;
        for (int lv : mp) {
            // One higher than the HP range, because a level taken by the HP list moves up: a
            // shared 99 becomes 100. That move can also narrow the gaps, so spacing is checked
            // only for HP.
            EXPECT_TRUE(lv >= 21 && lv <= 100) << lv;
            EXPECT_EQ(std::count(hp.begin(), hp.end(), lv), 0) << "a shared level moved up in the MP list";
        }
    }
    // More levels than fit 3 apart in 21..99: the list stops where no room is left.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        w.engine().random().InitState(seed);
        const auto hp = bm().CreateTamerSpecialLevelList(40)[0];
        EXPECT_TRUE(spaced(hp));
        // The range 21 to 99 holds 79 levels. A pick bars itself and two on each side, so at least
        // 79 ÷ 5, rounded up to 16, fit; the tightest packing 21, 24, … 99 gives 27.
        EXPECT_GE(hp.size(), 16u) << "each level bars at most five";
        EXPECT_LE(hp.size(), 27u);
    }
    EXPECT_TRUE(w.logged("no level left"));
}

TEST_F(TamerLevels, CoresNeedLevel21AndThreeEnemiesAndNeverTakeTheSpecialOne) {
    // Replaces the drawn lists with known levels: 15 and 25 for HP, 30 for MP.
    bm().specialEnemyLevelList = {{15, 25}, {30}};
    struct Case {
        const char* name;
        int level;
        std::vector<int> ids;
        int core;
        Special type;
    };
    // An id of 0 is an empty place and does not count as an enemy. The second case has two ids
    // that could be cores, yet stays without one because three enemies are needed.
    const Case cases[] = {
        {"below 21: a special but no core", 15, {10006, 10008, 10015, 0, 0}, 0, Special::AddHp},
        {"two enemies: no core", 31, {10006, 10008, 0, 0, 0}, 0, Special::None},
        {"a single core candidate", 31, {10006, 1, 2, 0, 0}, 10006, Special::None},
        {"MP level", 30, {1, 2, 3, 0, 0}, 0, Special::AddMp},
        {"core and special apart", 25, {10006, 1, 2, 0, 0}, 10006, Special::AddHp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm().currentLevel = c.level;
        // The choice among the enemies is random, so many seeds are tried to catch a rare wrong
        // pick.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            w.engine().random().InitState(seed);
            const auto marks = bm().pickWaveMarks(c.ids, c.level);
            EXPECT_EQ(marks.core, c.core);
            EXPECT_EQ(marks.type, c.type);
            // Without a special type there is no special enemy to look for.
            if (c.type == Special::None) continue;
            EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), marks.special), c.ids.end());
            if (c.core != 0) {
                // At level 25 the core is 10006, so the special one has to be 1 or 2.
                EXPECT_NE(marks.special, marks.core);
            }
        }
    }
    EXPECT_TRUE(ZNBattleManager::CheckEnemyCanBeCore(10089));
    EXPECT_FALSE(ZNBattleManager::CheckEnemyCanBeCore(10007));
}
}  // namespace
