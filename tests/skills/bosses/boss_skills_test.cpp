/*
 * Runs the boss's strike, rage, heal and shield, its automatic choice, and the reward a marked
 * enemy leaves when it dies. A skill test builds its units, puts them on the field, gives one the
 * turn with act, then starts the skill and lets the engine run to its end, where elapsed time, HP
 * and mana are compared with fixed sums. Where chance matters the generator is seeded right before
 * the step that draws, so an extra draw in between would change the outcome.
 */
#include "battle/skill_world.h"
#include "chance_draws.h"

#include "battle/effects/DungeonDeathEffect.h"
#include "battle/turns/ZNAttack.h"
#include "skills/bosses/KVBossAOE.h"
#include "skills/bosses/KVBossHeal.h"
#include "skills/bosses/KVBossShield.h"
#include "skills/bosses/KVDungeonAddHp.h"
#include "skills/careers/KVRage.h"

#include <string>

class BossSkills : public SkillWorld {
  protected:
    // The first boss, 10101, with its template's panel, on a boss level.
    ZNBattleUnit& boss() {
        gm().currentLevel = 10;
        platform::Object* o = engine->resources().instantiate(BattleUnitTemplates::kBoss);
        ZNBattleUnit& u = *o->getComponent<ZNBattleUnit>();
        u._battleManager = manager;
        u.initEnemyController(10101);
        settle(); // the controllers read the stats once the unit has entered
        // These values go in after the controllers have read the template's stats, so that reading
        // cannot replace them. Zero critical and dodge keep chance out of the damage sums, and a
        // strength of 1,000 turns a factor of 0.8 into 800.
        u._enemyController->STR = Number(1000);
        u._enemyController->CRI = 0;
        u._enemyController->DODGE = 0;
        u._hpController->MaxHp = u._hpController->CurrentHp = Number(100000);
        u._mpController->MpMaxValue = u._mpController->CurrentMp = Number(100);
        return u;
    }
    ZNBattleUnit& sturdy(int career = 0) {
        // 10,000 HP outlasts the hardest blow in these tests, rage's 2,000, so the HP lost is the
        // whole damage and is never cut short by a death.
        ZNBattleUnit& k = knight(career, 1);
        k._hpController->MaxHp = k._hpController->CurrentHp = Number(10000);
        return k;
    }
};

