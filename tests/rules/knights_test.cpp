/*
 * Checks how a knight's id determines its career, star and stats. CreateHeroId draws an id inside
 * the band of a career and star, getHeroCareerById and normalizeCareerCode lead from the id back
 * to the career, and GetHeroDataByID builds the knight from the id plus a number of star-ups. The
 * stats are drawn from the id alone, so exact numbers can be expected here, and a change in how or
 * in what order they are drawn shows up as different knights. Building a knight must also leave
 * the engine's shared random generator where it was.
 */
#include "support/rules_world.h"

class Knights : public NewGameTest {};

using Hero = ZNDataManager::HXHeroData;

// A career code spans 100000 ids and each star 20000 of them. Career 8 with star 5 starts at 8 *
// 100000 + 4 * 20000 = 880000 and ends at 899999. Careers 9 to 12 use the codes 23, 24, 28 and 29,
// so career 12 with star 3 starts at 2940000.
TEST_F(Knights, NewIdsFallInTheirCareerAndStarBand) {
    struct Case {
        int career, star, lo, hi;
    } cases[] = {{0, 1, 0, 19999},         {8, 5, 880000, 899999},   {9, 1, 2300000, 2319999},
                 {10, 2, 2420000, 2439999}, {11, 5, 2880000, 2899999}, {12, 3, 2940000, 2959999}};
    for (const auto& c : cases)
        for (int n = 0; n < 200; ++n) {
            const int id = ZNDataManager::CreateHeroId(c.career, c.star);
            ASSERT_GE(id, c.lo) << c.career << "/" << c.star;
            ASSERT_LE(id, c.hi) << c.career << "/" << c.star;
            // The way back needs both steps, because for careers 9 to 12 the code in the id is not
            // the career number.
            ASSERT_EQ(ZNDataManager::normalizeCareerCode(ZNDataManager::getHeroCareerById(id)), c.career);
            ASSERT_EQ(dm().GetHeroDataByID(id, 0).starNum, c.star);
        }
}

// For ordinary ids the code is the id divided by 100000, so 2312345 gives 23 and 50 gives 0. The
// special ids above 10000000 give their last digit plus 3, so 10000006 gives 9. Normalizing turns
// 23, 24, 28 and 29 into 9 to 12 and leaves the smaller codes as they are, so both forms of a
// career meet in one number.
TEST_F(Knights, CareerCodesAndTheirShift) {
    struct Case {
        int id, code, career;
    } cases[] = {{2300000, 23, 9},   {2312345, 23, 9},   {2499999, 24, 10}, {2800000, 28, 11},
                 {2999999, 29, 12},  {10000006, 9, 9},   {10000009, 12, 12}, {10000002, 5, 5},
                 {50, 0, 0},         {899999, 8, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZNDataManager::getHeroCareerById(c.id), c.code) << c.id;
        EXPECT_EQ(ZNDataManager::normalizeCareerCode(c.code), c.career) << c.id;
    }
}

