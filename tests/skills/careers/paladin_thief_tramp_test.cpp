/*
 * Checks the paladin, thief and tramp skills: rage, defence, hiding, poison, sleep, strikes that
 * heal or cost HP, and the choice an automatic turn makes. The skill tests set up units, field
 * them, name the acting one, start a skill and run the engine to its end before reading the
 * results. Several run a table of cases with new units for each, so that one case leaves no HP or
 * state for the next. The hide and sleep tests stop the clock shortly before the roll and seed the
 * generator there. The potion entries are tried after the plain skill on the same units, which
 * shows that their own numbers take over.
 */
#include "battle/skill_world.h"
#include "chance_draws.h"

#include "platform/ui/text.h"
#include "skills/careers/KVBless.h"
#include "skills/careers/KVBullshit.h"
#include "skills/careers/KVDrunk.h"
#include "skills/careers/KVDuel.h"
#include "skills/careers/KVHide.h"
#include "skills/careers/KVPoison.h"
#include "skills/careers/KVPunish.h"
#include "skills/careers/KVShield.h"
#include "skills/careers/KVSneak.h"

#include <string>

using PaladinThiefTramp = SkillWorld;

namespace {
constexpr int kPaladin = 4, kThief = 5, kTramp = 6;
// Temple node of the first skill. The nodes of the following skills come directly after it, so + 2
// reaches the third one, the paladin's punish.
constexpr size_t kPaladinThiefTrampSkill1Node = size_t(ZNTempleType::Skill1);

// Tells whether the unit's status text contains the glyph, anywhere among others. The pointer is
// tested first, so a unit without a status text counts as unmarked and is not dereferenced.
bool marked(ZNBattleUnit& u, std::string_view glyph) {
    return u.actionUnitStatusText && u.actionUnitStatusText->text.find(glyph) != std::string::npos;
}
} // namespace

TEST_F(PaladinThiefTramp, BlessEnragesEveryRemainingKnightFromItsOwnValues) {
    ZNBattleUnit& p = knight(kPaladin, 1);
    ZNBattleUnit& a = knight(kPaladin, 1);
    ZNBattleUnit& gone = knight(kPaladin, 1);
    fallen(gone);
    for (ZNBattleUnit* u : {&p, &a, &gone}) {
        u->originalSTR = Number(1000);
        u->originalMgDamage = Number(500);
        // With 7,777 as the base the bless would give about 13,999, while the own 1,000 × 180 ÷
        // 100 gives the 1,800 expected below.
        u->setUnitSTR(Number(7777)); // an earlier rage: the bless starts from the own values
    }
    field({&p, &a, &gone}, {});
    act(p);
    p._mpController->CurrentMp = Number(1000);
    KVBless* bless = skillOf<KVBless>(p);
    // The raised STR does not count as a rage here, because only the value was set and not the
    // rage state.
    EXPECT_TRUE(bless->isSkillMeetConditionToAutoRelease());
    bless->StartSkill(&p, nullptr);
    // cast, effect, then the short end at once and the bar's wait.
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.1, kSlack);
    for (ZNBattleUnit* u : {&p, &a}) {
        EXPECT_EQ(u->getUnitSTR(), Number(1800)) << "buff(Paladin, 1) 180";
        // Magic damage follows the same factor: 500 × 180 ÷ 100 = 900.
        EXPECT_EQ(u->getUnitMGDamage(), Number(900));
        EXPECT_EQ(u->rageStateLastTimes, KVBless::kTurns);
        EXPECT_TRUE(marked(*u, ZNBattleUnit::kRageGlyph));
    }
    EXPECT_EQ(gone._currentRageState, ZNConstants::RageType::None) << "a fallen knight is not blessed";
    EXPECT_FALSE(bless->isSkillMeetConditionToAutoRelease()) << "somebody rages";

    bless->PotionStartSkill(&p, nullptr, 2);
    runToEnd();
    // Exactly 2, so the potion's count is set and not added to the turns left over from the bless.
    EXPECT_EQ(a.rageStateLastTimes, 2) << "the potion's turns";
}

