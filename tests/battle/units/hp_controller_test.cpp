/*
 * Checks how a hit turns into lost HP, floating texts, healing and death. Most tests build knights
 * and enemies in a small battle world, call getDamaged on the target's HP controller and compare
 * the returned damage, the HP left and the text shown, which can differ from one another. The
 * battle manager and the game manager hold flags that affect all units, so they are set or reset
 * around the hits. Timed effects need engine->advance before they can be seen.
 */
#include "unit_world.h"

#include "battle/figures/CharacterModelController.h"
#include "foundations/RandomEx.h"
#include "platform/anim/armature.h"
#include "platform/ui/text.h"

#include <functional>

namespace {
// Folds a missing text and a switched-off one into "(hidden)", so one string comparison covers
// both the wording and the visibility.
std::string shown(const platform::Ref<platform::Text>& t) {
    return t && t->gameObject().activeSelf() ? t->text : std::string("(hidden)");
}
}  // namespace

class DamagePipeline : public UnitWorld {
protected:
    // Reads a career's skill value from the game data, so the expected damage follows the tables
    // when they are rebalanced.
    int buff(ZNConstants::CareerType c) { return dm().getSkillBuffByType(c, ZNDataManager::TempleType::Skill1); }
};

// Runs one hit per row on fresh units. The returned damage, the HP left and the number on screen
// are listed separately because steps such as the cap, the shield and poison change one and not
// the others.
TEST_F(DamagePipeline, EachStepInItsOrder) {
    using Set = std::function<void(ZNBattleUnit& target, ZNBattleUnit& knight)>;
    struct Case {
        const char* what;
        int hp;
        bool shield;
        Set set;
        int damage;
        bool magic, performer, canReduce;
        int taken, hpAfter;  // for a knight target: the HP it loses
        std::string number;  // the floating number; "MISS" for its translation
        // Has a default so that the many rows with an enemy target can leave it out.
        bool knightTarget = false;
    };
    const Number poison(7);
    const int taunt = buff(ZNConstants::CareerType::Soldier);
    const int weak = buff(ZNConstants::CareerType::Assassin);
    const Set none = [](ZNBattleUnit&, ZNBattleUnit&) {};
    // Both cuts apply in turn: 100 less 40 % is 60, and half of that is 30. The setup uses
    // _enemyController, so it suits enemy targets.
    const Set defence = [](ZNBattleUnit& t, ZNBattleUnit&) {
        t._currentDefenseState = ZNConstants::DefenseType::Defense;
        t.setUnitDEF(40);
        t._enemyController->DmgReduction = 50;
    };
    // Poison takes 7 HP on top of a hit without entering the returned damage or the number: 300 -
    // 100 - 7 leaves 193, while 100 is returned and shown.
    const Set poisoned = [&](ZNBattleUnit& t, ZNBattleUnit&) {
        t._currentHealthState = ZNConstants::HealthType::Poisoning;
        t.setPoisonDamage(poison);
    };
    // A shield holds five times the HP, here 100. A magic hit of 150 breaks it, yet HP stays at
    // 20: the 50 beyond the shield do not carry over. Taunt and weakness scale the hit in percent,
    // so 1000 becomes 10 × taunt and 10 becomes weak / 10.
    const Case cases[] = {
        {"plain hit", 300, false, none, 100, false, true, true, 100, 200, "-100"},
        {"dead target", 300, false, [](ZNBattleUnit& t, ZNBattleUnit&) { t.isDead = true; }, 100, false, true, true,
         0, 300, "(hidden)"},
        {"physical hit on a magic shield", 20, true, none, 100, false, true, true, 0, 20, "MISS"},
        {"magic hit beyond the shield", 20, true, none, 150, true, true, true, 150, 20, "-150"},
        {"defence state at DEF 100", 300, false,
         [](ZNBattleUnit& t, ZNBattleUnit&) {
             // DEF 100 removes the whole hit, and a hit that ends at zero shows the miss text.
             t._currentDefenseState = ZNConstants::DefenseType::Defense;
             t.setUnitDEF(100);
         },
         100, false, true, true, 0, 300, "MISS"},
        {"special defence cuts nothing", 300, false,
         [](ZNBattleUnit& t, ZNBattleUnit&) {
             // The same DEF of 100 has no effect in this state, so the full 100 goes through.
             t._currentDefenseState = ZNConstants::DefenseType::SuperDefense;
             t.setUnitDEF(100);
         },
         100, false, true, true, 100, 200, "-100"},
        {"defence 40 then reduction 50", 300, false, defence, 100, false, true, true, 30, 270, "-30"},
        {"no cut without canReduce", 300, false, defence, 100, false, true, false, 100, 200, "-100"},
        {"taunt", 3000, false, [](ZNBattleUnit& t, ZNBattleUnit&) { t._currentTauntState = ZNConstants::TauntType::Taunt; },
         1000, false, true, true, 10 * taunt, 3000 - 10 * taunt, "-" + std::to_string(10 * taunt)},
        {"weakness below 30 % HP", 300, false,
         [](ZNBattleUnit& t, ZNBattleUnit& k) {
             k.PassiveSkills.push_back(ZNConstants::PassiveSkill::Weakness);
             // 89 of 300 is just under 30 %, as 90 would be exactly on the edge.
             t._hpController->setHp(Number(89));
         },
         10, false, true, true, weak / 10, 89 - weak / 10, "-" + std::to_string(weak / 10)},
        {"weakness needs its performer", 300, false,
         [](ZNBattleUnit& t, ZNBattleUnit& k) {
             // The knight has the skill, but the hit is passed without a performer, so nobody's
             // skills can be looked up and the full 10 lands.
             k.PassiveSkills.push_back(ZNConstants::PassiveSkill::Weakness);
             t._hpController->setHp(Number(89));
         },
         10, false, false, true, 10, 79, "-10"},
        {"cap at max HP: the number shows the whole hit", 300, false, none, 500, false, true, true, 300, 0, "-500"},
        {"poison on a survived hit", 300, false, poisoned, 100, false, true, true, 100, 193, "-100"},
        {"poison on a missed hit", 300, false,
         [&](ZNBattleUnit& t, ZNBattleUnit& k) {
             poisoned(t, k);
             // The hit itself misses and poison still ticks, so the knight loses 7.
             t._heroController->DODGE = 100;  // a knight's plain draw: always below 100
         },
         100, false, true, true, 0, 7, "MISS", true},
        {"core rule: another enemy takes nothing", 300, false,
         [this](ZNBattleUnit&, ZNBattleUnit&) { manager->isCoreExist = true; }, 100, false, true, true, 0, 300, "MISS"},
        {"core rule: the core itself is hurt", 300, false,
         [this](ZNBattleUnit& t, ZNBattleUnit&) {
             manager->isCoreExist = true;
             // Marks this target as the core. The row before has the same flag on the manager but
             // an unmarked target, which is then spared.
             t.TamerDungeon_Corestate = true;
         },
         100, false, true, true, 100, 200, "-100"},
        {"god mode spares knights", 300, false, [this](ZNBattleUnit&, ZNBattleUnit&) { gm().DEBUG_GODLIKE = true; },
         100, false, true, true, 0, 0, "MISS", true},
        {"god mode does not spare enemies", 300, false, [this](ZNBattleUnit&, ZNBattleUnit&) { gm().DEBUG_GODLIKE = true; },
         100, false, true, true, 100, 200, "-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows can switch these shared flags on, so they are cleared before the next row sets up
        // its own.
        manager->isCoreExist = false;
        gm().DEBUG_GODLIKE = false;
        ZNBattleUnit& knight = knightUnit(hire(5));
        // A knight's HP comes from its hired data and not from the row, which is why knight rows
        // state a loss and enemy rows the HP left.
        ZNBattleUnit& target = c.knightTarget ? knightUnit(hire(5)) : enemyUnit(c.hp, 0, c.shield);
        ZNHpController& hp = *target._hpController;
        const Number before = hp.CurrentHp;
        c.set(target, knight);
        // Read after the setup, because one row kills the target there and it must still count as
        // dead with its 300 HP.
        const bool wasDead = target.isDead;
        const Number shieldBefore = hp.CurrentMShieldHp;

        EXPECT_EQ(hp.getDamaged(Number(c.damage), c.magic, c.performer ? &knight : nullptr, c.canReduce), c.taken);
        EXPECT_EQ(hp.CurrentHp, c.knightTarget ? before - Number(c.hpAfter) : Number(c.hpAfter));
        EXPECT_EQ(shown(hp.damageText), c.number == "MISS" ? ZNGameManager::T("MISS") : c.number);
        EXPECT_EQ(target.isDead, wasDead || hp.CurrentHp == Number::Zero);
        if (c.shield) {
            // A physical hit leaves the shield and its HP untouched. The magic hit in the table
            // exceeds it, so the flag goes off and the shield HP drops to zero.
            EXPECT_EQ(target.hasMagicShield, !c.magic);
            EXPECT_EQ(hp.CurrentMShieldHp, c.magic ? Number::Zero : shieldBefore);
            EXPECT_EQ(shieldBefore, 100);  // five times the HP
        }
        settle();
    }
    EXPECT_EQ(ZNGameManager::T("MISS"), "MISS");
}

TEST_F(DamagePipeline, APhysicalHitOnAShieldShowsTheImmuneText) {
    ZNBattleUnit& e = enemyUnit(20, 0, true);
    e._hpController->getDamaged(Number(100), false, nullptr, true);
    EXPECT_TRUE(e.physShiled100->activeSelf());
    EXPECT_EQ(shown(e.ReduceText), ZNGameManager::T("C7Knight36"));
}

// Vampire healing counts the damage after the cap: the hit of 500 takes 300, and 20 % of that is
// 60, which lifts the knight from 1 to 61. Uncapped it would reach 101.
TEST_F(DamagePipeline, AKillingHitHealsAVampireKnightByTheCappedDamage) {
    manager->abilityVampireRate = 20;
    ZNBattleUnit& knight = knightUnit(hire(5));
    ZNBattleUnit& enemy = enemyUnit(300);
    ZNBattleUnit& other = knightUnit(hire(5));
    ZNHpController& k = *knight._hpController;
    // Leaves ample room above 1 HP, so the heal can't be cut off by the maximum.
    k.MaxHp = Number(1000);
    k.setHp(Number(1));
    LogLines log;
    enemy._hpController->getDamaged(Number(500), false, &knight, true);
    EXPECT_EQ(k.CurrentHp, 61);  // 300 × 20 %
    engine->advance(1.0);  // the death sequence names the unit after its fall
    EXPECT_EQ(log.count("die."), 1);
    // A knight hit by a knight, and a hit without a performer, heal nobody.
    other._hpController->getDamaged(Number(10), false, &knight, true);
    enemyUnit(300)._hpController->getDamaged(Number(10), false, nullptr, true);
    EXPECT_EQ(k.CurrentHp, 61);
}

TEST_F(DamagePipeline, DodgeDrawsOfEnemiesAvoidStreaksAndKnightsDrawPlainly) {
    // The huge HP lets both units survive 200 hits, since a dead unit would return zero and look
    // like a miss.
    ZNBattleUnit& enemy = enemyUnit(1000000000, 40);
    ZNBattleUnit& knight = knightUnit(hire(5));
    knight._heroController->DODGE = 40;
    knight._hpController->MaxHp = knight._hpController->CurrentHp = Number(1000000000);

    constexpr int kHits = 200;
    // Repeats the draws directly from the same seed to get the expected misses. Enemies go through
    // RandomEx, knights through a plain range. The comparison is hit by hit, so one extra draw
    // from the engine's generator inside getDamaged would shift the sequence and fail the test.
    auto replay = [&](bool enemySide) {
        engine->random().InitState(99);
        std::vector<bool> misses;
        for (int i = 0; i < kHits; ++i)
            misses.push_back(enemySide ? RandomEx::RandomTrueOrFalseFormRange(0, 100, 40, "default")
                                       : engine->random().Range(0, 100) < 40);
        return misses;
    };
    auto hits = [&](ZNBattleUnit& u) {
        engine->random().InitState(99);
        std::vector<bool> misses;
        for (int i = 0; i < kHits; ++i)
            misses.push_back(u._hpController->getDamaged(Number(1), false, nullptr, true) == Number::Zero);
        return misses;
    };
    const auto enemyExpected = replay(true);
    const auto knightExpected = replay(false);
    ASSERT_NE(enemyExpected, knightExpected);  // the seed tells the two draws apart
    EXPECT_EQ(hits(enemy), enemyExpected);
    EXPECT_EQ(hits(knight), knightExpected);
}

TEST_F(DamagePipeline, HitsOutsideThePipelineAndHeals) {
    ZNBattleUnit& e = enemyUnit(300);
    ZNHpController& hp = *e._hpController;
    hp.getExtraDamaged(Number(50), true);
    EXPECT_EQ(hp.CurrentHp, 250);
    engine->advance(0.6);  // the extra number shows after 0.5 s
    EXPECT_EQ(shown(hp.extraDamageText), ZNGameManager::T("Counter") + "-50");

    // HP stops at the maximum of 300, a gain of 50, while the text shows the full 100 that was
    // asked for.
    hp.addHp(Number(100));
    EXPECT_EQ(hp.CurrentHp, 300);
    EXPECT_EQ(shown(hp.healText), "+100");
    hp.setHp(Number(1000));
    EXPECT_EQ(hp.CurrentHp, 300);
    hp.setHp(Number(120));
    EXPECT_FLOAT_EQ(hp.foreImage->transform.localScale.x, Number::ModTwoNumber(Number(120), Number(300)));
    hp.recoverHp();
    EXPECT_EQ(hp.CurrentHp, 300);
    EXPECT_FLOAT_EQ(hp.foreImage->transform.localScale.x, 1.0f);

    hp.isCriDmg = true;
    // A critical hit shows the translated word and the amount without a minus sign. The mark is
    // used up by this hit, so the next one is plain again.
    hp.getDamaged(Number(10), false, nullptr, false);
    EXPECT_EQ(shown(hp.damageText), ZNGameManager::T("CRI") + " 10");
    EXPECT_FALSE(hp.isCriDmg);
}

TEST_F(DamagePipeline, ADeadUnitDiesOnce) {
    ZNBattleUnit& e = enemyUnit(100);
    LogLines log;
    e._hpController->getExtraDamaged(Number(100), false);
    EXPECT_TRUE(e.isDead);
    // Both ways of dealing damage must leave a dead unit alone. Otherwise the death sequence would
    // run again and log a second line.
    e._hpController->getExtraDamaged(Number(100), false);  // a late poison tick or reflection
    e._hpController->getDamaged(Number(100), false, nullptr, true);
    engine->advance(1.0);  // the death sequence names the unit after its fall
    EXPECT_EQ(log.count("die."), 1);
    EXPECT_EQ(e._hpController->CurrentHp, Number::Zero);
}

TEST_F(DamagePipeline, EnemyBarsFollowTheFlagAndTheShieldShowsItsHp) {
    // Set before the enemy is created, so that its bars start out hidden. The knight's bars stay
    // visible regardless.
    gm().showEnemyState = false;
    ZNBattleUnit& e = enemyUnit(20, 0, true);
    ZNBattleUnit& k = knightUnit(hire(5));
    EXPECT_EQ(e._hpController->HpMpStatus->alpha, 0.0f);
    EXPECT_EQ(k._hpController->HpMpStatus->alpha, 1.0f);
    // While the shield holds, the text shows its 100 HP (five times 20) in place of the unit's
    // own.
    EXPECT_EQ(e._hpController->hpText->text, Number(100).ToString());
    gm().showEnemyState = true;
    // The controller is asked to look at the flag again after the change.
    e._hpController->checkIfShowHpStatus();
    EXPECT_EQ(e._hpController->HpMpStatus->alpha, 1.0f);
}

TEST_F(DamagePipeline, ThreeImmuneHitsBringTheResistMessage) {
    ZNBattleUnit& e = enemyUnit(300);
    e.physReduce = 100;
    for (int i = 0; i < 3; ++i) e.showPhysReduceAnim(false);
    // The third immune hit brings the message and sets the count back to zero, so three more are
    // needed for the next one.
    EXPECT_EQ(e.resistCount, 0);
    EXPECT_TRUE(e.physShiled100->activeSelf());
    engine->step();
    bool found = false;
    // The message is not held by the unit, so all texts in the scene are searched for it.
    for (auto* t : engine->findObjectsOfType<platform::Text>())
        found = found || t->text == ZNGameManager::T("C7Knight39");
    EXPECT_TRUE(found);

    ZNBattleUnit& m = enemyUnit(300);
    m.magicReduce = 45;
    m.showMagicReduceAnim();
    // A reduction of 45 % uses the icon of the partial shield, while the text gives the exact
    // value.
    EXPECT_TRUE(m.magicShiled50->activeSelf());
    EXPECT_EQ(shown(m.ReduceText), ZNGameManager::T("C7Knight38") + "45%");
}

TEST_F(DamagePipeline, AHitShowsTheHurtOfTheKnightsFigure) {
    ZNBattleUnit& k = knightUnit(hire(5));
    CharacterModel* figure = k.unit_character_model->currentCharacterModel();
    ASSERT_NE(figure, nullptr);
    // The figure carries the hash code of its unit, which ties the two together.
    EXPECT_EQ(figure->linkedCharacterHashcode, k.unitHashcode);
    auto* armature = figure->gameObject().getComponentInChildren<platform::Armature>(true);
    ASSERT_NE(armature, nullptr);
    k._hpController->getDamaged(Number(1), false, nullptr, false);
    EXPECT_EQ(armature->lastAnimationName(), ZNConstants::AnimName_HURT);
    // Long enough for the hurt animation to give way to idle again.
    engine->advance(0.35);
    EXPECT_EQ(armature->lastAnimationName(), ZNConstants::AnimName_IDLE);
}
