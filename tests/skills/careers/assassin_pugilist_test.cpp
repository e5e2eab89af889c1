/*
 * Checks the damage, timing, marks and automatic choices of the assassin and the pugilist. Knights
 * are made by career and star, enemies are fielded beside them, and the mana is raised after act
 * so that a skill can be paid for. Passive skills are started by hand once the case needs them,
 * because their marks depend on the enemies' present state. Sleep rolls are settled by seeding the
 * generator while the skill is still in its opening.
 */
#include "battle/skill_world.h"
#include "chance_draws.h"

#include "battle/turns/ZNAttack.h"
#include "skills/careers/FistOfAnger.h"
#include "skills/careers/FistOfJustice.h"
#include "skills/careers/KVBackWay.h"
#include "skills/careers/KVDarkManster.h"
#include "skills/careers/KVFocus.h"
#include "skills/careers/KVWeakness.h"

#include <string>

using AssassinPugilist = SkillWorld;

namespace {
constexpr int kAssassin = 9, kPugilist = 10;

// A mark that was never created counts as hidden, so callers need no null check of their own.
bool shown(const platform::Ref<platform::Object>& mark) {
    return mark && mark->activeSelf();
}
} // namespace

TEST_F(AssassinPugilist, DarkBlowPassesReductionAndNamesTheAttackerForTheFirstUnitOnly) {
    ZNBattleUnit& k = knight(kAssassin, 5);
    flat(k, 2000, 0);
    // Weakness is running so that its absence can be seen: the weak enemy stands at 20,000 of
    // 100,000 HP and would lose 8,000 to a hit that names the assassin. It loses 4,000, as only
    // the first unit in the list, here the fallen one, gets a named hit.
    skillOf<KVWeakness>(k)->StartPassiveSkill();
    ZNBattleUnit& first = enemy();
    fallen(first);
    ZNBattleUnit& weak = enemy(100000);
    weak._hpController->CurrentHp = Number(20000); // below 30 %: Weakness would double a named hit
    ZNBattleUnit& reduced = enemy();
    reduced.physReduce = 50;
    field({&k}, {&first, &weak, &reduced});
    act(k);
    k._mpController->CurrentMp = Number(1000);
    manager->abilityVampireRate = 30;
    // The higher limit leaves room for the drained HP. The two living enemies lose 8,000 together,
    // which is divided by three because the fallen one is counted too: about 2,667 × 30 % = 800,
    // so the knight ends near 1,800.
    k._hpController->MaxHp = Number(100000);
    k._hpController->CurrentHp = Number(1000);
    skillOf<KVDarkManster>(k)->StartSkill(&k, &weak);
    // the opening, three units of 0.1 s (the fallen one too), the hold; the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 1.1 + 3 * 0.1 + 0.4 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(Number(20000) - hp(weak), Number(4000)) << "STR 2,000 × buff(Assassin, 3) 200; no attacker, no Weakness";
    EXPECT_EQ(lost(reduced), Number(4000)) << "reduction 50 is not applied";
    EXPECT_FALSE(shown(reduced.physShiled50));
    // Only the walk's share: 8,000 over three listed units × 30 %.
    EXPECT_EQ(hp(k), Number(1000) + Number(8000) / 3.0f * 0.3f);
}

TEST_F(AssassinPugilist, WeaknessMarksBelowThirtyPercentAndDoublesTheAssassinsNamedHits) {
    ZNBattleUnit& k = knight(kAssassin, 1);
    flat(k, 1000, 0);
    struct Case {
        int hpPercent;
        bool marked;
        int taken;
    };
    // The limit is strict: 29,000 of 100,000 HP is marked and takes 2 × 1,000, while exactly
    // 30,000 is not marked and takes 1,000.
    const Case cases[] = {{29, true, 2000}, {30, false, 1000}};
    for (const Case& c : cases) {
        ZNBattleUnit& e = enemy(100000);
        e._hpController->CurrentHp = Number(1000 * c.hpPercent);
        field({&k}, {&e});
        act(k);
        // The same knight serves both cases, so its list of passives is emptied before Weakness is
        // started again.
        k.PassiveSkills.clear();
        skillOf<KVWeakness>(k)->StartPassiveSkill();
        EXPECT_EQ(shown(e.unit_assassinMake), c.marked) << c.hpPercent << " %";
        skillOf<ZNAttack>(k)->StartSkill(&k, &e);
        runToEnd();
        EXPECT_EQ(Number(1000 * c.hpPercent) - hp(e), Number(c.taken)) << c.hpPercent << " %";
        EXPECT_FALSE(shown(e.unit_assassinMake)) << "the full end hides the marks";
    }
}

