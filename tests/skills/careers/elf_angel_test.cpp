/*
 * Checks the elf and angel skills by their results: defence, healing, sleep, damage, rage and
 * revival, plus the skill an automatic turn picks. A skill test builds its units, puts them on the
 * field, names the acting one, starts the skill and runs the engine to the end; only then are HP,
 * states and turn counts read. The elapsed time is often compared too, as the sum of the skill's
 * phases. Where chance decides, the generator is seeded shortly before the roll. The
 * automatic-choice tests start no skill and look only at the controller that is chosen.
 */
#include "battle/skill_world.h"
#include "chance_draws.h"

#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"

#include "skills/careers/KVCure.h"
#include "skills/careers/KVHeavenSword.h"
#include "skills/careers/KVImmortality.h"
#include "skills/careers/KVProtect.h"
#include "skills/careers/KVRevive.h"
#include "skills/careers/KVSleep.h"

#include <string>

using ElfAngel = SkillWorld;

namespace {
constexpr int kElf = 7, kAngel = 8;
constexpr size_t kSkill1Node = size_t(ZNTempleType::Skill1);
} // namespace

TEST_F(ElfAngel, ProtectSetsEveryLivingKnightsDefenceAndCureHealsByMagic) {
    ZNBattleUnit& elf = knight(kElf, 3);
    // The 1,000 and the 20 feed the cure further down: 1,000 raised by 20 % gives its 1,200.
    flat(elf, 0, 1000, 20);
    ZNBattleUnit& a = knight(kElf, 1);
    a._heroController->DEF = 70;
    a._hpController->MaxHp = Number(5000);
    // Far enough below the maximum that the cure's 1,800 fits uncapped: 1,000 + 1,800 = 2,800.
    a._hpController->CurrentHp = Number(1000);
    ZNBattleUnit& gone = knight(kElf, 1);
    fallen(gone);
    field({&elf, &a, &gone}, {});
    act(elf);
    elf._mpController->CurrentMp = Number(1000);
    KVProtect* protect = skillOf<KVProtect>(elf);
    EXPECT_TRUE(protect->isSkillMeetConditionToAutoRelease());
    protect->StartSkill(&elf, nullptr);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
    for (ZNBattleUnit* u : {&elf, &a}) {
        EXPECT_EQ(u->getUnitDEF(), 40) << "buff(Elf, 1) 40 set, not added to 70";
        EXPECT_EQ(u->defenseStateLastTimes, 3);
    }
    EXPECT_EQ(gone._currentDefenseState, ZNConstants::DefenseType::None);
    // The same question was answered with true before the cast; now that both living knights are
    // defended, there is nobody left to protect.
    EXPECT_FALSE(protect->isSkillMeetConditionToAutoRelease());

    // 1,000 × 120 ÷ 100 = 1,200, × buff(Elf, 2) 150 ÷ 100 = 1,800; no critical roll.
    elf._heroController->CRI = 100;
    // CRI is 100 at this point, so a critical roll, if the cure made one, would show as more than
    // 1,800 healed.
    skillOf<KVCure>(elf)->StartSkill(&elf, &a);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack) << "no hold";
    EXPECT_EQ(hp(a), Number(2800));
    // The potion entry brings its own amount: 2,800 + 5,000 would be 7,800, so the maximum of
    // 5,000 decides.
    skillOf<KVCure>(elf)->PotionStartSkill(&elf, &a, Number(5000));
    runToEnd();
    EXPECT_EQ(hp(a), Number(5000)) << "capped at max HP";
}

