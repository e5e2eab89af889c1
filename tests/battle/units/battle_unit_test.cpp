/*
 * Checks what a knight's setup makes of the player data: worn pieces, potion gains, percentage
 * bonuses, stars, skills and name. Each case hires a knight, changes its record or gear, and only
 * then builds the unit, because setup copies the figures and later changes don't reach a finished
 * unit. Expected stats are mostly taken from a bare knight with the same id, so the tests don't
 * depend on the numbers in the hero tables.
 */
#include "unit_world.h"

#include "battle/turns/ZNActionPanelController.h"
#include "platform/ui/text.h"
#include "shell/badges/KVKnightGemController.h"

using C = ZNConstants::CareerType;

namespace {
// The stat block as one comparable list (LEVEL first, Name left out).
std::vector<std::string> block(const ZNBasicProperty& p) {
    // Turning each field into text lets int and Number stats share one vector, so a single
    // comparison covers the block and a failure prints all of it.
    return {std::to_string(p.LEVEL),
            p.HP.ConvertNumberToString(),
            p.STR.ConvertNumberToString(),
            std::to_string(p.DEF),
            std::to_string(p.SPEED),
            std::to_string(p.CRI),
            std::to_string(p.CRIDmg),
            std::to_string(p.DODGE),
            std::to_string(p.DmgReduction),
            std::to_string(p.DmgReflection),
            p.GoldRate.ConvertNumberToString(),
            p.MGDamage.ConvertNumberToString(),
            std::to_string(p.MGRate),
            p.MP.ConvertNumberToString(),
            p.HPRegenPerTurn.ConvertNumberToString(),
            std::to_string(p.ID)};
}

// `base` with the pieces' additions: hp, str, def, speed, cri, criDmg, dodge, reduction,
// reflection, gold, mgDamage, mgRate, mp, regen.
std::vector<std::string> plus(const ZNBasicProperty& base, const std::vector<int>& add) {
    // `add` must hold fourteen entries in the order given above, since the indexing is unchecked.
    // LEVEL and ID are copied unchanged because gear adds to neither.
    ZNBasicProperty p;
    p.LEVEL = base.LEVEL;
    p.HP = base.HP + add[0];
    p.STR = base.STR + add[1];
    p.DEF = base.DEF + add[2];
    p.SPEED = base.SPEED + add[3];
    p.CRI = base.CRI + add[4];
    p.CRIDmg = base.CRIDmg + add[5];
    p.DODGE = base.DODGE + add[6];
    p.DmgReduction = base.DmgReduction + add[7];
    p.DmgReflection = base.DmgReflection + add[8];
    p.GoldRate = base.GoldRate + add[9];
    p.MGDamage = base.MGDamage + add[10];
    p.MGRate = base.MGRate + add[11];
    p.MP = base.MP + add[12];
    p.HPRegenPerTurn = base.HPRegenPerTurn + add[13];
    p.ID = base.ID;
    return block(p);
}
}  // namespace

class KnightSetup : public UnitWorld {
protected:
    // An id of 0 leaves that slot alone. The piece goes into the bag under its stack level and up
    // level, while the equip call takes their sum: lv 3 with up 2 is worn at level 5.
    void wear(int h, int armor, int hand, bool masterHand, int stone, bool secondStone, int lv = 1, int up = 0) {
        if (armor) {
            dm().addArmor(armor, lv, up, 0, 1);
            dm().equipArmor(h, armor, lv + up, up, 0, 0);
        }
        if (hand) {
            dm().addHandheld(hand, lv, up, 0, 1);
            dm().equipHandheld(h, hand, lv + up, up, 0, 0, masterHand);
        }
        if (stone) {
            dm().addStone(stone, lv, up, 0, 1);
            dm().equipStone(h, stone, lv + up, up, 0, 0, secondStone);
        }
    }
};

TEST_F(KnightSetup, EachWornPieceAddsItsRowScaledByItsUpLevel) {
    // The bare knight has the same id, so the only difference between the two blocks is the gear.
    const ZNBattleUnit& bare = knightUnit(hire(5));
    const int h = hire(5);
    wear(h, 49001, 59001, true, 69001, false, 3, 2);  // up 2: hp, str, mp and magic damage × 3
    const ZNBattleUnit& worn = knightUnit(h);

    const ZNHeroController& total = *worn._heroController;
    // The factor is up level + 1 = 3. HP is (10 + 1) × 3 = 33 from armour and stone, strength 7 ×
    // 3 = 21, magic damage 6 × 3 = 18 and MP 3 × 3 = 9. The other entries are the rows' plain
    // values, whatever the up level.
    EXPECT_EQ(block(total), plus(*bare._heroController, {33, 21, 5, 2, 3, 11, 2, 4, 5, 4, 18, 6, 9, 8}));
    EXPECT_EQ(total.Name, bare._heroController->Name);
    EXPECT_EQ(total._armor->LEVEL, 5);  // stack level + up level
    EXPECT_EQ(total._armor->Name, ZNDataManager::getEquipNameTranslation("TEST_ARMOR"));
    EXPECT_EQ(total._stone1->ID, 69001);
    // The free off hand has the empty block; the pieces sit on the figure's object.
    EXPECT_EQ(total._slaveHand->LEVEL, 0);
    EXPECT_EQ(&total._armor->gameObject(), worn.unit_model.get());
}