// The expected values are fixed results of the id-seeded draws. Adding, removing or reordering a
// draw changes knights that players already own, since a knight is rebuilt from its id.
TEST_F(Knights, DefinitionsAreTheSameEveryRunAndLeaveTheGeneratorAlone) {
    struct Case {
        int id;
        int hp, str, speed, cri, criDmg, dodge, dmgReduction, dmgReflection, mgDamage, mp, hpRegen, gold;
        const char* name;
        bool male;
    } cases[] = {
        {45678, 40, 5, 45, 7, 36, 5, 7, 0, 0, 7, 5, 36, "Cedric", true},           // soldier, star 3
        {560123, 32, 7, 90, 14, 62, 8, 6, 10, 26, 16, 0, 66, "Tobin", true},      // thief, star 4
        {2899999, 41, 26, 90, 0, 100, 0, 8, 7, 36, 26, 0, 240, "Emeric", true},   // dancer, star 5
        {3000, 14, 2, 45, 4, 32, 0, 1, 0, 0, 9, 0, 1, "Linnea", false},           // soldier, star 1
        {471234, 34, 12, 62, 0, 100, 0, 0, 6, 0, 8, 6, 66, "Jorund", true},       // paladin, star 4
        {734567, 62, 17, 52, 7, 35, 0, 4, 5, 8, 13, 0, 10, "Linnea", false},      // elf, star 2
        {898765, 84, 21, 50, 7, 40, 0, 7, 5, 35, 25, 7, 240, "Varek", true},      // angel, star 5
        {2962345, 46, 25, 80, 12, 83, 0, 9, 0, 0, 19, 8, 66, "Oriel", false},     // tamer, star 4
        {645000, 40, 3, 55, 6, 37, 0, 5, 6, 18, 8, 0, 36, "Kaelin", false},       // tramp, star 3
        {199999, 46, 16, 70, 0, 100, 8, 0, 9, 26, 24, 0, 240, "Bram", true},      // mage, star 5
        {87654, 43, 15, 45, 9, 44, 0, 5, 0, 0, 23, 0, 240, "Adela", false},       // soldier, star 5
    };
    auto& random = engine->random();
    for (const auto& c : cases) {
        // The state is taken anew for each case, so a build that moves the generator is caught at
        // the id that causes it.
        const auto before = random.state();
        const Hero h = dm().GetHeroDataByID(c.id, 0);
        EXPECT_EQ(random.state(), before);
        EXPECT_EQ(h.hp, Number(c.hp)) << c.id;
        EXPECT_EQ(h.str, Number(c.str)) << c.id;
        // Ordinary knights have no defence and, below, no magic rate, whatever their id; special
        // knights can have both.
        EXPECT_EQ(h.def, 0);
        EXPECT_EQ(h.speed, c.speed) << c.id;
        EXPECT_EQ(h.cri, c.cri) << c.id;
        EXPECT_EQ(h.criDmg, c.criDmg) << c.id;
        EXPECT_EQ(h.dodge, c.dodge) << c.id;
        EXPECT_EQ(h.dmgReduction, c.dmgReduction) << c.id;
        EXPECT_EQ(h.dmgReflection, c.dmgReflection) << c.id;
        EXPECT_EQ(h.mgDamage, Number(c.mgDamage)) << c.id;
        EXPECT_EQ(h.mp, Number(c.mp)) << c.id;
        EXPECT_EQ(h.hpRegenPerTurn, Number(c.hpRegen)) << c.id;
        EXPECT_EQ(h.goldRate, Number(c.gold)) << c.id;
        EXPECT_EQ(h.mgRate, 0);
        EXPECT_EQ(h.heroid, c.id);
        EXPECT_EQ(h.name, c.name);
        EXPECT_EQ(h.isMale, c.male);
    }

    // Unseeded draws in between change nothing, and the next one is what it would have been.
    const Hero first = dm().GetHeroDataByID(560123, 0);
    random.next();
    random.Range(0, 1000);
    // The mark is set after the extra draws and before the second build. If that build draws
    // nothing from the shared generator, the next number equals the one that follows after going
    // back to the mark.
    const auto mark = random.state();
    const Hero again = dm().GetHeroDataByID(560123, 0);
    EXPECT_EQ(again.hp, first.hp);
    EXPECT_EQ(again.name, first.name);
    EXPECT_EQ(again.dodge, first.dodge);
    const uint32_t afterBuild = random.next();
    random.setState(mark);
    EXPECT_EQ(random.next(), afterBuild);
}

// In 212345 the part after the career is 12345, below 20000, so the star is 1. The second argument
// is added to that star and takes no part in the draws, which is why the stats and the name stay
// equal.
TEST_F(Knights, StarUpgradesRaiseOnlyTheStar) {
    const Hero base = dm().GetHeroDataByID(212345, 0);  // priest, star 1
    const Hero up = dm().GetHeroDataByID(212345, 3);
    EXPECT_EQ(base.starNum, 1);
    EXPECT_EQ(up.starNum, 4);
    EXPECT_FALSE(base.canEquipTwoStones);
    EXPECT_TRUE(up.canEquipTwoStones);
    // Two star-ups make star 3, which is still too low; the second stone comes with star 4.
    EXPECT_FALSE(dm().GetHeroDataByID(212345, 2).canEquipTwoStones);
    EXPECT_EQ(up.hp, base.hp);
    EXPECT_EQ(up.str, base.str);
    EXPECT_EQ(up.mgDamage, base.mgDamage);
    EXPECT_EQ(up.name, base.name);
}