TEST_F(BossSkills, ABossCarriesRageFirstThenItsThreeSkills) {
    ZNBattleUnit& b = boss();
    std::vector<std::string> names;
    for (auto& s : b._apController->skillGroups) names.push_back(s->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Rage", "BossAOE", "BossHeal", "BossShield"}));
    for (auto& s : b._apController->skillGroups) EXPECT_EQ(s->TargetTag, "HERO") << s->gameObject().name();
    EXPECT_EQ(b._apController->_defalutSkill.get(), skillOf<KVRage>(b));
}

TEST_F(BossSkills, TheStrikeWalksEveryListedKnightAndSparesTheFallen) {
    ZNBattleUnit& b = boss();
    ZNBattleUnit& plain = sturdy();
    ZNBattleUnit& taunting = sturdy();
    taunting._currentTauntState = ZNConstants::TauntType::Taunt;
    ZNBattleUnit& guarded = sturdy();
    guarded._currentDefenseState = ZNConstants::DefenseType::Defense;
    guarded._heroController->DEF = 40;
    ZNBattleUnit& last = sturdy();
    ZNBattleUnit& gone1 = sturdy();
    ZNBattleUnit& gone2 = sturdy();
    fallen(gone1);
    fallen(gone2);
    field({&plain, &gone1, &taunting, &guarded, &gone2, &last}, {&b});
    act(b);
    // The same seed goes to a fresh generator after the strike. If both then give the same next
    // value, nothing was drawn during the whole skill.
    const uint32_t seed = 77;
    engine->random().InitState(seed);
    skillOf<KVBossAOE>(b)->StartSkill(&b, &plain);
    // cast, lightning, six knights of 0.1 s (two fallen), hold; the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 6 * 0.1 + 0.4 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(plain), Number(800)) << "STR 1,000 × 0.8";
    EXPECT_EQ(lost(last), Number(800));
    EXPECT_EQ(lost(taunting), Number(480)) << "× buff(Soldier, 1) 60";
    EXPECT_EQ(lost(guarded), Number(480)) << "× (100 − 40)";
    EXPECT_EQ(hp(gone1), Number::Zero);
    EXPECT_EQ(b._mpController->CurrentMp, Number(100)) << "no mana";
    platform::Random untouched(seed);
    EXPECT_EQ(engine->random().value(), untouched.value()) << "a boss that is not blind makes no draw";
}

TEST_F(BossSkills, ABlindBossMayMissEveryKnight) {
    for (bool missed : {true, false}) {
        ZNBattleUnit& b = boss();
        b._currentBlindState = ZNConstants::BlindType::Blind;
        b.blindDegree = 40;
        ZNBattleUnit& k1 = sturdy();
        ZNBattleUnit& k2 = sturdy();
        field({&k1, &k2}, {&b});
        act(b);
        // One roll is fixed although two knights stand on the field. With a blindness of 40, a
        // roll below 0.4 makes both lose 0 and any other makes both lose 800, so the strike misses
        // or lands as a whole.
        engine->random().InitState(seedForRolls({{0.4f, missed}}));
        skillOf<KVBossAOE>(b)->StartSkill(&b, &k1);
        runToEnd();
        for (ZNBattleUnit* k : {&k1, &k2}) EXPECT_EQ(lost(*k), Number(missed ? 0 : 800)) << "missed " << missed;
        EXPECT_EQ(b._currentBlindState, ZNConstants::BlindType::Blind) << "the blindness stays";
    }
}

TEST_F(BossSkills, RagePaysAndStrikesTwiceTheStrengthHealAndShieldAreFree) {
    ZNBattleUnit& b = boss();
    // Half of the 100,000 HP is taken away so that the heal has room to show: 50,000 + 2 × 1,000 =
    // 52,000.
    b._hpController->CurrentHp = Number(50000);
    ZNBattleUnit& k = sturdy();
    field({&k}, {&b});
    act(b);
    skillOf<KVRage>(b)->StartSkill(&b, &k);
    // approach, swing, after-hit, hold, retreat; the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.2 + 0.18 + 0.2 + 0.4 + 0.2 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(k), Number(2000));
    EXPECT_EQ(b._mpController->CurrentMp, Number(100 - skillOf<KVRage>(b)->ConsumeMpPerTime));
    // Without this check a cost of zero would let the mana comparison above pass even if rage paid
    // nothing.
    EXPECT_GT(skillOf<KVRage>(b)->ConsumeMpPerTime, 0);

    // Read after rage has paid, so an equal value at the end shows that neither the heal nor the
    // shield took mana.
    const Number mp = b._mpController->CurrentMp;
    skillOf<KVBossHeal>(b)->StartSkill(&b, &k);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
    EXPECT_EQ(hp(b), Number(52000)) << "STR × 2 on the boss itself";
    skillOf<KVBossShield>(b)->StartSkill(&b, &k);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack);
    EXPECT_EQ(b.getUnitDEF(), 50);
    EXPECT_EQ(b._currentDefenseState, ZNConstants::DefenseType::Defense);
    EXPECT_EQ(b.defenseStateLastTimes, 3);
    EXPECT_EQ(b._mpController->CurrentMp, mp);
}