TEST_F(AssassinPugilist, BloodShieldRaisesReflectionForThreeTurnsFromTheOwnValue) {
    ZNBattleUnit& k = knight(kAssassin, 3);
    k._hpController->MaxHp = k._hpController->CurrentHp = Number(100000);
    k.originalDmgRef = 10;
    ZNBattleUnit& e = enemy();
    field({&k}, {&e});
    act(k);
    k._mpController->CurrentMp = Number(1000);
    KVBackWay* shield = skillOf<KVBackWay>(k);
    EXPECT_TRUE(shield->isSkillMeetConditionToAutoRelease());
    // The second use starts while the first still lasts. Reflection is worked out from
    // originalDmgRef, so it is 10 + 300 = 310 again and not 610, and the turns are set back to 3
    // rather than added up to 6.
    for (int use = 0; use < 2; ++use) {
        shield->StartSkill(&k, nullptr);
        EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1 + 0.1, kSlack);
        EXPECT_EQ(k.getUnitDmgReflection(), 310) << "10 + buff(Assassin, 2) 300, use " << use;
        EXPECT_EQ(k.BloodShieldStateLastTimes, 3);
    }
    EXPECT_FALSE(shield->isSkillMeetConditionToAutoRelease());
    // The enemy's basic attack of 100 comes back × 310 %.
    act(e);
    skillOf<ZNAttack>(e)->StartSkill(&e, &k);
    runToEnd();
    EXPECT_EQ(lost(e), Number(310));
}

TEST_F(AssassinPugilist, FistOfAngerAddsASleepTurnToTheChosenTargetPerWinningRoll) {
    struct Case {
        int enemies;
        bool allWin;
        int sleepTurns;
    };
    for (const Case& c : {Case{5, true, 5}, Case{3, false, 0}}) {
        ZNBattleUnit& k = knight(kPugilist, 3);
        std::vector<ZNBattleUnit*> es;
        for (int i = 0; i < c.enemies; ++i) es.push_back(&enemy());
        // A full physical reduction would bring an ordinary blow down to nothing, so a loss of
        // 1,500 on this enemy shows that the skill passes it by.
        es.back()->physReduce = 100;
        field({&k}, {});
        for (ZNBattleUnit* e : es) {
            manager->allEnermyUnits.emplace_back(e);
            manager->remainingEnermyUnits.emplace_back(e);
        }
        act(k);
        k._mpController->CurrentMp = Number(1000);
        ZNBattleUnit& target = *es.front();
        skillOf<FistOfAnger>(k)->StartSkill(&k, &target);
        // Stops just short of the 1.1 s opening, so that the seed set next governs the first draw
        // of the blows. The 1.05 s is added back when the total time is checked.
        engine->advance(1.05, kStepFrame);
        // The first draw after the opening is the critical roll (CRI 0 never hits); every
        // later one is a sleep roll against buff(Pugilist, 2) 30.
        if (c.allWin)
            engine->random().InitState(
                seedForRolls({{2.0f, true}, {0.3f, true}, {0.3f, true}, {0.3f, true}, {0.3f, true}, {0.3f, true}}));
        else
            engine->random().InitState(seedForRolls({{2.0f, true}, {0.3f, false}, {0.3f, false}, {0.3f, false}}));
        EXPECT_NEAR(runToEnd() + 1.05, 1.1 + c.enemies * 0.1 + 0.4 + 0.1 + 0.1, kSlack);
        EXPECT_EQ(target.sleepStateLastTimes, c.sleepTurns) << c.enemies << " enemies";
        for (ZNBattleUnit* e : es) EXPECT_EQ(lost(*e), Number(1500)) << "1,000 × 1.5, reduction 100 not applied";
    }
}