TEST_F(PaladinThiefTramp, ShieldSetsOneKnightsDefenceAndPunishIgnoresTheTemple) {
    ZNBattleUnit& p = knight(kPaladin, 5);
    ZNBattleUnit& a = knight(kPaladin, 1);
    // Higher than the shield's 30, so the check below can tell replacing from adding (100) and
    // from keeping the larger value (70).
    a._heroController->DEF = 70;
    ZNBattleUnit& e = enemy();
    e.physReduce = 20;
    field({&p, &a}, {&e});
    act(p);
    // Has to last for three casts: the shield and one punish at each temple level.
    p._mpController->CurrentMp = Number(1000);
    skillOf<KVShield>(p)->StartSkill(&p, &a);
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1, kSlack);
    EXPECT_EQ(a.getUnitDEF(), 30) << "buff(Paladin, 2) 30 replaces DEF 70";
    EXPECT_EQ(a._currentDefenseState, ZNConstants::DefenseType::Defense);
    EXPECT_EQ(a.defenseStateLastTimes, 3);

    // Both levels must give the same damage: 1,000 × 1.5 = 1,500, less the reduction of 20 %, is
    // 1,200. A temple bonus in the formula would make the second pass differ.
    for (int level : {0, 10}) {
        (*player().templePaladin)[kPaladinThiefTrampSkill1Node + 2] = level;
        // The enemy is shared by both passes and its loss adds up, so only the difference belongs
        // to this strike.
        const Number before = lost(e);
        skillOf<KVPunish>(p)->StartSkill(&p, &e);
        // cast, bullet, hold; the full end's wait and the bar's.
        EXPECT_NEAR(runToEnd(), 0.5 + 0.4 + 0.4 + 0.1 + 0.1, kSlack);
        EXPECT_EQ(lost(e) - before, Number(1200)) << "1,000 × 1.5 × 80 ÷ 100 at temple level " << level;
    }
}

TEST_F(PaladinThiefTramp, SneakPassesDefenceAndHealsHalfOfWhatItHandedOver) {
    struct Case {
        int def, dodge, cri;
        // Kept apart from targetLost because a dodge separates the two: 720 is handed over and
        // nothing is lost, yet the heal follows the 720.
        int handed; // what the target is handed, after its reduction 20
        int targetLost;
    };
    // STR 1,000; buff(Thief, 1) 150.
    const Case cases[] = {
        {400, 0, 0, 720, 720},       // (1,000 − 400) × 1.5 × 0.8
        {5000, 0, 0, 1, 1},          // DEF above STR: 1 × 1.5 = 2 (rounded), × 0.8 = 1
        {400, 100, 0, 720, 0},       // dodged: the thief still heals
        {400, 0, 100, 1920, 1920},   // a critical roll doubles before the DEF cut
    };
    for (const Case& c : cases) {
        ZNBattleUnit& t = knight(kThief, 1);
        t._heroController->CRI = c.cri;
        // Adds 100 % on a critical roll. In the last case 1,000 becomes 2,000, less DEF 400 is
        // 1,600, × 1.5 is 2,400 and × 0.8 is 1,920; doubling after the cut would give only 1,440.
        t._heroController->CRIDmg = 100;
        t._hpController->MaxHp = Number(100000);
        // Half of the maximum leaves room for the largest heal, 960, so the cap cannot hide a
        // wrong amount.
        t._hpController->CurrentHp = Number(50000);
        ZNBattleUnit& e = enemy();
        e._enemyController->DEF = c.def;
        e._enemyController->DODGE = c.dodge;
        e.physReduce = 20;
        field({&t}, {&e});
        act(t);
        t._mpController->CurrentMp = Number(1000);
        KVSneak* sneak = skillOf<KVSneak>(t);
        sneak->StartSkill(&t, &e);
        // approach, swing, after-hit, hold, retreat; the full end's wait and the bar's.
        EXPECT_NEAR(runToEnd(), 0.2 + 0.18 + 0.2 + 0.4 + 0.2 + 0.1 + 0.1, kSlack);
        EXPECT_EQ(lost(e), Number(c.targetLost)) << "DEF " << c.def << " dodge " << c.dodge;
        EXPECT_EQ(hp(t), Number(50000) + Number(c.handed) * 0.5f) << "DEF " << c.def << " dodge " << c.dodge;
        // Matters most in the case with CRI 100, where the roll does succeed and the damage is
        // doubled, but the target's flag must still stay off.
        EXPECT_FALSE(e._hpController->isCriDmg) << "a sneak never shows a critical hit";
    }
}

