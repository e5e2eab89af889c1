/*
 * Covers the dancer's cut of enemy defences, encore and magic dance, and the tamer's guard, single
 * blow and healing, followed by the order in which both choose by themselves. The tests set stats
 * directly on the controllers, start the skill and compare state after the engine has run to its
 * end. Several start a skill twice or beside a running effect, because what must hold is whether a
 * value is added to, extended or left alone.
 */
#include "battle/skill_world.h"
#include "chance_draws.h"

#include "rules/ZNDataManager.h"
#include "skills/careers/KVBadgerGame.h"
#include "skills/careers/KVEncore.h"
#include "skills/careers/KVEsotericDance.h"
#include "skills/careers/KVGoBallistic.h"
#include "skills/careers/KVGuardian.h"
#include "skills/careers/KVTherapeutic.h"

#include <string>

using DancerTamer = SkillWorld;

namespace {
constexpr int kDancer = 11, kTamer = 12;
} // namespace

TEST_F(DancerTamer, BadgerCutRoundsInSinglePrecisionHalvesToEven) {
    struct Case {
        int before, buff, after;
    };
    // What is left is before × (100 − buff) %, rounded, and not below zero. 15 gives 10.5 and goes
    // to 10, while 5 gives 3.5 and goes to 4: both halves go to the even number, where rounding up
    // would give 11 for the first. A buff of 200 would make 3 negative, so the result is 0.
    const Case cases[] = {{80, 30, 56}, {56, 30, 39}, {1, 30, 1}, {15, 30, 10}, {5, 30, 4}, {0, 30, 0}, {3, 200, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(KVBadgerGame::cutReduction(c.before, c.buff), c.after) << c.before << " with buff " << c.buff;
}

TEST_F(DancerTamer, BadgerGameCutsEvenOnAFailedRollAndSkipsTheBroken) {
    ZNBattleUnit& dancer = knight(kDancer, 5);
    ZNBattleUnit& shielded = enemy();
    shielded.magicReduce = 80;
    shielded.physReduce = 15;
    shielded.hasMagicShield = true;
    ZNBattleUnit& broken = enemy();
    broken.magicReduce = 50;
    broken._currentDefenseState = ZNConstants::DefenseType::BreakSpeDefense;
    field({&dancer}, {&shielded, &broken});
    act(dancer);
    dancer._mpController->CurrentMp = Number(1000);
    auto* badger = skillOf<KVBadgerGame>(dancer);
    ASSERT_NE(badger, nullptr);
    EXPECT_TRUE(badger->isSkillMeetConditionToAutoRelease());

    badger->StartSkill(&dancer, nullptr);
    engine->advance(0.4, kStepFrame);
    // Seeded at 0.4 s, inside the 0.5 s opening, so that this is the next draw used. One roll is
    // enough for two enemies because the broken one is passed over before it could draw.
    engine->random().InitState(seedForRolls({{0.3f, false}}));
    EXPECT_NEAR(runToEnd() + 0.4, 0.5 + 1.0 + 0.1, kSlack);
    EXPECT_EQ(shielded.magicReduce, 56);
    EXPECT_EQ(shielded.physReduce, 10);
    EXPECT_TRUE(shielded.hasMagicShield) << "the roll failed";
    EXPECT_EQ(broken.magicReduce, 50) << "a broken enemy is not cut again";

    // The second use cuts what the first one left, 56 to 39. This time the roll wins, so the enemy
    // becomes broken and loses its magic shield, and with both enemies broken the skill has
    // nothing left to be chosen for.
    badger->StartSkill(&dancer, nullptr);
    engine->advance(0.4, kStepFrame);
    engine->random().InitState(seedForRolls({{0.3f, true}}));
    runToEnd();
    EXPECT_EQ(shielded.magicReduce, 39);
    EXPECT_EQ(shielded._currentDefenseState, ZNConstants::DefenseType::BreakSpeDefense);
    EXPECT_FALSE(shielded.hasMagicShield);
    EXPECT_FALSE(badger->isSkillMeetConditionToAutoRelease()) << "every special defence broken";
}

TEST_F(DancerTamer, EncoreAddsToPresentStrAndExtendsARunningRage) {
    ZNBattleUnit& dancer = knight(kDancer, 1);
    ZNBattleUnit& a = knight(kDancer, 1);
    // The own and the present strength differ on purpose. The gain is taken from the own 1,000 and
    // added to the present 1,300, giving 3,300; taking it from the present value would give 3,900.
    a.originalSTR = Number(1000);
    a._heroController->STR = Number(1300);
    ZNBattleUnit& raging = knight(kDancer, 1);
    raging._heroController->STR = Number(5000);
    raging._currentRageState = ZNConstants::RageType::Rage;
    // A rage already running is lengthened by two turns, 1 + 2 = 3, without a second gain in
    // strength.
    raging.rageStateLastTimes = 1;
    ZNBattleUnit& gone = knight(kDancer, 1);
    fallen(gone);
    field({&dancer, &a, &raging, &gone}, {});
    act(dancer);
    dancer._mpController->CurrentMp = Number(1000);
    skillOf<KVEncore>(dancer)->StartSkill(&dancer, nullptr);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack);
    EXPECT_EQ(a.getUnitSTR(), Number(3300)) << "1,300 + 1,000 × 200 %";
    EXPECT_EQ(a.rageStateLastTimes, 2);
    EXPECT_EQ(raging.getUnitSTR(), Number(5000)) << "a raging knight keeps its STR";
    EXPECT_EQ(raging.rageStateLastTimes, 3);
    EXPECT_EQ(gone._currentRageState, ZNConstants::RageType::None);
}

TEST_F(DancerTamer, EsotericDanceHitsEveryLivingEnemyByMagic) {
    ZNBattleUnit& dancer = knight(kDancer, 3);
    flat(dancer, 0, 1000);
    ZNBattleUnit& e = enemy();
    ZNBattleUnit& halved = enemy();
    halved.magicReduce = 50;
    field({&dancer}, {&e, &halved});
    act(dancer);
    dancer._mpController->CurrentMp = Number(1000);
    auto* dance = skillOf<KVEsotericDance>(dancer);
    // The condition only guides the automatic choice. Starting the skill directly still works, and
    // the enemy with a reduction of 50 then takes half of the 1,000.
    EXPECT_FALSE(dance->isSkillMeetConditionToAutoRelease()) << "a reduction stands";
    dance->StartSkill(&dancer, nullptr);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1 + 0.1, kSlack) << "the full end";
    EXPECT_EQ(lost(e), Number(1000)) << "buff(Dancer, 2) 100";
    EXPECT_EQ(lost(halved), Number(500));
}