TEST_F(BossSkills, AutomaticChoiceDrawsInPanelOrder) {
    struct Case {
        std::vector<int> enemyHpPercents; // the other enemies
        std::vector<std::pair<float, bool>> rolls;
        std::string expected;
    };
    // The strike draws first, against 0.5. The heal then draws against 0.2 once for each enemy
    // below 40 % HP, and each draw replaces the one before: false then true gives the heal, true
    // then false does not. The shield draws against 0.2 last, and rage is what remains when all
    // fail. In the fifth case the rolls are therefore strike, heal, heal, shield. An enemy at
    // exactly 40 % gives the heal no draw.
    const Case cases[] = {
        {{}, {{0.5f, true}}, "BossAOE"},
        {{}, {{0.5f, false}, {0.2f, true}}, "BossShield"}, // nobody below 40 %: the heal makes no draw
        {{}, {{0.5f, false}, {0.2f, false}}, "Rage"},
        {{39, 39}, {{0.5f, false}, {0.2f, false}, {0.2f, true}}, "BossHeal"}, // the last draw decides
        {{39, 39}, {{0.5f, false}, {0.2f, true}, {0.2f, false}, {0.2f, false}}, "Rage"},
        {{40}, {{0.5f, false}, {0.2f, true}}, "BossShield"},
    };
    for (const Case& c : cases) {
        ZNBattleUnit& b = boss();
        std::vector<ZNBattleUnit*> enemies{&b};
        for (int pct : c.enemyHpPercents) {
            ZNBattleUnit& e = enemy(1000);
            e._hpController->CurrentHp = Number(10 * pct);
            enemies.push_back(&e);
        }
        field({&sturdy()}, {});
        for (ZNBattleUnit* e : enemies) {
            manager->allEnermyUnits.emplace_back(e);
            manager->remainingEnermyUnits.emplace_back(e);
        }
        // Tries seeds from 1 upwards until the first draws of one fall on the wanted side of their
        // chances, in order. The search has no upper limit, so a case must list outcomes that can
        // happen: a chance of 0 with success would loop forever.
        engine->random().InitState([&] {
            for (uint32_t seed = 1;; ++seed) {
                platform::Random probe(seed);
                bool fits = true;
                for (const auto& [p, success] : c.rolls) fits = fits && ((probe.value() < p) == success);
                if (fits) return seed;
            }
        }());
        EXPECT_EQ(chosen(b)->gameObject().name(), c.expected) << c.rolls.size() << " rolls";
    }
}

TEST_F(BossSkills, ADyingSpecialEnemyWithBothMarksHealsAndRefreshesEveryRemainingKnight) {
    ZNBattleUnit& a = sturdy();
    a._hpController->CurrentHp = Number(1000);
    a._mpController->MpMaxValue = Number(1000);
    a._mpController->CurrentMp = Number(0);
    ZNBattleUnit& gone = sturdy();
    fallen(gone);
    ZNBattleUnit& e = enemy();
    e.TamerDungeon_addHpstate = true;
    e.TamerDungeon_addMpstate = true;
    field({&a, &gone}, {&e});
    DungeonDeathEffect::play(e);
    // The gain is added to what the knight has left: 1,000 + 3,500 = 4,500.
    EXPECT_EQ(hp(a), Number(4500)) << "35 % of 10,000";
    EXPECT_EQ(a._mpController->CurrentMp, Number(150)) << "15 % of 1,000";
    EXPECT_EQ(hp(gone), Number::Zero);
    KVDungeonAddHp* reward = e.gameObject().getComponent<KVDungeonAddHp>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isProcessing);
    // One component carries the reward for both marks. Its type reads AddMp here, although the HP
    // was restored as well.
    EXPECT_EQ(reward->type, ZNConstants::SpecialEnemyType::AddMp);
    engine->advance(0.31, kStepFrame);
    EXPECT_FALSE(reward->isProcessing);

    ZNBattleUnit& plain = enemy();
    DungeonDeathEffect::play(plain);
    EXPECT_EQ(plain.gameObject().getComponent<KVDungeonAddHp>(), nullptr) << "no mark, no reward";
}