TEST_F(PaladinThiefTramp, HideByChanceAndAFailedHideOnAPoisonedKnightIsAMissThenThePoison) {
    // The roll is drawn at the apply against buff(Thief, 2) 60.
    struct Case {
        bool hidden;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        ZNBattleUnit& t = knight(kThief, 3);
        ZNBattleUnit& a = knight(kThief, 1);
        // The knight starts at full HP, so the 300 missing after a failed hide can only be the
        // poison.
        a._hpController->MaxHp = a._hpController->CurrentHp = Number(10000);
        a._currentHealthState = ZNConstants::HealthType::Poisoning;
        a.setPoisonDamage(Number(300));
        field({&t, &a}, {});
        act(t);
        t._mpController->CurrentMp = Number(1000);
        skillOf<KVHide>(t)->StartSkill(&t, &a);
        engine->advance(1.4, kStepFrame); // past cast and effect, before the apply
        // The pair is the chance and the wanted outcome, so the two cases force a success and a
        // failure of the same 60 % roll.
        engine->random().InitState(seedForRolls({{0.6f, c.hidden}}));
        runToEnd();
        EXPECT_EQ(a._currentHideState == ZNConstants::HideType::Hide, c.hidden);
        EXPECT_EQ(a.isInvisibleToEnemy, c.hidden);
        EXPECT_EQ(lost(a), Number(c.hidden ? 0 : 300)) << "the miss is survived, then the poison ticks";
        // The turn count is checked only after a success, as a failed hide sets no state to count.
        if (c.hidden) {
            EXPECT_EQ(a.hideStateLastTimes, 2);
        }
    }
}

TEST_F(PaladinThiefTramp, PoisonHitsThenPoisonsForHalfAndThePotionGivesItsOwnNumbers) {
    ZNBattleUnit& t = knight(kThief, 5);
    ZNBattleUnit& e = enemy();
    // Separates the two results below: the hit is 1,000 × 50 % = 500, while the poison is half of
    // the full 1,000. Taken after the reduction, the poison would be 250.
    e.physReduce = 50;
    field({&t}, {&e});
    act(t);
    t._mpController->CurrentMp = Number(1000);
    skillOf<KVPoison>(t)->StartSkill(&t, &e);
    // cast, effect, hold; the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1 + 0.1, kSlack);
    EXPECT_EQ(lost(e), Number(500)) << "buff(Thief, 3) 100, through reduction 50";
    EXPECT_EQ(e.getPoisonDamage(), Number(500)) << "half of the value before the reduction";
    EXPECT_EQ(e.healthStateLastTimes, 1);
    EXPECT_TRUE(marked(e, ZNBattleUnit::kPoisonGlyph));

    // The arguments are hit damage, poison per tick and turns. They replace what the first use
    // left behind: 70 and not 570, 4 turns and not 5.
    skillOf<KVPoison>(t)->PotionStartSkill(&t, &e, Number(200), Number(70), 4);
    runToEnd();
    EXPECT_EQ(e.getPoisonDamage(), Number(70));
    EXPECT_EQ(e.healthStateLastTimes, 4);
}

TEST_F(PaladinThiefTramp, DrunkDoublesTheTrampsOwnStrengthAtItsOwnCost) {
    struct Case {
        int def, dodge;
        int lostHp; // of 10,000 current
    };
    // A dodge of 100 spares the tramp the HP cost but not the effect: the doubled STR and the
    // three turns are expected in both cases.
    for (const Case& c : {Case{0, 0, 3000}, Case{0, 100, 0}}) {
        ZNBattleUnit& t = knight(kTramp, 1);
        t.originalSTR = Number(1200);
        t._heroController->DODGE = c.dodge;
        t._hpController->MaxHp = Number(20000);
        // Half of the maximum, to show which value the cost is taken from: 30 % of the current
        // 10,000 is 3,000, of the maximum it would be 6,000.
        t._hpController->CurrentHp = Number(10000);
        ZNBattleUnit& other = knight(kTramp, 1);
        // A value that would stand out if the skill read its target: 9,999 doubled is far from the
        // 2,400 expected.
        other.originalSTR = Number(9999);
        field({&t, &other}, {});
        act(t);
        t._mpController->CurrentMp = Number(1000);
        KVDrunk* drunk = skillOf<KVDrunk>(t);
        EXPECT_TRUE(drunk->isSkillOnlyUseForSelf);
        drunk->StartSkill(&t, &other); // even a stray target: the tramp's own strength
        EXPECT_NEAR(runToEnd(), 0.5 + 1.0 + 0.4 + 0.1 + 0.1, kSlack);
        EXPECT_EQ(t.getUnitSTR(), Number(2400)) << "factor 100 ÷ 100 + 1 at temple level 0";
        EXPECT_EQ(t._currentRageState, ZNConstants::RageType::Rage);
        EXPECT_EQ(t.rageStateLastTimes, 3);
        EXPECT_EQ(Number(10000) - hp(t), Number(c.lostHp)) << "dodge " << c.dodge;
        EXPECT_EQ(other._currentRageState, ZNConstants::RageType::None);
    }
}

