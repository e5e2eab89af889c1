/*
 * Takes potions through two stages: an effect text is parsed into a name and two parameters,
 * scaled by a percentage bonus, and the manager then runs the effect of that name on a target. The
 * parsing tests need no battle. The PotionRun tests field units, call act on a knight, start the
 * potion and run it to its end before they read the units. They parse with a bonus of 0, so the
 * effects receive the numbers just as the texts give them.
 */
#include "battle/skill_world.h"

#include "skills/careers/KVAddDef.h"
#include "skills/careers/KVAddHpMp.h"
#include "skills/potions/KVPotionFunctions.h"

#include <optional>
#include <string>

using PotionEffects = SkillWorld;

TEST(PotionEffectText, ScalesByTheBonusWithItsExceptions) {
    struct Case {
        const char* special;
        const char* name;
        int p1, p2;
    };
    // The bonus is 50 %, so 400 becomes 600. Percentages, defence, blindness and a revive of 9999
    // stay as written. The second number does not grow either: poison:100,2 gives 150 and 2. The
    // joined HP and MP text is one effect with both amounts scaled, 100 to 150 and 50 to 75.
    const Case cases[] = {
        {"addHP:400", "addHP", 600, 0},
        {"addHPPercentage:20", "addHPPercentage", 20, 0},
        {"poison:100,2", "poison", 150, 2},
        {"addDef:30,3", "addDef", 30, 3},
        {"blind:50,3", "blind", 50, 3},
        {"revive:9999,9999", "revive", 9999, 9999},
        {"revive:400,100", "revive", 600, 100},
        {"addHP:100|addMP:50", "addHpAndMp", 150, 75},
        {"damageSelf:500,3000", "damageSelf", 750, 3000},
        {"damage:1000", "damage", 1500, 0},
    };
    for (const Case& c : cases) {
        const std::optional<KVPotionEffect> e = KVPotionFunctions::parse(c.special, 50);
        // The lines below dereference e, so a failed parse has to end the test here; the cases
        // after it do not run.
        ASSERT_TRUE(e.has_value()) << c.special;
        EXPECT_EQ(e->name, c.name) << c.special;
        EXPECT_EQ(e->param1, Number(c.p1)) << c.special;
        EXPECT_EQ(e->param2, Number(c.p2)) << c.special;
    }
}

// One bad part spoils the whole text: in the last case addHP:10 alone would parse, but the addMP
// beside it has no number.
TEST(PotionEffectText, AnUnreadableTextGivesNothing) {
    for (const char* special : {"addHP:1|addMP:2|addHP:3", "fly:10", "addHP", "addHP:", "addHP:4x0", ":5", "",
                                "addHP:10|addMP"})
        EXPECT_FALSE(KVPotionFunctions::parse(special, 50).has_value()) << '"' << special << '"';
}

class PotionRun : public SkillWorld {
  protected:
    PotionRun() { functions = &KVPotionFunctions::attach(*manager); }
    // Sets the target and both parameters before the start, since startUsePotion gets only the
    // name. It does not wait for the effect: call runToEnd() before reading results. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void use(const std::string& special, ZNBattleUnit* target) {
        const auto e = KVPotionFunctions::parse(special, 0);
        ASSERT_TRUE(e.has_value()) << special;
        manager->potionTargetUnit = target;
        manager->param1 = e->param1;
        manager->param2 = e->param2;
        manager->startUsePotion(e->name);
    }
    KVPotionFunctions* functions = nullptr;
};

// DEF starts at 25 and originalDEF at 20, so the two cannot be confused: the potion gives 25 + 30
// = 55, and its end gives 20, not 25.
TEST_F(PotionRun, DefenceAddsToPresentDefAndEndsAtTheOriginal) {
    ZNBattleUnit& k = knight(1, 1);
    k._heroController->DEF = 25;
    k.originalDEF = 20;
    field({&k}, {&enemy()});
    act(k);
    use("addDef:30,3", &k);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack) << "no hold";
    EXPECT_EQ(k.getUnitDEF(), 55);
    EXPECT_EQ(k.defenseStateLastTimes, 3);
    // Cuts the three remaining turns to one, so a single checkDefenseState() ends the effect.
    k.defenseStateLastTimes = 1;
    k.checkDefenseState();
    EXPECT_EQ(k.getUnitDEF(), 20);
    EXPECT_NE(functions->gameObject().getComponent<KVAddDef>(), nullptr) << "added once, kept for later potions";
}

