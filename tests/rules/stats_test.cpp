/*
 * Pins down the arithmetic that turns base stats into a unit's final stats, and the temple and
 * career levels that feed it. StatBlock builds a property component and runs it either through the
 * full hero initialisation or through one multiplier at a time, so a wrong total can be narrowed
 * down to a step. Temple levels live in lists on the player record and are reached through the
 * data manager, so they must be set before a unit is initialised. Temples tests those lists
 * directly, including the repair of short or missing ones.
 */
#include "rules/ZNBasicProperty.h"
#include "rules/ZNStatComponents.h"
#include "support/rules_world.h"

class Temples : public NewGameTest {};

using Career = ZNConstants::CareerType;
using Node = ZNDataManager::TempleType;

namespace {
struct Base {
    int hp, str, mg, mp, dodge, regen;
};
}  // namespace

class StatBlock : public NewGameTest {
protected:
    ZNBasicProperty& block() { return engine->createObject("unit").addComponent<ZNBasicProperty>(); }
    // Writes the level straight into the live list, without going through addTempleLevelByType(),
    // so a test can reach a level in one call.
    void setTemple(Career c, Node t, int level) { (*dm().getTempleByCareer(c))[size_t(t)] = level; }
    // Base supplies the stats that vary by case. The literals in the call are fixed, so the test
    // can check that DEF, SPEED, GoldRate, MGRate and ID come through unchanged.
    ZNBasicProperty& hero(Career c, int grade, int star, Base b, int wake = 0, std::string name = "Aldric") {
        ZNBasicProperty& p = block();
        p.initHeroData(c, grade, star, Number(b.hp), Number(b.str), 2, 50, 5, 100, b.dodge, 3, 4, Number(7),
                       Number(b.mg), 9, Number(b.mp), Number(b.regen), 123, name, wake);
        return p;
    }
};

