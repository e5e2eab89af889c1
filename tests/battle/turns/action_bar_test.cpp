// The action bar's cycle: markers by turn position, who waits at the start, dead and
// asleep markers; and the level bar's flag.
#include "skill_world.h"

#include "battle/scene/LevelBarManager.h"
#include "battle/turns/ZNActionBarManager.h"
#include "battle/turns/ZNActionUnit.h"

namespace {

// Adds an action bar to the skill world and measures it in engine time, so arrival times can be
// compared with the lane length and the marker speeds.
class ActionBar : public SkillWorld {
  protected:
    ActionBar() {
        bar = &engine->createObject("ActionBar", &manager->gameObject()).addComponent<ZNActionBarManager>();
        // Set before the first step, so the bar already has its manager when that frame runs.
        bar->_battleManager = manager;
        engine->step();
    }
    float x(size_t i) const { return bar->allActionUnit[i]->gameObject().transform.localPosition.x; }
    // Steps until the bar stands or the time runs out; the seconds it took.
    double untilStops(double limit) {
        // The flag is tested before stepping, so a bar that already stands gives 0; startAction()
        // has to come between two measurements. A result at or beyond the limit means the bar did
        // not stop.
        const double start = engine->time().timeExact();
        while (!bar->isWaitingAction && engine->time().timeExact() - start < limit) engine->step(kStepFrame);
        return engine->time().timeExact() - start;
    }
    // A marker needs (end − start) ÷ (0.5 × speed) seconds for its lane.
    double lap(int speed) const { return double(bar->endPos.x - bar->startPosTop.x) / (0.5 * speed); }

    // Belongs to its engine object; the fixture only borrows it.
    ZNActionBarManager* bar = nullptr;
};

TEST_F(ActionBar, TheFasterMarkerActsFirstThenWaitsForTheCycleToEnd) {
    ZNBattleUnit& a = knight(0, 1);
    ZNBattleUnit& b = knight(0, 1);
    bar->ActionInit({&a, &b});
    ASSERT_EQ(bar->allActionUnit.size(), 2u);
    // Both knights are alike, so the 100 and 90 come from their places in the list passed to
    // ActionInit, not from their own values.
    EXPECT_EQ(bar->allActionUnit[0]->speed, 100);
    EXPECT_EQ(bar->allActionUnit[1]->speed, 90);

    EXPECT_NEAR(untilStops(30), lap(100), 0.01) << "marker 0 arrives first and stops the bar";
    EXPECT_TRUE(bar->allActionUnit[0]->isActed);
    EXPECT_FALSE(bar->allActionUnit[1]->isActed);

    bar->startAction();  // its unit acted
    EXPECT_FLOAT_EQ(x(0), bar->startPosTop.x);
    // Marker 1 kept the ground it covered during the first run. On a lane of 900 units the laps
    // take 900 ÷ 50 = 18 s and 900 ÷ 45 = 20 s, which leaves 2 s.
    EXPECT_NEAR(untilStops(30), lap(90) - lap(100), 0.01) << "marker 1 arrives next";
    EXPECT_FLOAT_EQ(x(0), bar->startPosTop.x) << "marker 0 waited at the start";
    EXPECT_FALSE(bar->allActionUnit[0]->isActed) << "the last arrival frees every marker";

    bar->startAction();
    engine->advance(0.5, kStepFrame);
    EXPECT_GT(x(0), bar->startPosTop.x);
    EXPECT_GT(x(1), bar->startPosTop.x) << "both move again";
}

TEST_F(ActionBar, DeadAndAsleepMarkersReturnWithoutStoppingTheBar) {
    ZNBattleUnit& dead = knight(0, 1);
    ZNBattleUnit& sleeper = knight(0, 1);
    ZNBattleUnit& e = enemy();
    fallen(dead);
    sleeper._currentSleepState = ZNConstants::SleepType::Sleep;
    // Three turns of sleep, so that exactly one being used up shows as 2 at the end.
    sleeper.sleepStateLastTimes = 3;
    field({&dead, &sleeper}, {&e});
    manager->allUnits = {&dead, &sleeper, &e};
    bar->ActionInit(manager->allUnits);
    EXPECT_FALSE(bar->allActionUnit[0]->gameObject().activeSelf()) << "a dead unit's marker is hidden";
    EXPECT_TRUE(bar->allActionUnit[1]->stateSprites[1]->activeSelf()) << "the asleep background";

    // Third place has speed 85, so both faster markers have already arrived by then. Had either
    // stopped the bar, the measured time would be the shorter lap of 100 or 90.
    EXPECT_NEAR(untilStops(30), lap(85), 0.01) << "only the enemy's marker stops the bar";
    EXPECT_FALSE(bar->allActionUnit[0]->isActed) << "the last marker's arrival freed the others";
    EXPECT_FLOAT_EQ(x(0), bar->startPosTop.x);
    EXPECT_FLOAT_EQ(x(1), bar->startPosTop.x);
    EXPECT_EQ(sleeper.sleepStateLastTimes, 2) << "the asleep unit's lost turn was taken on the way";
}

TEST_F(ActionBar, TheLevelFlagGoesToTheStepOfTheLevel) {
    auto& lb = engine->createObject("LevelBar").addComponent<LevelBarManager>();
    // Ten steps, 0.5 apart, starting at 0.
    for (int i = 0; i < 10; ++i) lb.levelPos[size_t(i)] = {0.5f * float(i), 0};
    lb.levelFlag = &engine->createObject("Flag", &lb.gameObject());
    struct Case {
        int level;
        float x;
    };
    // The steps repeat every ten levels at (level − 1) mod 10: level 10 is step 9 at 4.5, level 11
    // starts again at 0, and level 13 is step 2 at 1.0.
    for (Case c : {Case{10, 4.5f}, Case{11, 0}, Case{13, 1.0f}, Case{20, 4.5f}}) {
        gm().currentLevel = c.level;
        lb.setUpLevelAnim();
        // Long enough for the flag's movement to finish; the position is only meaningful once
        // startActionFlag is down again.
        engine->advance(10);
        EXPECT_FALSE(lb.startActionFlag) << c.level;
        EXPECT_FLOAT_EQ(lb.levelFlag->transform.localPosition.x, c.x) << c.level;
    }
}

}  // namespace