TEST_F(PaladinThiefTramp, DuelIgnoresPhysicalReductionAndCostsATenthOfMaxHp) {
    ZNBattleUnit& t = knight(kTramp, 3);
    t._hpController->MaxHp = t._hpController->CurrentHp = Number(10000);
    // Ample HP, so that the full 3,000 can be taken off and read back.
    ZNBattleUnit& e = enemy(1000000);
    e.physReduce = 100;
    field({&t}, {&e});
    act(t);
    t._mpController->CurrentMp = Number(1000);
    skillOf<KVDuel>(t)->StartSkill(&t, &e);
    // approach, swing, after-hit, hold, retreat; the full end's wait and the bar's.
    EXPECT_NEAR(runToEnd(), 0.2 + 0.18 + 0.2 + 0.4 + 0.2 + 0.1 + 0.1, kSlack);
    // 1,000 × 300 ÷ 100 = 3,000 arrives whole, although a reduction of 100 would bring an ordinary
    // physical hit to zero.
    EXPECT_EQ(lost(e), Number(3000)) << "buff(Tramp, 2) 300, reduction 100 not applied";
    EXPECT_EQ(lost(t), Number(1000));
}

TEST_F(PaladinThiefTramp, BullshitSkipsTheImmuneAndKeepsASleepersCount) {
    ZNBattleUnit& t = knight(kTramp, 5);
    ZNBattleUnit& immune = enemy();
    immune.immuneNegtiveEffect = true;
    ZNBattleUnit& sleeper = enemy();
    sleeper._currentSleepState = ZNConstants::SleepType::Sleep;
    sleeper.sleepStateLastTimes = 3;
    ZNBattleUnit& awake = enemy();
    // The order matters for the draws: the immune enemy stands first, so a draw spent on it would
    // push the other two back by one.
    field({&t}, {&immune, &sleeper, &awake});
    act(t);
    t._mpController->CurrentMp = Number(1000);
    skillOf<KVBullshit>(t)->StartSkill(&t, nullptr);
    // Stops at 1.4 s, before cast and effect are over at 1.5 s, so the seed set next is still
    // fresh when the draws begin.
    engine->advance(1.4, kStepFrame);
    // Two draws, both below buff(Tramp, 3) 40: one for the sleeper, one for the awake enemy.
    engine->random().InitState(seedForRolls({{0.4f, true}, {0.4f, true}, {0.4f, false}}));
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(immune._currentSleepState, ZNConstants::SleepType::None);
    // The sleeper's draw succeeds as well, but its 3 turns stay; setting the state again would
    // have cut them to the 1 turn that the awake enemy gets.
    EXPECT_EQ(sleeper.sleepStateLastTimes, 3) << "not reset";
    EXPECT_EQ(awake._currentSleepState, ZNConstants::SleepType::Sleep)
        << "the second draw is the awake enemy's: the immune one made none";
    EXPECT_EQ(awake.sleepStateLastTimes, 1);
}

TEST_F(PaladinThiefTramp, AutomaticChoice) {
    struct Case {
        int career, star, enemies, hpPercent;
        bool someoneRages;
        std::string expected;
    };
    // Rows next to each other pin the limits. The thief sneaks at 79 % HP and turns to poison at
    // 80 %; the tramp duels at 30 % and no longer at 29 %. A third enemy makes the five-star tramp
    // prefer Bullshit, and at three stars the same field gives a plain attack.
    const Case cases[] = {
        {kPaladin, 5, 1, 100, false, "Bless"},   {kPaladin, 5, 1, 100, true, "Punish"},
        {kPaladin, 3, 1, 100, true, "Attack"},   {kThief, 5, 1, 79, false, "Sneak"},
        {kThief, 5, 1, 80, false, "Poison"},     {kThief, 3, 1, 80, false, "Attack"},
        {kTramp, 5, 2, 30, false, "Duel"},       {kTramp, 5, 2, 29, false, "Attack"},
        {kTramp, 5, 3, 100, false, "Bullshit"},  {kTramp, 3, 3, 100, false, "Attack"},
    };
    for (const Case& c : cases) {
        ZNBattleUnit& k = knight(c.career, c.star);
        k._mpController->CurrentMp = Number(1000);
        k._hpController->MaxHp = Number(1000);
        k._hpController->CurrentHp = Number(10 * c.hpPercent);
        // The acting knight itself carries the rage, which is enough to rule out Bless and let
        // Punish come next.
        if (c.someoneRages) k._currentRageState = ZNConstants::RageType::Rage;
        field({&k}, {});
        // The number of enemies varies by case, so they are appended to both lists after field has
        // run.
        for (int i = 0; i < c.enemies; ++i) {
            ZNBattleUnit& e = enemy();
            manager->allEnermyUnits.emplace_back(&e);
            manager->remainingEnermyUnits.emplace_back(&e);
        }
        EXPECT_EQ(chosen(k)->gameObject().name(), c.expected)
            << "career " << c.career << " star " << c.star << " HP " << c.hpPercent;
    }
}