TEST_F(PotionRun, DamageIsDoubledOnceByTheItemAbilityAndPassesReduction) {
    ZNBattleUnit& k = knight(1, 1);
    ZNBattleUnit& e = enemy();
    // The loss checked below is the full 2,000, so this reduction must not touch potion damage.
    e.physReduce = 100;
    field({&k}, {&e});
    act(k);
    // A rate of 1 turns 1,000 into 2,000. It must be back at 0 after the potion, or the second one
    // would be doubled too.
    manager->abilityItemRate = 1;
    use("damage:1000", &e);
    runToEnd();
    EXPECT_EQ(lost(e), Number(2000));
    EXPECT_EQ(manager->abilityItemRate, 0);
    use("damage:1000", &e);
    runToEnd();
    // lost() counts from the start of the fight: 2,000 from the first potion and 1,000 from the
    // second.
    EXPECT_EQ(lost(e), Number(3000)) << "the next one deals 1,000 again";
}

TEST_F(PotionRun, HealAndManaPotionsAndTheFallenOnlyForRevive) {
    ZNBattleUnit& k = knight(1, 1);
    k._hpController->MaxHp = Number(5000);
    k._hpController->CurrentHp = Number(1000);
    k._mpController->MpMaxValue = Number(1000);
    k._mpController->CurrentMp = Number(0);
    ZNBattleUnit& gone = knight(1, 1);
    gone._hpController->MaxHp = Number(3000);
    gone._mpController->MpMaxValue = Number(100);
    fallen(gone);
    field({&k, &gone}, {&enemy()});
    act(k);
    use("addMP:500", &k);
    runToEnd();
    EXPECT_EQ(k._mpController->CurrentMp, Number(500));
    EXPECT_EQ(hp(k), Number(1000)) << "mana only";
    // The share is of max HP, not of current HP: 1,000 + 20 % of 5,000 = 2,000.
    use("addHPPercentage:20", &k);
    runToEnd();
    EXPECT_EQ(hp(k), Number(2000)) << "20 % of 5,000";
    use("revive:9999,9999", &gone);
    runToEnd();
    EXPECT_FALSE(gone.isDead);
    EXPECT_EQ(hp(gone), Number(3000)) << "capped at max HP";
    EXPECT_EQ(gone._mpController->CurrentMp, Number(100));
    // Nobody has to be fallen for this potion: 2,000 + 400 = 2,400.
    use("revive:400,100", &k);
    runToEnd();
    EXPECT_EQ(hp(k), Number(2400)) << "a living knight is healed instead";
}

TEST_F(PotionRun, KillSelfPoisonsAllButTheImmune) {
    ZNBattleUnit& k = knight(1, 1);
    k._hpController->MaxHp = Number(5000);
    // Exactly the amount the potion takes, so the knight ends at zero and dies.
    k._hpController->CurrentHp = Number(5000);
    ZNBattleUnit& e = enemy();
    ZNBattleUnit& immune = enemy();
    immune.immuneNegtiveEffect = true;
    ZNBattleUnit& gone = enemy();
    fallen(gone);
    field({&k}, {&e, &immune, &gone});
    act(k);
    // No target is chosen: the user and the whole enemy side are affected. The two numbers come
    // back as the poison's damage per turn and its turns.
    use("killSelfPoisonAll:5000,3", nullptr);
    runToEnd();
    EXPECT_TRUE(k.isDead) << "5,000 taken, the cap";
    EXPECT_EQ(e._currentHealthState, ZNConstants::HealthType::Poisoning);
    EXPECT_EQ(e.poisonDamagePerTurn, Number(5000));
    EXPECT_EQ(e.healthStateLastTimes, 3);
    EXPECT_EQ(immune._currentHealthState, ZNConstants::HealthType::Normal);
    EXPECT_EQ(lost(immune), Number::Zero);
    EXPECT_EQ(gone._currentHealthState, ZNConstants::HealthType::Poisoning) << "the fallen too";
}

TEST_F(PotionRun, AnUnknownNameRunsNothingAndGivesTheTurnBack) {
    ZNBattleUnit& k = knight(1, 1);
    field({&k}, {&enemy()});
    act(k);
    manager->potionTargetUnit = &k;
    // Goes straight to the manager because use() parses first, and the parser refuses this name.
    manager->startUsePotion("fly");
    EXPECT_TRUE(manager->isWaitingPlayerAction);
    // With no action to finish, runToEnd gives -1 instead of a duration.
    EXPECT_EQ(runToEnd(1.0), -1) << "no action ran";
}