TEST_F(AssassinPugilist, FistOfJusticeGainsAHundredPercentOnATargetHitMoreThanTwiceAndFocusMarksIt) {
    struct Case {
        int battleTimes;
        int dealt;
        bool marked;
    };
    // The chosen target alone sets the bonus for everyone struck. At three battleTimes the blow is
    // 1,000 × (200 + 100) % = 3,000, at two it stays at 2,000, and the other enemy takes the same
    // amount although its own count was not raised and it bears no mark.
    for (const Case& c : {Case{3, 3000, true}, Case{2, 2000, false}}) {
        ZNBattleUnit& k = knight(kPugilist, 5);
        ZNBattleUnit& target = enemy();
        target.battleTimes = c.battleTimes;
        ZNBattleUnit& other = enemy();
        field({&k}, {&target, &other});
        act(k);
        skillOf<KVFocus>(k)->StartPassiveSkill();
        EXPECT_EQ(shown(target.unit_focusMake), c.marked);
        EXPECT_FALSE(shown(other.unit_focusMake));
        k._mpController->CurrentMp = Number(1000);
        skillOf<FistOfJustice>(k)->StartSkill(&k, &target);
        EXPECT_NEAR(runToEnd(), 2 * 0.1 + 0.4 + 0.1 + 0.1, kSlack) << "no opening wait";
        EXPECT_EQ(lost(target), Number(c.dealt)) << "battleTimes " << c.battleTimes;
        EXPECT_EQ(lost(other), Number(c.dealt));
    }
}

TEST_F(AssassinPugilist, AutomaticChoice) {
    struct Case {
        int career, star, enemies;
        bool shieldLasts;
        int mp; // -1: plenty
        std::string expected;
    };
    // An assassin facing three enemies puts up the blood shield first and turns to the dark blow
    // while the shield lasts; against two enemies it only attacks. A pugilist likewise needs three
    // enemies for the fist of anger. With one star, both fall back to the basic attack.
    const Case cases[] = {
        {kAssassin, 5, 3, false, -1, "BackWay"},   {kAssassin, 5, 3, true, -1, "DarkMonster"},
        {kAssassin, 5, 2, true, -1, "Attack"},     {kAssassin, 1, 3, false, -1, "Attack"},
        {kPugilist, 5, 3, false, -1, "FistOfAnger"}, {kPugilist, 5, 2, false, -1, "Attack"},
        {kPugilist, 1, 3, false, -1, "Attack"},
    };
    for (const Case& c : cases) {
        ZNBattleUnit& k = knight(c.career, c.star);
        k._mpController->CurrentMp = Number(1000);
        if (c.shieldLasts) k.BloodShieldStateLastTimes = 1;
        field({&k}, {});
        for (int i = 0; i < c.enemies; ++i) {
            ZNBattleUnit& e = enemy();
            manager->allEnermyUnits.emplace_back(&e);
            manager->remainingEnermyUnits.emplace_back(&e);
        }
        EXPECT_EQ(chosen(k)->gameObject().name(), c.expected) << "career " << c.career << " star " << c.star;
    }
    // A pugilist short of the fist of anger's mana takes the fist of justice.
    ZNBattleUnit& k = knight(kPugilist, 5);
    field({&k}, {&enemy(), &enemy(), &enemy()});
    // One point below the cost is enough to rule the fist of anger out.
    k._mpController->CurrentMp = Number(skillOf<FistOfAnger>(k)->ConsumeMpPerTime - 1);
    EXPECT_EQ(chosen(k)->gameObject().name(), "FistOfJustice");
}