TEST_F(ElfAngel, SleepSetsTwoTurnsByChanceAndAnImmuneTargetMisses) {
    struct Case {
        bool immune, success, asleepBefore;
        int countAfter;
    };
    const Case cases[] = {
        {false, true, true, 2},    // 1 turn left becomes 2, not 3
        {false, false, false, 0},  // a failed roll: MISS, no state
        {true, true, false, 0},    // immune: no state even with a winning roll
    };
    for (const Case& c : cases) {
        ZNBattleUnit& elf = knight(kElf, 5);
        ZNBattleUnit& e = enemy();
        e.immuneNegtiveEffect = c.immune;
        if (c.asleepBefore) {
            e._currentSleepState = ZNConstants::SleepType::Sleep;
            // One turn left tells the three possible outcomes apart: untouched stays 1, adding
            // gives 3, setting gives 2.
            e.sleepStateLastTimes = 1;
        }
        field({&elf}, {&e});
        act(elf);
        elf._mpController->CurrentMp = Number(1000);
        skillOf<KVSleep>(elf)->StartSkill(&elf, &e);
        // Cast and effect take 0.5 + 1.0 = 1.5 s, so 1.4 s stops just short of the roll. Seeding
        // any earlier would let other draws in between use up the chosen sequence.
        engine->advance(1.4, kStepFrame);
        engine->random().InitState(seedForRolls({{0.6f, c.success}}));
        // The 1.4 s already advanced is added back, since runToEnd counts only from its own call.
        EXPECT_NEAR(runToEnd() + 1.4, 0.5 + 1.0 + 0.4 + 0.1, kSlack);
        EXPECT_EQ(e.sleepStateLastTimes, c.countAfter) << "immune " << c.immune << " success " << c.success;
        EXPECT_EQ(lost(e), Number::Zero);
    }
}

TEST_F(ElfAngel, HeavenSwordStrikesFromAfarAndImmortalityDoesNotStack) {
    ZNBattleUnit& angel = knight(kAngel, 3);
    ZNBattleUnit& a = knight(kAngel, 1);
    a.originalSTR = Number(2000);
    a.originalMgDamage = Number(100);
    ZNBattleUnit& e = enemy();
    ZNBattleUnit& shielded = enemy();
    // The same sword is used on both enemies, so this reduction alone makes the difference between
    // a loss of 2,000 and none.
    shielded.physReduce = 100;
    field({&angel, &a}, {&e, &shielded});
    act(angel);
    angel._mpController->CurrentMp = Number(1000);
    skillOf<KVHeavenSword>(angel)->StartSkill(&angel, &e);
    EXPECT_NEAR(runToEnd(), 0.5 + 0.4 + 0.4 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(e), Number(2000)) << "buff(Angel, 1) 200";
    skillOf<KVHeavenSword>(angel)->StartSkill(&angel, &shielded);
    runToEnd();
    EXPECT_EQ(lost(shielded), Number::Zero) << "reduction 100";

    // The second use starts from an STR already raised to 3,000. Stacking would give 4,500 and a
    // magic damage of 225; working from the original values gives 3,000 and 150 again.
    for (int use = 0; use < 2; ++use) {
        skillOf<KVImmortality>(angel)->StartSkill(&angel, &a);
        EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
        EXPECT_EQ(a.getUnitSTR(), Number(3000)) << "2,000 × 1.5 at use " << use;
        EXPECT_EQ(a.getUnitMGDamage(), Number(150));
        EXPECT_EQ(a.rageStateLastTimes, 3);
        // Running the count down to 1 makes the second pass show that a repeated use sets the
        // turns back to 3.
        a.rageStateLastTimes = 1;
    }
}

TEST_F(ElfAngel, ReviveBringsAFallenKnightBackOnceAndOnlyHealsALivingOne) {
    ZNBattleUnit& angel = knight(kAngel, 5);
    ZNBattleUnit& a = knight(kAngel, 1);
    a._hpController->MaxHp = Number(9000);
    a._mpController->CurrentMp = Number(33);
    fallen(a);
    CharacterModel* figure = a.unit_character_model->currentCharacterModel();
    ASSERT_NE(figure, nullptr);
    // Puts the figure into its death animation, so that the idle animation expected later must
    // come from the revival.
    figure->changeModelAnim(ZNConstants::AnimName_DIE, false);
    ZNBattleUnit& b = knight(kAngel, 1);
    b._hpController->MaxHp = Number(9000);
    b._hpController->CurrentHp = Number(1000);
    field({&angel, &a, &b}, {});
    act(angel);
    angel._mpController->CurrentMp = Number(1000);
    KVRevive* revive = skillOf<KVRevive>(angel);
    EXPECT_TRUE(revive->isSkillMeetConditionToAutoRelease());
    // Read after the condition check on purpose: the check is what leaves the fallen knight here
    // as the target.
    EXPECT_EQ(revive->_autoBattleTarget.get(), &a);
    revive->StartSkill(&angel, &a);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
    EXPECT_FALSE(a.isDead);
    EXPECT_EQ(hp(a), Number(4500)) << "buff(Angel, 3) 50 of 9,000";
    EXPECT_EQ(a._mpController->CurrentMp, Number(33)) << "MP as it was";
    EXPECT_FALSE(figure->_isDead) << "the figure stands again";
    EXPECT_EQ(figure->_armatureComp->lastAnimationName(), ZNConstants::AnimName_IDLE);

    // The same 50 % of 9,000 is healed, but on top of the 1,000 b still has: 1,000 + 4,500 =
    // 5,500.
    revive->StartSkill(&angel, &b);
    runToEnd();
    EXPECT_EQ(hp(b), Number(5500)) << "a living knight is only healed";
    size_t listed = 0;
    // Adds one for each entry that is a or b. If the revival did not put a back the sum would be
    // 1, and if healing listed the living b a second time it would be 3.
    for (auto& r : manager->remainingHeroUnits) listed += r.get() == &a || r.get() == &b;
    EXPECT_EQ(listed, 2u) << "each once in the remaining knights";

    fallen(b);
    b._mpController->MpMaxValue = Number(100);
    b._mpController->CurrentMp = Number::Zero;
    // The potion replaces both rules of the plain skill: HP is its own 100 rather than half of the
    // maximum, and MP becomes 20 rather than staying at 0.
    revive->PotionStartSkill(&angel, &b, Number(100), Number(20));
    runToEnd();
    EXPECT_EQ(hp(b), Number(100));
    EXPECT_EQ(b._mpController->CurrentMp, Number(20)) << "the potion's MP";
    EXPECT_FALSE(b.isDead);
}

