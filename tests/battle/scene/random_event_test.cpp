// The random-event layer: the doors, the good and bad events and the knights they pass by.
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/scene/ZNRandomEvent.h"
#include "run_end_world.h"

namespace {
using Sleep = ZNConstants::SleepType;
using Health = ZNConstants::HealthType;

struct RandomEvents : RunEndWorld {
    void SetUp() override {
        start(ZNConstants::GameType::Normal, 5);
        // The knights need this time to arrive in the turn engine's list. hero(i) indexes that
        // list of remaining units, so a unit that left it would shift the indexes after it.
        w.advance(4.5f);
        ASSERT_EQ(bm().remainingHeroUnits.size(), 3u);
    }
    ZNRandomEvent& event() { return panelAt<ZNRandomEvent>("GameEventLayer/EventPanel"); }
    ZNBattleUnit& hero(size_t i) { return *bm().remainingHeroUnits[i]; }
};

TEST_F(RandomEvents, AlwaysGoodDoorsNeverHurtAndEachEventEndsTheLayerOnce) {
    int recovered = 0, gold = 0, ahead = 0;
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        // One hit point each makes a recovery visible. Without this, knights healed on an earlier
        // pass would still be full and count as recovered again.
        for (size_t i = 0; i < 3; ++i) hero(i)._hpController->setHp(Number(1));
        const int level = gm().currentLevel;
        const Number coins = dm().GetCoin();
        gc().showEventLayer();
        gm().isGamePaused = true;  // no enemy turn while the doors are open
        w.advance(0.5f);
        // Set anew on each pass, because the event before it moved the run to another level.
        gm().alwaysGoodEvent = true;  // as a knight's perk would set it for this level
        ASSERT_TRUE(open("GameEventLayer"));
        w.tap("GameCanvas/GameEventLayer/EventPanel/EventSelectPanel/LeftDoor");
        event().rightDoorBtnTapped();  // a second door while the first event runs
        w.advance(3);
        EXPECT_FALSE(open("GameEventLayer"));
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(hero(i)._currentSleepState, Sleep::None);
            EXPECT_EQ(hero(i)._currentHealthState, Health::Normal);
        }
        const bool full = hero(0)._hpController->CurrentHp == hero(0)._hpController->MaxHp;
        const bool paid = dm().GetCoin() == coins + Number(100);
        const bool skipped = gm().currentLevel == level + 6;
        // The three outcomes are full health, 100 coins, or six levels instead of one: from level
        // 5 the skip leads to 11, the others to 6. A second event from the other door would break
        // the sum or the level check.
        EXPECT_EQ(int(full) + int(paid) + int(skipped), 1) << "exactly one good event";
        if (!skipped) {
            EXPECT_EQ(gm().currentLevel, level + 1) << "the next level, once";
        }
        recovered += full, gold += paid, ahead += skipped;
    }
    // Each of the three good events must turn up at least once in the twelve passes; fewer passes
    // would make a miss more likely.
    EXPECT_GT(recovered, 0);
    EXPECT_GT(gold, 0);
    EXPECT_GT(ahead, 0);
}

TEST_F(RandomEvents, BadEventsPassTheImmuneAndTheSleepingBy) {
    for (bool sleep : {true, false}) {
        SCOPED_TRACE(sleep ? "sleep" : "poison");
        start(ZNConstants::GameType::Normal, 5);
        w.advance(4.5f);
        // Each knight has a part: the first is immune, the second already sleeps with 3 turns
        // left, and the third is unprotected and shows that the event did happen.
        hero(0).immuneNegtiveEffect = true;
        hero(1)._currentSleepState = Sleep::Sleep;
        hero(1).sleepStateLastTimes = 3;
        const Number hp = hero(0)._hpController->CurrentHp;
        gc().showEventLayer();
        gm().isGamePaused = true;
        // The event is called directly, so no draw behind a door decides which one runs.
        if (sleep) event().allHeroSleep();
        else event().allHeroPoison();
        w.advance(3);
        EXPECT_EQ(hero(0)._currentSleepState, Sleep::None);
        EXPECT_EQ(hero(0)._currentHealthState, Health::Normal);
        EXPECT_EQ(hero(0)._hpController->CurrentHp, hp) << "a hit of nothing";
        // The sleeper keeps its 3 turns; a new sleep would have cut them to the 1 that the third
        // knight gets.
        EXPECT_EQ(hero(1).sleepStateLastTimes, 3);
        EXPECT_EQ(hero(1)._currentHealthState, Health::Normal);
        if (sleep) {
            EXPECT_EQ(hero(2)._currentSleepState, Sleep::Sleep);
            EXPECT_EQ(hero(2).sleepStateLastTimes, 1);
        } else {
            EXPECT_EQ(hero(2)._currentHealthState, Health::Poisoning);
            EXPECT_EQ(hero(2).healthStateLastTimes, 5);
        }
        EXPECT_FALSE(open("GameEventLayer"));
    }
}
}  // namespace
