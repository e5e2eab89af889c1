// The turn engine: the order of the rotation, whose turn comes next (sleep, ability
// counters), the targets of automatic turns, handing actions to skills, taps on units
// and potions.
#include "skill_world.h"

#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBattleManager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"

#include <string>

namespace {

// Writes the manager's queue and flags directly, so each case starts from a known turn state
// instead of playing up to it. The front of allUnits is the next unit to act.
class TurnEngine : public SkillWorld {
  protected:
    // Sets the raw SPEED on whichever controller the unit has and returns the same unit, so the
    // call can wrap knight() or enemy() in one expression.
    ZNBattleUnit& speedy(ZNBattleUnit& u, int speed) {
        if (u._heroController)
            u._heroController->SPEED = speed;
        else
            u._enemyController->SPEED = speed;
        return u;
    }
    std::vector<ZNBattleUnit*> rotation() const {
        std::vector<ZNBattleUnit*> out;
        for (auto& u : manager->allUnits) out.push_back(u.get());
        return out;
    }
    // Replaces the whole queue, front first, so an order left by an earlier turn can't leak into
    // the next step of a test.
    void rotate(std::initializer_list<ZNBattleUnit*> units) {
        manager->allUnits.clear();
        for (ZNBattleUnit* u : units) manager->allUnits.emplace_back(u);
    }
    // Places a unit on the field and taps it as a player would.
    void place(ZNBattleUnit& u, platform::Vec2 at) { u.gameObject().transform.localPosition = at; }
    void tapUnit(ZNBattleUnit& u) {
        // The tap is only queued here; the single step after it lets the engine handle it. Two
        // calls in a row are thus one frame apart, well inside the debounce.
        platform::ui::queueTap(*engine, platform::worldToScreen(*engine, platform::worldPositionOf(u.gameObject())));
        engine->step(kStepFrame);
    }
    // A knight's turn that waits for a tap, with its basic attack selected.
    void waitForTap(ZNBattleUnit& k) {
        act(k);
        manager->currentActionUnitTag = "HERO";
        k._apController->_currentSkill = k._apController->skillGroups.front();
        manager->showKnightSkillTarget(false);
        // NextActionUnit raises this flag itself for an awake knight. It is set by hand because
        // this helper doesn't go through that call.
        manager->isWaitingPlayerAction = true;
    }
};

TEST_F(TurnEngine, OrdersBySpeedWithThePairwiseSwap) {
    ZNBattleUnit& a = speedy(knight(0, 1), 50);
    ZNBattleUnit& b = speedy(knight(0, 1), 50);
    ZNBattleUnit& e = speedy(enemy(), 60);
    rotate({&a, &b, &e});
    // From A 50, B 50, E 60: A and B are equal and stay, then A is slower than E and the two trade
    // places, giving E, B, A. B and A are equal, so nothing moves again. A stable sort would give
    // E, A, B instead, so replacing the algorithm changes who acts first among equals.
    manager->ListUnitActionOrder();
    EXPECT_EQ(rotation(), (std::vector<ZNBattleUnit*>{&e, &b, &a})) << "the swap of A with E reverses the knights";

    ZNBattleUnit& k = speedy(knight(0, 1), 40);
    ZNBattleUnit& f = speedy(enemy(), 40);
    rotate({&k, &f});
    manager->ListUnitActionOrder();
    EXPECT_EQ(rotation(), (std::vector<ZNBattleUnit*>{&k, &f})) << "equal speed alone keeps the knight first";
}

TEST_F(TurnEngine, AnAsleepUnitLosesItsTurnWhileItsSleepRunsDown) {
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e = enemy();
    field({&k}, {&e});
    rotate({&k, &e});
    k._currentSleepState = ZNConstants::SleepType::Sleep;
    k.sleepStateLastTimes = 2;

    // The sleeper still becomes the current unit and its counter falls from 2 to 1; only the
    // action is withheld.
    manager->NextActionUnit();
    EXPECT_EQ(manager->currentActionUnit.get(), &k);
    EXPECT_EQ(k.sleepStateLastTimes, 1);
    EXPECT_FALSE(manager->isWaitingPlayerAction) << "an asleep knight gets no panel";
    EXPECT_EQ(rotation(), (std::vector<ZNBattleUnit*>{&e, &k})) << "it still went to the tail";

    // The first call moved the knight to the tail, so the queue is set again; otherwise the enemy
    // would act next and the counter would not be tested.
    rotate({&k, &e});
    manager->NextActionUnit();
    EXPECT_EQ(k.sleepStateLastTimes, 0);
    EXPECT_FALSE(manager->isWaitingPlayerAction) << "the second lost turn";

    k._currentSleepState = ZNConstants::SleepType::None;  // as the ended sleep leaves it
    rotate({&k, &e});
    manager->NextActionUnit();
    EXPECT_TRUE(manager->isWaitingPlayerAction) << "awake again, the knight waits for a tap";
}

TEST_F(TurnEngine, DeadUnitsAreSkippedAndAbilityCountersFallOnEveryLivingTurn) {
    ZNBattleUnit& k1 = knight(0, 1);
    ZNBattleUnit& k2 = knight(0, 1);
    ZNBattleUnit& dead = knight(0, 1);
    fallen(dead);
    ZNBattleUnit& e = enemy();
    field({&k1, &k2, &dead}, {&e});
    // The same object is stored as the attack ability and as the list entry, so the list going
    // empty shows that the spent ability itself was taken out.
    auto attack = std::make_shared<AbilityItemData>();
    manager->abilityAttackData = attack;
    manager->heroAbilities = {attack};
    manager->abilityAttack = 3;
    rotate({&dead, &k1, &k2});
    // Three calls must take the counter from 3 to 0. The dead knight stands at the front, so if
    // skipping it used up a call without a living turn, the counter would end at 1.
    for (int turn = 1; turn <= 3; ++turn) manager->NextActionUnit();
    EXPECT_EQ(manager->abilityAttack, 0);
    EXPECT_TRUE(manager->heroAbilities.empty()) << "the spent ability left the list";
    EXPECT_NE(manager->currentActionUnit.get(), &dead);
}

TEST_F(TurnEngine, EnemiesStrikeTheFirstTauntingKnight) {
    ZNBattleUnit& k1 = knight(0, 1);
    ZNBattleUnit& k2 = knight(0, 1);
    ZNBattleUnit& k3 = knight(0, 1);
    ZNBattleUnit& e = enemy();
    field({&k1, &k2, &k3}, {&e});
    k2._currentTauntState = k3._currentTauntState = ZNConstants::TauntType::Taunt;
    act(e);
    // The draw is repeated because one correct result could be luck: a random pick between the two
    // taunting knights would name k2 five times running with a chance of only 1 in 32.
    for (int draw = 0; draw < 5; ++draw) {
        manager->chooseRandomHeroToAttack();
        EXPECT_EQ(manager->targetUnit.get(), &k2);
        EXPECT_EQ(manager->targetUnitTag, "HERO");
    }
}

TEST_F(TurnEngine, AutomaticKnightsTakeTheFirstEnemy) {
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e1 = enemy();
    ZNBattleUnit& e2 = enemy();
    field({&k}, {&e1, &e2});
    act(k);
    k._apController->chooseASkillFromSkillGroup();
    // With two living enemies the pick goes by list order, so e1 is expected without repeated
    // draws.
    manager->chooseAutoBattleTarget();
    EXPECT_EQ(manager->targetUnit.get(), &e1);
    EXPECT_EQ(manager->targetUnitTag, "ENEMY");
}

TEST_F(TurnEngine, ATargetOfTheWrongSideIsReplacedOrTheTurnEnds) {
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e = enemy();
    field({&k}, {&e});
    act(k);
    manager->currentSkill = k._apController->skillGroups.front();  // the basic attack aims at enemies
    // Target and tag both name the knight's own side, which contradicts the attack. HandleAction
    // has to notice this before the skill runs.
    manager->targetUnit = &k;
    manager->targetUnitTag = "HERO";
    manager->HandleAction();
    EXPECT_EQ(manager->targetUnit.get(), &e) << "a living enemy is taken instead";
    EXPECT_GT(runToEnd(), 0) << "the attack ran and restarted the bar";

    fallen(e);
    field({&k}, {&e});
    // The first half replaced the target with the enemy, so the wrong one is put back before the
    // same call is tried with no living enemy.
    manager->targetUnit = &k;
    manager->targetUnitTag = "HERO";
    manager->HandleAction();
    EXPECT_NEAR(runToEnd(), ZNBattleManager::WAIT_FOR_NEXT_UNIT_TIME, kSlack) << "no enemy left: the turn ends";
}

TEST_F(TurnEngine, TapsAreDebouncedAndSelfOnlySkillsRefuseOthers) {
    ZNBattleUnit& k1 = knight(0, 1);
    ZNBattleUnit& k2 = knight(0, 1);
    ZNBattleUnit& e = enemy();
    // Taps find units by screen position, so the three stand apart; overlapping units could take
    // each other's taps.
    place(k1, {-2, 0});
    place(k2, {-2, 3});
    place(e, {2, 0});
    field({&k1, &k2}, {&e});
    std::vector<std::string> messages;
    manager->onMessage = [&messages](const std::string& m) { messages.push_back(m); };

    waitForTap(k1);
    // This tap has no target to act on, yet it starts the debounce. That is why the valid tap one
    // frame later is ignored.
    tapUnit(k2);  // not a target of the attack: read, but nothing happens
    tapUnit(e);   // within the debounce
    EXPECT_TRUE(manager->isWaitingPlayerAction) << "the second tap came within 0.5 s";
    // 0.6 s is just past the 0.5 s debounce, so the same tap on the enemy now counts.
    engine->advance(0.6, kStepFrame);
    tapUnit(e);
    EXPECT_FALSE(manager->isWaitingPlayerAction);
    EXPECT_EQ(manager->targetUnit.get(), &e);
    // The attack has to finish before the same knight is given another waiting turn.
    runToEnd();

    // A skill for the user alone: only the acting knight is a target.
    waitForTap(k1);
    // The manager is given the knight's selected skill as its current one, and the target tag is
    // then changed on that skill.
    manager->currentSkill = k1._apController->_currentSkill;
    k1._apController->_currentSkill->TargetTag = "HERO";
    manager->isCurrSKillOnlyUseForself = true;
    // Marks left by showing the attack's targets are cleared first, so the acting knight ends up
    // as the only option.
    for (auto& u : manager->allUnits) u->isOptionTarget = false;
    for (ZNBattleUnit* u : {&k1, &k2, &e}) u->isOptionTarget = u == &k1;
    engine->advance(0.6, kStepFrame);
    tapUnit(k2);
    // Exactly one message also proves that the earlier tap on k2 stayed silent. The assertion
    // stops the test before messages[0] could be read from an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("20"), std::string::npos) << messages[0];
    EXPECT_TRUE(manager->isWaitingPlayerAction);
    engine->advance(0.6, kStepFrame);
    tapUnit(k1);
    EXPECT_FALSE(manager->isWaitingPlayerAction);
    EXPECT_EQ(manager->targetUnit.get(), &k1);
}

TEST_F(TurnEngine, PotionsDoubleWithTheItemAbilityAndUnknownOnesGiveTheTurnBack) {
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e = enemy();
    field({&k}, {&e});
    waitForTap(k);
    std::vector<std::pair<std::string, Number>> runs;
    // The hook records the potion's name and first parameter in place of the real effect, and
    // returns true to report it as done.
    manager->onPotionEffect = [&runs](const std::string& name, ZNBattleUnit*, ZNBattleUnit*, Number p1, Number) {
        runs.emplace_back(name, p1);
        return true;
    };
    // The rate multiplies the first parameter, 300 × 2 = 600, and falls back to 1 after one
    // potion, so the next one is not doubled.
    manager->abilityItemRate = 2;
    manager->param1 = Number(300);
    gm().isUsingPotion = true;
    manager->potionTargetUnit = &e;
    manager->startUsePotion("damage");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].second, Number(600));
    EXPECT_EQ(manager->abilityItemRate, 1);
    EXPECT_FALSE(gm().isUsingPotion);

    manager->potionTargetUnit = &k;  // alive: the revive potion heals instead
    manager->startUsePotion("revive");
    EXPECT_EQ(runs.back().first, "addHpAndMp");

    // Both flags are set to the opposite of what is expected, so the checks below can pass only if
    // the call changes them.
    manager->isWaitingPlayerAction = false;
    gm().isUsingPotion = true;
    manager->startUsePotion("noSuchPotion");
    // The count stays at 2: an unknown name never reaches the effect hook.
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_FALSE(gm().isUsingPotion);
    EXPECT_TRUE(manager->isWaitingPlayerAction) << "the knight's turn comes back";
    // Gives the action panel a few frames to become fully opaque again.
    engine->advance(0.1, kStepFrame);
    EXPECT_FLOAT_EQ(k._apController->gameObject().getComponent<platform::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