TEST_F(DancerTamer, GuardianRaisesOwnDodgeCappedAndNeverRatchetsTheBase) {
    ZNBattleUnit& tamer = knight(kTamer, 1);
    ZNBattleUnit& nimble = knight(kTamer, 1);
    nimble._heroController->DODGE = 95;
    field({&tamer, &nimble}, {});
    act(tamer);
    // With this rate in force the reported dodge is higher than the unit's own 10. Saving the
    // reported value as the base would leave the knight with too much dodge once the guard ends,
    // and more with every use.
    manager->abilityDODGERate = 50; // a run ability raises what getUnitDODGE reports
    tamer._heroController->DODGE = 10;
    tamer._mpController->CurrentMp = Number(1000);
    auto* guard = skillOf<KVGuardian>(tamer);
    EXPECT_TRUE(guard->isSkillMeetConditionToAutoRelease());
    guard->StartSkill(&tamer, nullptr);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack);
    EXPECT_EQ(nimble._heroController->DODGE, 100) << "95 + 40, capped";
    EXPECT_EQ(tamer._heroController->DODGE, 50) << "own 10 + 40";
    EXPECT_EQ(tamer.originalDodge, 10) << "the unit's own DODGE, not the raised one";
    EXPECT_EQ(tamer.dodgeAddStateLastTimes, 2);
    EXPECT_FALSE(guard->isSkillMeetConditionToAutoRelease());

    // Using the guard again while it runs adds turns, 2 + 2 = 4, but no dodge: the value stays at
    // 50 instead of rising to 90.
    guard->StartSkill(&tamer, nullptr);
    runToEnd();
    EXPECT_EQ(tamer.dodgeAddStateLastTimes, 4) << "a running guard gets two more turns";
    EXPECT_EQ(tamer._heroController->DODGE, 50);
    // One turn is left, so the next check uses it up and ends the guard.
    tamer.dodgeAddStateLastTimes = 1;
    tamer.checkDodgeState();
    EXPECT_EQ(tamer._heroController->DODGE, 10) << "back to its own value when the guard ends";
}

