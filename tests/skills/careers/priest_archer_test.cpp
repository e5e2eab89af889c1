/*
 * Checks the priest's heals, cleansing and strike, the archer's single and group shots, and the
 * automatic choice with the target it stores. The skill tests give the units round values, start a
 * skill, run the engine to its end and compare HP and elapsed time with figures worked out by
 * hand. Where a skill reaches several units, each is given its own HP or reduction, so that a
 * shared result would show. The purify test fixes the random draw itself instead of a seed.
 */
#include "battle/skill_world.h"

#include "skills/careers/KVAOEArrow.h"
#include "skills/careers/KVFireArrow.h"
#include "skills/careers/KVGroupHeal.h"
#include "skills/careers/KVHeal.h"
#include "skills/careers/KVPurify.h"
#include "skills/careers/KVShoot.h"

using PriestArcher = SkillWorld;

namespace {
constexpr int kPriest = 2, kArcher = 3;
} // namespace

TEST_F(PriestArcher, HealsAreCappedAndTheGroupHealReachesEveryRemainingKnight) {
    ZNBattleUnit& priest = knight(kPriest, 5);
    flat(priest, 0, 1000);
    ZNBattleUnit& a = knight(kPriest, 1);
    ZNBattleUnit& b = knight(kPriest, 1);
    for (ZNBattleUnit* u : {&a, &b}) {
        u->_hpController->MaxHp = Number(5000);
        u->_hpController->CurrentHp = Number(1000);
    }
    field({&priest, &a, &b}, {});
    act(priest);
    priest._mpController->CurrentMp = Number(1000);

    // buff(Priest, 1) 100: 1,000 × (100 ÷ 100 × 100) ÷ 100 = 1,000.
    skillOf<KVHeal>(priest)->StartSkill(&priest, &a);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
    EXPECT_EQ(hp(a), Number(2000));
    // Only 100 below the maximum, so the potion's 300 would reach 5,200 without the cap.
    a._hpController->CurrentHp = Number(4900);
    skillOf<KVHeal>(priest)->PotionStartSkill(&priest, &a, Number(300));
    runToEnd();
    EXPECT_EQ(hp(a), Number(5000)) << "never above the maximum";

    // buff(Priest, 3) 80: 1,000 × 100 ÷ 100 × 80 ÷ 100 = 800 each.
    skillOf<KVGroupHeal>(priest)->StartSkill(&priest, nullptr);
    runToEnd();
    // Already full, so the 800 adds nothing here, while b goes from 1,000 to 1,800 in the same
    // cast.
    EXPECT_EQ(hp(a), Number(5000));
    EXPECT_EQ(hp(b), Number(1800));
}

TEST_F(PriestArcher, PurifyCleansWhenLevelTimesTwentyReachesTheDraw) {
    struct Case {
        int star, draw;
        bool cleansed;
    };
    // The star count is the level in the test's name. The rows sit on both sides of the limit: 3 ×
    // 20 = 60 covers a draw of 60 but not 61, 4 × 20 = 80 covers 80 but not 81, and 5 × 20 = 100
    // covers even 99.
    const Case cases[] = {{3, 60, true}, {3, 61, false}, {4, 80, true}, {4, 81, false}, {5, 99, true}};
    for (const Case& c : cases) {
        ZNBattleUnit& priest = knight(kPriest, c.star);
        flat(priest, 0, 1000);
        ZNBattleUnit& patient = knight(kPriest, 1);
        patient._currentHealthState = ZNConstants::HealthType::Poisoning;
        patient.healthStateLastTimes = 2;
        // Poison and sleep are both set, because one successful draw has to clear the two
        // together.
        patient._currentSleepState = ZNConstants::SleepType::Sleep;
        patient.sleepStateLastTimes = 2;
        ZNBattleUnit& e = enemy();
        field({&priest, &patient}, {&e});
        act(priest);
        priest._mpController->CurrentMp = Number(1000);
        skillOf<KVPurify>(priest)->StartSkill(&priest, &patient);
        // Placed after StartSkill, so that nothing drawn at the start of the cast can use up the
        // fixed value.
        nextDraw(c.draw); // the draw falls after cast and effect
        EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
        EXPECT_EQ(patient.healthStateLastTimes == 0 && patient.sleepStateLastTimes == 0, c.cleansed)
            << "star " << c.star << " draw " << c.draw;
        // The patient is the skill's target, yet the enemy is hit as well: 1,000 × 80 ÷ 100 = 800,
        // whatever the draw said.
        EXPECT_EQ(lost(e), Number(800)) << "the strike lands either way: buff(Priest, 2) 80";
    }
}