TEST_F(StatBlock, KnightStatChains) {
    setTemple(Career::Paladin, Node::Hp, 3);   // +90 %
    setTemple(Career::Paladin, Node::Str, 1);  // +20 %
    setTemple(Career::Thief, Node::Dodge, 2);
    // The expected totals are for the whole chain of grade, star, wake and temple effects.
    // Intermediate results are rounded, so a change in the order of the steps can show in the
    // numbers. A soldier at grade 1 already goes from 100 to 115 HP and from 10 to 12 STR.
    struct Case {
        Career career;
        int grade, star, wake;
        Base base;
        int hp, str, mp, mg, dodge, regen;
    } cases[] = {
        // Grade 1 still takes a third of a grade step on HP and one point twice on STR.
        {Career::Soldier, 1, 1, 0, {100, 10, 0, 5, 0, 0}, 115, 12, 5, 0, 0, 0},
        {Career::Soldier, 60, 5, 0, {47, 8, 0, 9, 3, 0}, 4575, 622, 189, 0, 3, 0},
        {Career::Mage, 37, 6, 2, {35, 9, 25, 28, 0, 0}, 19335, 4005, 3630, 8805, 0, 0},
        {Career::Paladin, 10, 3, 0, {40, 6, 0, 5, 0, 4}, 420, 65, 18, 0, 0, 7},
        {Career::Thief, 41, 4, 1, {25, 9, 0, 15, 7, 0}, 2626, 794, 244, 0, 11, 0},
        // 0.7 x 5 and 0.5 x 5 are halves: 3.5 goes up to 4, 2.5 down to 2.
        {Career::Dancer, 6, 2, 0, {20, 16, 30, 25, 0, 0}, 78, 43, 42, 68, 0, 0},
        {Career::Assassin, 6, 2, 0, {20, 16, 0, 25, 0, 0}, 78, 52, 38, 0, 0, 0},
        {Career::Pugilist, 6, 2, 0, {20, 16, 0, 25, 0, 0}, 78, 52, 38, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ZNBasicProperty& p = hero(c.career, c.grade, c.star, c.base, c.wake);
        const std::string what = std::to_string(int(c.career)) + " grade " + std::to_string(c.grade);
        EXPECT_EQ(p.HP, Number(c.hp)) << what << ": " << p.HP.ConvertNumberToString();
        EXPECT_EQ(p.STR, Number(c.str)) << what << ": " << p.STR.ConvertNumberToString();
        EXPECT_EQ(p.MP, Number(c.mp)) << what << ": " << p.MP.ConvertNumberToString();
        EXPECT_EQ(p.MGDamage, Number(c.mg)) << what << ": " << p.MGDamage.ConvertNumberToString();
        EXPECT_EQ(p.DODGE, c.dodge) << what;
        EXPECT_EQ(p.HPRegenPerTurn, Number(c.regen)) << what;
        // LEVEL takes the star count, not the grade: the grade 60 soldier reads 5.
        EXPECT_EQ(p.LEVEL, c.star);
        EXPECT_EQ(p.DEF, 2);
        EXPECT_EQ(p.SPEED, 50);
        EXPECT_EQ(p.GoldRate, Number(7));
        EXPECT_EQ(p.MGRate, 9);
        EXPECT_EQ(p.ID, 123);
        EXPECT_EQ(p.Name, "Aldric");
    }
}

TEST_F(StatBlock, TempleNodesAddToChanceAndDamageStats) {
    setTemple(Career::Archer, Node::Cri, 2);
    setTemple(Career::Archer, Node::CriDmg, 3);
    setTemple(Career::Archer, Node::MgDmg, 1);
    ZNBasicProperty& p = block();
    p.HP = Number(1000);
    p.STR = Number(200);
    p.MGDamage = Number(50);
    p.CRI = 5;
    p.CRIDmg = 100;
    // Cri gains 2 points a level (5 + 2 x 2 = 9) and CriDmg 10 (100 + 3 x 10 = 130), while one
    // MgDmg level takes 50 to 60. HP and STR stay, since the archer's nodes for them were not
    // raised.
    p.AddSkillTempleMultiplier(Career::Archer);
    EXPECT_EQ(p.CRI, 9);
    EXPECT_EQ(p.CRIDmg, 130);
    EXPECT_EQ(p.HP, Number(1000));
    EXPECT_EQ(p.STR, Number(200));
    EXPECT_EQ(p.MGDamage, Number(60));
}

TEST_F(StatBlock, StarAndWakeMultipliers) {
    struct Case {
        // Wake 2 triples a stat and the star factor multiplies the result: 100 x 3 = 300 at one
        // star, and 300 x 45 = 13500 at eight. One and five stars leave the value as it is, six
        // give x 5 and seven x 20.
        int star, wake, hp;
    } cases[] = {{5, 0, 100}, {6, 0, 500}, {7, 0, 2000}, {8, 2, 13500}, {1, 2, 300}};
    for (const auto& c : cases) {
        ZNBasicProperty& p = block();
        p.HP = p.MP = p.STR = p.MGDamage = Number(100);
        p.AddWakeMultiplier(c.wake);
        p.AddStarNumMultiplier(c.star);
        EXPECT_EQ(p.HP, Number(c.hp)) << c.star << "/" << c.wake;
        EXPECT_EQ(p.MGDamage, Number(c.hp));
    }
    // Grade 3 with the gap of 3: one whole step, so STR grows by 1.1 and then 1.05.
    ZNBasicProperty& g = block();
    g.STR = Number(100);
    g.AddGradeMultiplier(3);
    EXPECT_EQ(g.STR, Number(122));  // 100 x 1.1 = 110, + 3, x 1.05 = 118.65 -> 119, + 3
    EXPECT_EQ(g.MGDamage, Number::Zero);  // no magic damage gains none
}

TEST_F(StatBlock, BonusPercentagesScaleTheFourGrowingStats) {
    // The shared percentage scales the other percentages instead of being added to them: 10 x 1.5
    // = 15 for STR and 100 x 1.5 = 150 for magic damage, while 0 stays 0 for MP. For HP, 15 x 1.5
    // = 22.5 counts as 22.
    player().set_allBuffPerc(50);
    player().set_addHpPerc(15);  // 22 % once the statues count
    player().set_addStrPerc(10);
    player().set_addMpPerc(0);
    player().set_addMgDmgPerc(100);
    ZNBasicProperty& p = block();
    p.HP = p.STR = p.MP = p.MGDamage = Number(1000);
    p.addRelicEffect();
    EXPECT_EQ(p.HP, Number(1220));
    EXPECT_EQ(p.STR, Number(1150));
    EXPECT_EQ(p.MP, Number(1000));
    EXPECT_EQ(p.MGDamage, Number(2500));
}

TEST_F(StatBlock, NamesAreTranslatedAndUnknownCareersChangeNothing) {
    engine->localization().setCurrentLanguage("Chinese (Simplified)");
    // The name is translated during initialisation, so the language has to be set before this
    // call.
    ZNBasicProperty& p = hero(Career::Soldier, 1, 1, {10, 1, 0, 1, 0, 0}, 0, "Brave Keith");
    EXPECT_EQ(p.Name, "勇者凯斯");

    ZNBasicProperty& q = block();
    EXPECT_EQ(q.LEVEL, 1);
    EXPECT_EQ(q.ID, 1000);
    EXPECT_EQ(q.upLevelGap, 3);
    EXPECT_EQ(q.HP, Number::Zero);
    // With NONE the stats passed in are not taken over: HP stays zero and ID keeps its default
    // 1000. The name is still set and translated.
    q.initHeroData(Career::NONE, 10, 3, Number(50), Number(5), 1, 1, 1, 1, 1, 1, 1, Number(1), Number(1), 1, Number(1),
                   Number(1), 7, "Mage Beca", 0);
    EXPECT_EQ(q.HP, Number::Zero);
    EXPECT_EQ(q.ID, 1000);
    EXPECT_EQ(q.Name, "法师贝卡");

    q.initData(4, Number(9), Number(8), 7, 6, 5, 4, 3, 2, 1, Number(11), Number(12), 13, Number(14), Number(15), 16,
               "x", 99);
    EXPECT_EQ(q.LEVEL, 4);
    EXPECT_EQ(q.HPRegenPerTurn, Number(15));
    EXPECT_EQ(q.Name, "x");
    // An emptied block differs from a new one: LEVEL and ID go to 0 here, where a new component
    // starts with 1 and 1000.
    q.initDataEmpty();
    EXPECT_EQ(q.LEVEL, 0);
    EXPECT_EQ(q.ID, 0);
    EXPECT_EQ(q.MP, Number::Zero);
    EXPECT_EQ(q.Name, "");
}

TEST_F(StatBlock, RoundingHalvesGoToTheEvenNeighbour) {
    // In float, 0.49999997f + 0.5f rounds up to 1.0f, so adding a half and cutting off would give
    // 1 instead of 0. 1.5 x 5 = 7.5 goes to the even 8, while 2.5000002f is already past the half
    // and goes to 3.
    struct Case {
        float v;
        int r;
    } cases[] = {{0.7f * 5.0f, 4}, {0.5f * 5.0f, 2}, {1.5f * 5.0f, 8}, {0.49999997f, 0}, {2.5000002f, 3}, {6.0f, 6}};
    for (const auto& c : cases) EXPECT_EQ(ZNBasicProperty::roundHalfEven(c.v), c.r) << c.v;
}

TEST_F(Temples, TempleBuffsAndLevels) {
    // A new game: no stat buff, every skill node at its origin value.
    EXPECT_EQ(dm().getSkillBuffByType(Career::Elf, Node::Hp), 0);
    EXPECT_EQ(dm().getSkillBuffByType(Career::Mage, Node::Skill3), 250);
    EXPECT_FLOAT_EQ(dm().getSkillTempleValByType(30), 2.5f);  // the pugilist's first skill

    dm().addTempleLevelByType(Career::Thief, Node::Dodge);
    dm().addTempleLevelByType(Career::Thief, Node::Dodge);
    EXPECT_EQ(dm().getSkillBuffByType(Career::Thief, Node::Dodge), 2);
    // The backup holds the same list object and not a copy, so later upgrades show in it too and a
    // lost list can be restored with its current levels.
    EXPECT_EQ(dm().templeBackup.at(int(Career::Thief)), player().templeThief);  // the list itself
    for (int i = 0; i < 4; ++i) dm().addTempleLevelByType(Career::Soldier, Node::Skill1);
    EXPECT_EQ(dm().getSkillBuffByType(Career::Soldier, Node::Skill1), 40);  // 60 - 4 x 5
    for (int i = 0; i < 3; ++i) dm().addTempleLevelByType(Career::Angel, Node::Hp);
    EXPECT_EQ(dm().getSkillBuffByType(Career::Angel, Node::Hp), 90);
    // NONE has no temple of its own and falls back to the tramp's list rather than to null.
    EXPECT_EQ(dm().getTempleByCareer(Career::NONE), player().templeTramp);

    EXPECT_EQ(dm().getCareerLevelByType(Career::Soldier), 0);
    dm().setCareerLevelByType(Career::Assassin, 5);
    // Assassin levels are stored two higher than they are passed in and read back: 5 goes in, 7 is
    // stored, 5 comes out. Code that reads AssassinLv() directly sees the shifted value, whereas
    // DancerLv() holds the level as given.
    EXPECT_EQ(player().AssassinLv(), 7);
    EXPECT_EQ(dm().getCareerLevelByType(Career::Assassin), 5);
    dm().setCareerLevelByType(Career::Dancer, 4);
    EXPECT_EQ(player().DancerLv(), 4);
    dm().setCareerLevelByType(Career::Mage, 9);  // no level of its own
    EXPECT_EQ(dm().getCareerLevelByType(Career::Mage), 0);
}

TEST_F(Temples, LateCareerTemplesAreRepairedBeforeTheyAreRead) {
    // Eight entries are one too few for the nine nodes. The read itself extends the list, so
    // Skill3 gives 0 instead of reaching past the end.
    player().templeDancer = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(dm().getTempleLevelByType(Career::Dancer, Node::Skill3), 0);
    EXPECT_EQ(player().templeDancer->size(), 9u);
    // A list longer than nine is left at its length, so the repair cuts nothing off.
    player().templeDancer = std::make_shared<std::vector<int>>(10, 1);
    EXPECT_EQ(dm().getTempleByCareer(Career::Dancer)->size(), 10u);

    // A tamer list gone missing comes back from the backup, or as nine zeros.
    dm().addTempleLevelByType(Career::Tamer, Node::Str);
    GDEIntListRef upgraded = player().templeTamer;
    player().templeTamer = nullptr;
    EXPECT_EQ(dm().getTempleByCareer(Career::Tamer), upgraded);
    // One Str level is worth 20, which shows that the restored list is the upgraded one and not a
    // new list of zeros.
    EXPECT_EQ(dm().getSkillBuffByType(Career::Tamer, Node::Str), 20);
    dm().templeBackup.clear();
    player().templeTamer = nullptr;
    EXPECT_EQ(*dm().getTempleByCareer(Career::Tamer), std::vector<int>(9, 0));

    auto six = std::make_shared<std::vector<int>>(6, 2);
    ZNDataManager::FixTempleListError(six);
    EXPECT_EQ(*six, (std::vector<int>{2, 2, 2, 2, 2, 2, 0, 0, 0}));
}

TEST_F(StatBlock, ItemComponentsAreStatBlocksWithAKind) {
    platform::Object& unit = engine->createObject("unit");
    ZNStone& stone = unit.addComponent<ZNStone>();
    ZNArmor& armor = unit.addComponent<ZNArmor>();
    EXPECT_EQ(stone.ID, 1000);
    EXPECT_EQ(stone.stoneType, ZNConstants::StoneType::Stone1);
    EXPECT_FALSE(stone.showStatus);
    EXPECT_EQ(armor.armorType, ZNConstants::ArmorType::LightArmor);
    armor.initData(3, Number(40), Number(0), 5, 0, 0, 0, 0, 0, 0, Number(0), Number(0), 0, Number(9), Number(0), 40031,
                   "EQUIP_ARMOR_0_3", 0);
    // Both kinds derive from ZNBasicProperty, so a query for the base type finds both. Code that
    // wants one of them has to ask for its own type, as the next line does.
    EXPECT_EQ(unit.getComponents<ZNBasicProperty>().size(), 2u);
    EXPECT_EQ(unit.getComponent<ZNArmor>()->HP, Number(40));
}