TEST_F(DancerTamer, GoBallisticIgnoresReductionAndTherapeuticRestoresTheLiving) {
    ZNBattleUnit& tamer = knight(kTamer, 5);
    flat(tamer, 500, 0);
    ZNBattleUnit& a = knight(kTamer, 1);
    a._hpController->MaxHp = Number(5000);
    a._hpController->CurrentHp = Number(1000);
    a._mpController->MpMaxValue = Number(1000);
    a._mpController->CurrentMp = Number(0);
    ZNBattleUnit& gone = knight(kTamer, 1);
    fallen(gone);
    ZNBattleUnit& armoured = enemy();
    // A full reduction would cancel an ordinary physical blow, so the loss of 1,250 can only come
    // from a hit that ignores it.
    armoured.physReduce = 100;
    field({&tamer, &a, &gone}, {&armoured});
    act(tamer);
    tamer._mpController->CurrentMp = Number(1000);
    skillOf<KVGoBallistic>(tamer)->StartSkill(&tamer, &armoured);
    EXPECT_NEAR(runToEnd(), 0.2 + 0.18 + 0.2 + 0.4 + 0.1 + 0.1, kSlack) << "no retreat";
    EXPECT_EQ(lost(armoured), Number(1250)) << "500 × 250 %, no reduction";

    auto* therapy = skillOf<KVTherapeutic>(tamer);
    // The check does more than answer: it also leaves its chosen knight in _autoBattleTarget. That
    // is the living one at 1,000 of 5,000 HP, not the fallen one.
    EXPECT_TRUE(therapy->isSkillMeetConditionToAutoRelease());
    EXPECT_EQ(therapy->_autoBattleTarget.get(), &a);
    therapy->StartSkill(&tamer, &a);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack);
    EXPECT_EQ(hp(a), Number(1150)) << "500 × 30 %";
    EXPECT_EQ(a._mpController->CurrentMp, Number(150));
    EXPECT_EQ(hp(gone), Number::Zero);
}

TEST_F(DancerTamer, AutomaticChoice) {
    struct Case {
        int career, star;
        int enemyHpPct, enemies, magicReduce; // the first enemy's HP and reduction
        int knightHpPct;
        bool guarded, raging;
        std::string expected;
    };
    // Neighbouring rows differ in little, to show what tips the choice. A dancer meets a reduction
    // with the badger game at five stars, but at three stars the reduction holds back encore and
    // the dance alike. Without it encore comes first, then the dance once rage is running, and a
    // single enemy leaves only the attack. A guarded tamer strikes a lone enemy at 50 % HP but not
    // at 49 %, and heals a knight at 40 % with five stars, not with three.
    const Case cases[] = {
        {kDancer, 5, 100, 2, 30, 100, false, false, "BadgerGame"},
        {kDancer, 3, 100, 2, 30, 100, false, false, "Attack"},
        {kDancer, 3, 100, 2, 0, 100, false, false, "Encore"},
        {kDancer, 3, 100, 2, 0, 100, false, true, "EsotericDance"},
        {kDancer, 3, 100, 1, 0, 100, false, true, "Attack"},
        {kTamer, 1, 100, 1, 0, 100, false, false, "Guardian"},
        {kTamer, 3, 50, 1, 0, 100, true, false, "GoBallistic"},
        {kTamer, 3, 49, 1, 0, 100, true, false, "Attack"},
        {kTamer, 5, 100, 2, 0, 40, true, false, "Therapeutic"},
        {kTamer, 3, 100, 2, 0, 40, true, false, "Attack"},
    };
    for (const Case& c : cases) {
        ZNBattleUnit& k = knight(c.career, c.star);
        // With a limit of 1,000, ten times the percentage is the HP: 49 % becomes 490.
        k._hpController->MaxHp = Number(1000);
        k._hpController->CurrentHp = Number(10 * c.knightHpPct);
        k._mpController->MpMaxValue = Number(1000);
        k._mpController->CurrentMp = Number(1000);
        if (c.guarded) k._currentDodgeAddState = ZNConstants::DodgeType::AddDodge;
        if (c.raging) k._currentRageState = ZNConstants::RageType::Rage;
        ZNBattleUnit& first = enemy(1000);
        first._hpController->CurrentHp = Number(10 * c.enemyHpPct);
        first.magicReduce = c.magicReduce;
        // Made in each pass but put on the field only when the case asks for two enemies, so it
        // cannot affect the others.
        ZNBattleUnit& second = enemy(1000);
        if (c.enemies == 2) field({&k}, {&first, &second});
        else field({&k}, {&first});
        EXPECT_EQ(chosen(k)->gameObject().name(), c.expected)
            << "career " << c.career << " star " << c.star << " expected " << c.expected;
    }
}