TEST_F(PriestArcher, ArrowRainHandsEachEnemyTheVolleyLessItsOwnReduction) {
    ZNBattleUnit& k = knight(kArcher, 1);
    ZNBattleUnit& e0 = enemy();
    ZNBattleUnit& e50 = enemy();
    ZNBattleUnit& e100 = enemy();
    // Three different reductions in one volley: 500 arrives as 500, 250 and 0. Using one enemy's
    // reduction for the whole group would make the losses equal.
    e50.physReduce = 50;
    e100.physReduce = 100;
    field({&k}, {&e0, &e50, &e100});
    act(k);
    k._mpController->CurrentMp = Number(1000);
    skillOf<KVAOEArrow>(k)->StartSkill(&k, nullptr);
    // cast, effect (0.8 s in its template), no hold; the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.5 + 0.8 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(e0), Number(500)) << "buff(Archer, 1) 50";
    EXPECT_EQ(lost(e50), Number(250));
    EXPECT_EQ(lost(e100), Number::Zero);
}

TEST_F(PriestArcher, ShootAndFireArrowValues) {
    ZNBattleUnit& k = knight(kArcher, 5);
    // Makes the critical roll certain, and the 100 in the next line doubles the damage, so both
    // skills have one fixed result without a seed.
    k._heroController->CRI = 100;
    k._heroController->CRIDmg = 100;
    ZNBattleUnit& e = enemy();
    ZNBattleUnit& f = enemy();
    field({&k}, {&e, &f});
    act(k);
    k._mpController->CurrentMp = Number(1000);
    // 1,000 × 200 ÷ 100, then doubled by the critical hit.
    skillOf<KVShoot>(k)->StartSkill(&k, &e);
    EXPECT_NEAR(runToEnd(), 0.5 + 0.4 + 0.4 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(e), Number(4000));
    // 1,000 doubled, then × buff(Archer, 3) 100 ÷ 100; one roll for the whole volley.
    const Number before = lost(e);
    skillOf<KVFireArrow>(k)->StartSkill(&k, nullptr);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1 + 0.1, kSlack);
    // This enemy still carries the 4,000 from the shot, so only the difference is the volley's.
    // The other one was not shot before and can be read directly.
    EXPECT_EQ(lost(e) - before, Number(2000));
    EXPECT_EQ(lost(f), Number(2000));
}

TEST_F(PriestArcher, AutomaticChoiceAndItsTarget) {
    struct Case {
        int career, star, enemies;
        std::vector<int> hpPercents; // the other knights, in list order
        std::string expected;
        int target; // index into the other knights, -1: none stored
    };
    // At 60 % HP a knight counts as in need of healing, at 61 % no longer. The four-star row
    // stores index 1, the first knight at or below the limit and not the weaker one after it; the
    // five-star row stores index 2, the knight at 50 %. For the archer, a second enemy switches
    // from the single shot to a group skill.
    const Case cases[] = {
        {kPriest, 4, 1, {100, 60, 50}, "Heal", 1}, {kPriest, 5, 1, {100, 60, 50}, "GroupHeal", 2},
        {kPriest, 4, 1, {100, 61}, "Purify", -1},  {kPriest, 1, 1, {100, 61}, "Attack", -1},
        {kArcher, 4, 2, {100}, "AOEArrow", -1},    {kArcher, 4, 1, {100}, "Shoot", -1},
        {kArcher, 1, 1, {100}, "Attack", -1},      {kArcher, 5, 2, {100}, "FireArrow", -1},
        {kArcher, 5, 1, {100}, "Shoot", -1},
    };
    for (const Case& c : cases) {
        ZNBattleUnit& k = knight(c.career, c.star);
        k._mpController->CurrentMp = Number(1000);
        std::vector<ZNBattleUnit*> others;
        for (int pct : c.hpPercents) {
            ZNBattleUnit& o = knight(kArcher, 1);
            // With a maximum of 1,000, ten times the percentage is the exact HP, so 60 and 61 fall
            // cleanly on either side of the limit.
            o._hpController->MaxHp = Number(1000);
            o._hpController->CurrentHp = Number(10 * pct);
            others.push_back(&o);
        }
        field({}, {});
        manager->allHeroUnits.emplace_back(&k);
        manager->remainingHeroUnits.emplace_back(&k);
        for (ZNBattleUnit* o : others) {
            manager->allHeroUnits.emplace_back(o);
            manager->remainingHeroUnits.emplace_back(o);
        }
        for (int i = 0; i < c.enemies; ++i) {
            ZNBattleUnit& e = enemy();
            manager->allEnermyUnits.emplace_back(&e);
            manager->remainingEnermyUnits.emplace_back(&e);
        }
        ZNBasicSkillController* s = chosen(k);
        EXPECT_EQ(s->gameObject().name(), c.expected) << "career " << c.career << " star " << c.star;
        // Also keeps the -1 of the other rows from being turned into a huge index by the cast to
        // size_t.
        if (c.target >= 0) {
            EXPECT_EQ(s->_autoBattleTarget.get(), others[size_t(c.target)]) << c.expected;
        }
    }
}
