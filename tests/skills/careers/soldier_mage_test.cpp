/*
 * Checks the soldier and mage skills: damage after reduction, taunt and block with their temple
 * bonuses, the vampire heal of a storm, and the skill chosen for an automatic turn. The skill
 * tests start a skill on fielded units and run the engine to its end before they read HP, states
 * or time. For states that last, checkStates is then called by hand, one call for each turn that
 * passes. Temple levels are set on the player before the cast, because the skill's values depend
 * on them.
 */
#include "battle/skill_world.h"

#include "skills/careers/KVBlock.h"
#include "skills/careers/KVEnergyBlast.h"
#include "skills/careers/KVFireball.h"
#include "skills/careers/KVSlash.h"
#include "skills/careers/KVStorm.h"
#include "skills/careers/KVTaunt.h"

using SoldierMage = SkillWorld;

namespace {
constexpr int kSoldier = 0, kMage = 1;
constexpr size_t kSoldierMageSkill1Node = size_t(ZNTempleType::Skill1);
} // namespace

TEST_F(SoldierMage, SlashHandsInTheWorkedValueAndRunsItsMeleeSteps) {
    ZNBattleUnit& k = knight(kSoldier, 5);
    ZNBattleUnit& e = enemy();
    e.physReduce = 20;
    field({&k}, {&e});
    act(k);
    KVSlash* slash = skillOf<KVSlash>(k);
    // Stops the test here if the knight has no such skill, since the pointer is used right away.
    ASSERT_NE(slash, nullptr);
    k._mpController->CurrentMp = Number(1000);
    slash->StartSkill(&k, &e);
    k._heroController->CRI = 100; // the roll fell at the start: a later CRI changes nothing
    // approach, swing, after-hit, hold, retreat; then the end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.2 + 0.18 + 0.2 + 0.4 + 0.2 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(e), Number(1200)) << "1,000 × 150 ÷ 100 × 80 ÷ 100";
    // Still false although CRI is now 100, and the loss of 1,200 is undoubled too: both follow the
    // roll made when the skill started.
    EXPECT_FALSE(slash->isCausedCriDmg);
}

TEST_F(SoldierMage, TauntTakesLessByTheTempleAndLastsOneTurn) {
    struct Case {
        int templeLevel;
        int taken;
    };
    // The same hit of 1,000 is cut by 40 % at temple level 0 and by 90 % at level 10, leaving 600
    // and 100.
    for (const Case& c : {Case{0, 600}, Case{10, 100}}) {
        (*player().templeSoldier)[kSoldierMageSkill1Node] = c.templeLevel;
        ZNBattleUnit& k = knight(kSoldier, 1);
        k._hpController->MaxHp = k._hpController->CurrentHp = Number(100000);
        field({&k}, {});
        act(k);
        skillOf<KVTaunt>(k)->StartSkill(&k, nullptr);
        // cast, effect, then the short end at once and the bar's wait.
        EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack);
        EXPECT_EQ(k._currentTauntState, ZNConstants::TauntType::Taunt);
        EXPECT_EQ(k.tauntStateLastTimes, 1);
        // Struck while the taunt is still active; after the checkStates call below the state is
        // gone.
        k._hpController->getDamaged(Number(1000), false, nullptr, true);
        EXPECT_EQ(lost(k), Number(c.taken)) << "temple level " << c.templeLevel;
        k.checkStates();
        EXPECT_EQ(k._currentTauntState, ZNConstants::TauntType::None);
    }
}

TEST_F(SoldierMage, BlockSetsDefenceForThreeTurnsThenRestoresIt) {
    (*player().templeSoldier)[kSoldierMageSkill1Node + 1] = 1; // buff 30 + 5
    ZNBattleUnit& k = knight(kSoldier, 3);
    // Above the block's 35 on purpose: adding would give 75 and keeping the larger value 40, so 35
    // can only mean that the value was replaced.
    k._heroController->DEF = 40;
    k.originalDEF = 40;
    field({&k}, {});
    act(k);
    skillOf<KVBlock>(k)->StartSkill(&k, nullptr);
    runToEnd();
    EXPECT_EQ(k.getUnitDEF(), 35) << "set, not added";
    EXPECT_EQ(k._currentDefenseState, ZNConstants::DefenseType::Defense);
    EXPECT_EQ(k.defenseStateLastTimes, KVBlock::kTurns);
    // The three turns run out one call at a time. DEF must still be 35 after the second call, and
    // only the third brings back the 40.
    k.checkStates();
    k.checkStates();
    EXPECT_EQ(k.getUnitDEF(), 35);
    k.checkStates();
    EXPECT_EQ(k.getUnitDEF(), 40);
    EXPECT_EQ(k.defenseStateLastTimes, 0);

    // The potion entry takes its own value and count and pays nothing.
    const Number mp = k._mpController->CurrentMp;
    skillOf<KVBlock>(k)->PotionStartSkill(&k, nullptr, Number(70), 2);
    runToEnd();
    // The potion's 70 is taken as it is, without the temple's extra 5.
    EXPECT_EQ(k.getUnitDEF(), 70);
    EXPECT_EQ(k.defenseStateLastTimes, 2);
    EXPECT_EQ(k._mpController->CurrentMp, mp);
}