TEST_F(KnightSetup, SlotsThatAddNothing) {
    struct Case {
        const char* what;
        int heroId, stone, hand;
        bool secondStone;
        int handLevel;  // what the main hand's block is left at
    };
    // Stone 69002 would add 100 HP if it counted, so the block comparison would show it. The main
    // hand differs between the cases: an empty slot reads level 0, while a worn id without a row
    // keeps level 1 from its constructor.
    const Case cases[] = {
        {"second stone on a one-star knight", 5, 69002, 0, true, 0},
        {"item id without a row", 5, 0, 59999, false, 1},
    };
    const ZNBattleUnit& bare = knightUnit(hire(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int h = hire(c.heroId);
        if (c.stone) {
            dm().addStone(c.stone, 1, 0, 0, 1);
            dm().equipStone(h, c.stone, 1, 0, 0, 0, c.secondStone);
        }
        if (c.hand) {
            dm().addHandheld(c.hand, 1, 0, 0, 1);
            dm().equipHandheld(h, c.hand, 1, 0, 0, 0, true);
        }
        const ZNBattleUnit& u = knightUnit(h);
        EXPECT_EQ(block(*u._heroController), block(*bare._heroController));
        EXPECT_EQ(u._heroController->_masterHand->LEVEL, c.handLevel);
    }
    // The constructor block of a piece without a row: LEVEL 1, ID 1000.
    const int h = hire(5);
    dm().addHandheld(59999, 1, 0, 0, 1);
    dm().equipHandheld(h, 59999, 1, 0, 0, 0, true);
    EXPECT_EQ(knightUnit(h)._heroController->_masterHand->ID, 1000);
}

TEST_F(KnightSetup, AFourStarKnightWearsBothStones) {
    // The id gives the stars: 60005 / 20000 is 3, plus 1 makes four. The bare knight needs the
    // same id, as a one-star knight would be the wrong baseline.
    const ZNBattleUnit& bare = knightUnit(hire(60005));
    const int h = hire(60005);
    // Only the second slot is filled, so the extra 100 HP can come from nowhere else.
    wear(h, 0, 0, false, 69002, true);
    const ZNBattleUnit& u = knightUnit(h);
    EXPECT_TRUE(u._heroController->canEquipTwoStones);
    EXPECT_EQ(u.getUnitHP(), bare.getUnitHP() + 100);
}

TEST_F(KnightSetup, PotionGainsRaiseFourStatsAndThePlayersBonusesScaleTheTotal) {
    const int plain = hire(5);
    const int dosed = hire(5);
    auto k = dm().GetHeroOwnedByHashcode(dosed);
    k->set_n_hpPotionAdd("1000");
    k->set_n_strPotionAdd("200");
    k->set_n_mpPotionAdd("50");
    k->set_n_mgDamagePotionAdd("70");
    k->set_n_defPotionAdd("999");  // no term of the battle reads it
    const ZNBattleUnit& a = knightUnit(plain);
    const ZNBattleUnit& b = knightUnit(dosed);
    // These are lower bounds: a gain of 1000 must add more than 999, but the total may rise
    // further.
    EXPECT_GT(b.getUnitHP(), a.getUnitHP() + 999);
    EXPECT_GT(b.getUnitSTR(), a.getUnitSTR() + 199);
    EXPECT_GT(b.getUnitMP(), a.getUnitMP() + 49);
    EXPECT_GT(b.getUnitMGDamage(), a.getUnitMGDamage() + 69);
    EXPECT_EQ(b.getUnitDEF(), a.getUnitDEF());

    // The bonuses come after both units are built. Unit a keeps its earlier figures and serves as
    // the baseline below.
    dm().addHpPerc(50);
    dm().addStrPerc(20);
    dm().addMpPerc(10);
    dm().addMgDmgPerc(30);
    wear(plain, 49001, 0, false, 0, false);
    const ZNBattleUnit& c = knightUnit(plain);
    // Gear is added before the percentage, so the armour's 10 HP is worth 15 here and its 3 MP is
    // worth 3.3. Scaling the knight alone and adding the armour afterwards would fail.
    EXPECT_EQ(c.getUnitHP(), (a.getUnitHP() + 10) * 1.5f);
    EXPECT_EQ(c.getUnitSTR(), a.getUnitSTR() * 1.2f);
    EXPECT_EQ(c.getUnitMP(), (a.getUnitMP() + 3) * 1.1f);
    EXPECT_EQ(c.getUnitMGDamage(), a.getUnitMGDamage() * 1.3f);
    EXPECT_EQ(c.getUnitDEF(), a.getUnitDEF() + 5);  // int stats take no percentage
}

TEST_F(KnightSetup, SkillsStarsNameAndOriginals) {
    struct Case {
        int id, stars;
        std::vector<std::string> skills;
    };
    // Soldiers of one to five stars; an assassin (folded career code) of one star.
    const Case cases[] = {
        {5, 1, {"Taunt"}},
        {20005, 2, {"Taunt"}},
        {40005, 3, {"Taunt", "Block"}},
        {60005, 4, {"Taunt", "Block"}},
        {80005, 5, {"Taunt", "Block", "Slash"}},
    };
    // A soldier starts with one skill, gains the second at three stars and the third at five.
    // hire() derives the stars from the id, for example 40005 / 20000 = 2, plus 1 = 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ZNBattleUnit& u = knightUnit(hire(c.id));
        EXPECT_EQ(u.skills, c.skills);
        EXPECT_EQ(u._apController->skillNames, c.skills);
        EXPECT_EQ(u._apController->heroId, c.id);
        EXPECT_EQ(u._apController->_battleManager.get(), nullptr);  // no turn engine above it
        EXPECT_EQ(u.getUnitLEVEL(), c.stars);
        for (size_t i = 0; i < u.starImgs.size(); ++i) EXPECT_EQ(u.starImgs[i]->activeSelf(), int(i) < c.stars);
        EXPECT_EQ(u.nameText->color, u.nameColors[size_t(c.stars - 1)]);
        EXPECT_EQ(u.nameText->text, u._heroController->Name);
        EXPECT_FALSE(u.knightPromoteNum->diaImg->activeSelf());
        EXPECT_TRUE(u.showEnemyBlood);
        EXPECT_EQ(u.originalSTR, u.getUnitSTR());
        EXPECT_EQ(u.originalDEF, u.getUnitDEF());
    }
    // A plain unit without controllers is enough here, because adding skills by career needs only
    // the career and the star count.
    ZNBattleUnit unit;
    unit.addSkillByCareerType(C::Tamer, 5);
    EXPECT_EQ(unit.skills, (std::vector<std::string>{"Guardian", "GoBallistic", "Therapeutic"}));
    // Emptied so that the Tamer's skills can't be taken for the result of the next call.
    unit.skills.clear();
    unit.addSkillByCareerType(C(13), 5);  // outside the careers
    EXPECT_TRUE(unit.skills.empty());
}