// Special knights have ids from 10000001 on. Their star starts at 1 and rises by the star-ups like
// any other, but part of their stats is set by hand for each one.
TEST_F(Knights, SpecialKnightsHaveFixedNamesAndHandSetStats) {
    const Hero vampire = dm().GetHeroDataByID(10000002, 0);
    EXPECT_EQ(vampire.name, "Vampire Tagore");
    EXPECT_EQ(vampire.starNum, 1);
    EXPECT_FALSE(vampire.canEquipTwoStones);
    // The definition of a special knight does not carry its id, so code that needs the id must
    // keep the one it asked with.
    EXPECT_EQ(vampire.heroid, 0);
    EXPECT_FALSE(vampire.isMale);
    EXPECT_EQ(vampire.def, 1);
    EXPECT_EQ(vampire.goldRate, Number(1));
    EXPECT_EQ(vampire.hpRegenPerTurn, Number::Zero);
    EXPECT_EQ(vampire.hp, Number(81));
    EXPECT_EQ(vampire.str, Number(28));  // the real draw, cut toward zero
    EXPECT_EQ(vampire.speed, 91);
    EXPECT_EQ(vampire.cri, 7);
    EXPECT_EQ(vampire.criDmg, 41);
    EXPECT_EQ(vampire.dodge, 15);
    EXPECT_EQ(vampire.mp, Number(9));

    // The vampire's defence of 1 is its own and not shared by the special knights in general.
    EXPECT_EQ(dm().GetHeroDataByID(10000001, 0).def, 0);
    const Hero mage = dm().GetHeroDataByID(10000005, 3);
    EXPECT_EQ(mage.name, "Mage Beca");
    EXPECT_EQ(mage.hp, Number(80));
    EXPECT_EQ(mage.mgRate, 180);
    EXPECT_EQ(mage.starNum, 4);
    EXPECT_TRUE(mage.canEquipTwoStones);
    const Hero paladin = dm().GetHeroDataByID(10000003, 0);
    EXPECT_EQ(paladin.dmgReflection, 20);
    // Regeneration is checked as a range from 2 to 4, whereas the reflection above is a fixed
    // value.
    EXPECT_GE(paladin.hpRegenPerTurn, Number(2));
    EXPECT_LE(paladin.hpRegenPerTurn, Number(4));
    EXPECT_EQ(dm().GetHeroDataByID(10000009, 0).name, "Tamer Anchin");
}

TEST_F(Knights, DrawRulesThatHoldForEveryId) {
    for (int n = 0; n < 400; ++n) {
        // A one-star tramp rolls no critical chance; a soldier dodges only by the bonus
        // draw, which shares its key with the sex draw.
        const Hero tramp = dm().GetHeroDataByID(ZNDataManager::CreateHeroId(6, 1), 0);
        ASSERT_EQ(tramp.cri, 0);
        // 1 + n % 5 walks through the stars 1 to 5, so the rule is checked for soldiers of each
        // star.
        const Hero soldier = dm().GetHeroDataByID(ZNDataManager::CreateHeroId(0, 1 + n % 5), 0);
        if (soldier.dodge > 0) {
            ASSERT_TRUE(soldier.isMale) << soldier.heroid;
        }
        // 13 careers and 5 stars have no common factor, so n runs through all 65 pairs before it
        // repeats one, and 400 rounds cover each pair at least six times.
        const Hero anyone = dm().GetHeroDataByID(ZNDataManager::CreateHeroId(n % 13, 1 + n % 5), 0);
        ASSERT_NE(anyone.name, "NoMan");
        ASSERT_NE(anyone.name, anyone.isMale ? "Tristan" : "Yara");  // the last row is never drawn
    }
}

TEST_F(Knights, AnIdOutsideEveryCareerKeepsTheFreshStats) {
    // 1412345 / 100000 is 14, which lies between the plain careers up to 12 and the shifted codes
    // from 23 on.
    const Hero h = dm().GetHeroDataByID(1412345, 0);  // code 14: no career
    EXPECT_EQ(h.def, 0);
    EXPECT_EQ(h.speed, 1);
    EXPECT_EQ(h.goldRate, Number(1));
    // The name does not depend on a known career, so even this knight gets a drawn one.
    EXPECT_NE(h.name, "NoMan");
}