TEST_F(ElfAngel, AutomaticChoice) {
    struct Case {
        int career, star;
        std::vector<int> othersHp; // percent; 0 is a fallen knight
        bool defending; // the elf itself is in a defence state
        int mp;
        std::string expected;
    };
    // Neighbouring rows mostly differ in one value. For the elf, 40 % HP still calls for a cure
    // and 41 % does not, and at one star even 40 % ends in a plain attack. A fallen ally brings
    // Revive at five stars but not at three.
    const Case cases[] = {
        {kElf, 3, {100}, false, 1000, "Protect"},      {kElf, 3, {40}, true, 1000, "Cure"},
        {kElf, 3, {41}, true, 1000, "Attack"},         {kElf, 1, {40}, true, 1000, "Attack"},
        {kElf, 5, {40}, true, 1000, "Cure"},           {kAngel, 5, {100}, false, 1000, "HeavenSword"},
        {kAngel, 5, {0}, false, 1000, "Revive"},       {kAngel, 3, {0}, false, 1000, "Attack"},
        {kAngel, 3, {100}, false, 0, "Attack"},
    };
    for (const Case& c : cases) {
        ZNBattleUnit& k = knight(c.career, c.star);
        std::vector<ZNBattleUnit*> others;
        for (int pct : c.othersHp) {
            ZNBattleUnit& o = knight(c.career, 1);
            o._hpController->MaxHp = Number(1000);
            o._hpController->CurrentHp = Number(10 * pct);
            if (pct == 0) fallen(o);
            others.push_back(&o);
        }
        field({}, {});
        manager->allHeroUnits.emplace_back(&k);
        manager->remainingHeroUnits.emplace_back(&k);
        for (ZNBattleUnit* o : others) {
            manager->allHeroUnits.emplace_back(o);
            // A fallen knight is in the full list but not among the remaining ones, which is the
            // situation the Revive row needs.
            if (!o->isDead) manager->remainingHeroUnits.emplace_back(o);
        }
        if (c.defending) k._currentDefenseState = ZNConstants::DefenseType::Defense;
        k._mpController->CurrentMp = Number(c.mp);
        EXPECT_EQ(chosen(k)->gameObject().name(), c.expected) << "career " << c.career << " star " << c.star;
    }
}

TEST_F(ElfAngel, AnAngelShortOfTheSwordsManaTakesImmortality) {
    ZNBattleUnit& k = knight(kAngel, 3);
    field({&k}, {});
    const int sword = skillOf<KVHeavenSword>(k)->ConsumeMpPerTime;
    // Guards the setup: with whole-number costs, anything cheaper than the sword can still be paid
    // with one point less than the sword's price. Without this, the choice below could fail for
    // lack of mana alone.
    ASSERT_LT(skillOf<KVImmortality>(k)->ConsumeMpPerTime, sword);
    k._mpController->CurrentMp = Number(sword - 1);
    EXPECT_EQ(chosen(k)->gameObject().name(), "Immortality");
}