TEST_F(KnightSetup, OriginalsIncludeARateAlreadyInForce) {
    // The rate has to be in force before the unit is built, because setup stores the original
    // strength with the rate applied: a raw 100 would be kept as 110.
    manager->abilityDamageRate = 10;
    const ZNBattleUnit& u = knightUnit(hire(5));
    EXPECT_EQ(u.originalSTR, u._heroController->STR + u._heroController->STR * 10.0f / 100.0f);
}

TEST_F(KnightSetup, AboveFiveStarsTheGemBadgeCountsTheRest) {
    const int h = hire(80005);
    // Five stars from the id plus two upgrades make level 7. The badge shows only the part above
    // five, and the star images go dark.
    dm().GetHeroOwnedByHashcode(h)->set_starNumUpgradeTimes(2);
    const ZNBattleUnit& u = knightUnit(h);
    EXPECT_EQ(u.getUnitLEVEL(), 7);
    for (const auto& star : u.starImgs) EXPECT_FALSE(star->activeSelf());
    EXPECT_TRUE(u.knightPromoteNum->diaImg->activeSelf());
    EXPECT_EQ(u.knightPromoteNum->diaNumText->text, "2");
    // Level 7 would point past the sixth colour, so the index stops at 5.
    EXPECT_EQ(u.nameText->color, u.nameColors[5]);
}

TEST_F(KnightSetup, AnUnknownHashCodeSetsUpKnightZeroAndSaysSo) {
    // Capturing starts before the unit is built, as both lines are logged during setup.
    LogLines log;
    const ZNBattleUnit& u = knightUnit(424242);
    EXPECT_EQ(log.count("424242"), 2);  // the warning and the name line
    EXPECT_EQ(u.unitHashcode, 424242);
    // The unit falls back to a hero with ID 0 and empty gear blocks, but keeps the hash code it
    // was asked for.
    EXPECT_EQ(u._heroController->_hero->ID, 0);
    EXPECT_EQ(u._heroController->_armor->LEVEL, 0);
}

TEST(NameColour, BelowOneStarTakesTheFirstColour) {
    // The index is the level minus 1, held between 0 and 5: 3 gives 2, -3 gives 0 and 9 gives 5.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {3, 2}, {6, 5}, {9, 5}};
    for (auto [level, index] : cases) EXPECT_EQ(ZNBattleUnit::nameColorIndex(level), index) << level;
}