TEST_F(SoldierMage, StormHitsTheLivingAndSharesTheVampireHealOverTheWholeList) {
    ZNBattleUnit& k = knight(kMage, 3);
    flat(k, 0, 1000);
    ZNBattleUnit& alive = enemy();
    ZNBattleUnit& gone1 = enemy();
    ZNBattleUnit& gone2 = enemy();
    fallen(gone1);
    fallen(gone2);
    // The two fallen enemies stay in the list. They take no damage, but they count when the heal
    // is shared out.
    field({&k}, {&alive, &gone1, &gone2});
    act(k);
    manager->abilityVampireRate = 30;
    k._hpController->MaxHp = Number(100000);
    // Low against the maximum, so the heal is not cut off by the cap.
    k._hpController->CurrentHp = Number(1000);
    skillOf<KVStorm>(k)->StartSkill(&k, nullptr);
    // cast, effect, hold; then the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.5 + 1.2 + 0.4 + 0.1 + 0.1, kSlack);
    const Number dealt = Number(1000) * 75.0f * 0.01f; // buff(Mage, 2) = 75
    EXPECT_EQ(lost(alive), dealt);
    EXPECT_EQ(hp(gone1), Number::Zero);
    // 750 dealt, divided by three enemies, is 250, and 30 % of that is 75. Dividing by the one
    // living enemy would give 225.
    EXPECT_EQ(hp(k) - Number(1000), dealt / 3.0f * 30.0f * 0.01f) << "the share divides by all three";
}

TEST_F(SoldierMage, BoltsAgainstFullMagicReductionMiss) {
    ZNBattleUnit& k = knight(kMage, 5);
    flat(k, 0, 1000, 50);
    ZNBattleUnit& shielded = enemy();
    shielded.magicReduce = 100;
    ZNBattleUnit& open = enemy();
    field({&k}, {&shielded, &open});
    act(k);
    k._mpController->CurrentMp = Number(1000);
    // MGDamage × 150 % × buff(Mage, 3) 250 %.
    for (ZNBasicSkillController* bolt : {static_cast<ZNBasicSkillController*>(skillOf<KVFireball>(k)),
                                         static_cast<ZNBasicSkillController*>(skillOf<KVEnergyBlast>(k))}) {
        // Both bolts run through the base class, one after the other; the first has to finish
        // before the next one starts.
        bolt->StartSkill(&k, &shielded);
        runToEnd();
        EXPECT_EQ(lost(shielded), Number::Zero);
    }
    skillOf<KVEnergyBlast>(k)->StartSkill(&k, &open);
    EXPECT_NEAR(runToEnd(), 0.5 + 0.4 + 0.4 + 0.1 + 0.1, kSlack);
    // 1,000 × 1.5 × 2.5 = 3,750. The same bolt lands in full on an enemy without reduction, so the
    // zero above comes from the reduction and not from a bolt that failed to fire.
    EXPECT_EQ(lost(open), Number(3750));
}

TEST_F(SoldierMage, AutomaticChoice) {
    struct Case {
        int career, star, level, enemies;
        int hpPercent;
        bool blocking, someoneTaunts;
        std::string expected;
    };
    // The second and third rows each change one value of the first, and either change turns Taunt
    // into Block. The fourth and fifth differ only in the level, 13 against 10, and the sixth
    // shows that a soldier already blocking goes on to Slash. For the five-star mage, the number
    // of enemies decides between Storm and EnergyBlast.
    const Case cases[] = {
        {kSoldier, 5, 14, 2, 100, false, false, "Taunt"},
        {kSoldier, 5, 14, 2, 40, false, false, "Block"}, // HP must be above 40 %
        {kSoldier, 5, 14, 2, 100, false, true, "Block"},
        {kSoldier, 5, 13, 1, 100, false, false, "Slash"},
        {kSoldier, 5, 10, 1, 100, false, false, "Block"}, // a boss level
        {kSoldier, 5, 10, 1, 100, true, false, "Slash"},
        {kSoldier, 1, 13, 1, 100, false, false, "Attack"},
        {kMage, 5, 1, 2, 100, false, false, "Storm"},
        {kMage, 5, 1, 1, 100, false, false, "EnergyBlast"},
        {kMage, 3, 1, 1, 100, false, false, "Attack"}, // the fireball is for taps only
    };
    for (const Case& c : cases) {
        ZNBattleUnit& k = knight(c.career, c.star);
        // Carries the taunt in place of the acting knight, so the rows show that a taunt by
        // somebody else counts.
        ZNBattleUnit& other = knight(kSoldier, 1);
        other._currentTauntState =
            c.someoneTaunts ? ZNConstants::TauntType::Taunt : ZNConstants::TauntType::None;
        std::vector<ZNBattleUnit*> foes;
        for (int i = 0; i < c.enemies; ++i)
            foes.push_back(&enemy());
        field({&k, &other}, {});
        for (ZNBattleUnit* f : foes) {
            manager->allEnermyUnits.emplace_back(f);
            manager->remainingEnermyUnits.emplace_back(f);
        }
        // The level belongs to the game and not to the units, so it is set again for each case and
        // does not carry over from the one before.
        gm().currentLevel = c.level;
        k._hpController->MaxHp = Number(1000);
        k._hpController->CurrentHp = Number(10 * c.hpPercent);
        k._mpController->CurrentMp = Number(1000);
        k._currentDefenseState =
            c.blocking ? ZNConstants::DefenseType::Defense : ZNConstants::DefenseType::None;
        EXPECT_EQ(chosen(k)->gameObject().name(), c.expected)
            << "career " << c.career << " star " << c.star << " level " << c.level << " enemies "
            << c.enemies;
    }
}
