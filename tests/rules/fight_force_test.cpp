/*
 * Checks how a knight's fight force is worked out and what is built on it. A knight's stats,
 * potion gains included, go through getKnightPower with the level, and worn items add a term from
 * their table rows, raised by the player's bonus percentages. Small tables written by the fixture
 * keep the item figures easy to follow by hand. The last test uses the force to rank the roster,
 * to read values by rank and to add up the team.
 */
#include "support/rules_world.h"

#include "rules/ZNBasicProperty.h"

class FightForce : public SeatedGameTest {
protected:
    FightForce() {
        // Most rows carry a single stat, so a case can show the weight of that stat alone. Row
        // 41002 mixes all four.
        writeAsset("Data/armor.csv", "id,hp,str,mp,mgDamage\n41001,100,0,0,0\n41002,37,3,5,9\n");
        writeAsset("Data/handheld.csv", "id,hp,str,mp,mgDamage\n51001,0,30,0,0\n51002,0,0,0,50\n");
        // A repeated id: every matching row counts.
        writeAsset("Data/stone.csv", "id,hp,str,mp,mgDamage\n61001,0,0,40,0\n61002,50,0,0,0\n61002,50,0,0,0\n");
    }
    Number force(int hash) { return dm().getHeroWithEquipFightForce(hash); }
    // The first four raise one stat each. The last works on those bonuses: with hp 100, 10 % and
    // 50 % give 115 and not 160.
    void bonuses(int hp, int str, int mp, int mg, int all) {
        player().set_addHpPerc(hp);
        player().set_addStrPerc(str);
        player().set_addMpPerc(mp);
        player().set_addMgDmgPerc(mg);
        player().set_allBuffPerc(all);
    }
};

TEST_F(FightForce, KnightPowerRoundsEachStep) {
    // The sum is hp + 2 * str + magic damage / 2 + mp, here 100 + 40 + 15 + 10 = 165. The tenth is
    // rounded before the level multiplies it: 17 * 3 = 51, where rounding last would give 50.
    // Level 0 gives 0 whatever the stats are.
    struct Case {
        int hp, str, mg, mp, lv;
        int power;
    };
    const Case cases[] = {
        {100, 20, 30, 10, 3, 51},  // 165 / 10 = 16.5 -> 17, times 3
        {95, 0, 0, 0, 7, 70},
        {0, 0, 5, 0, 1, 0},        // 5 / 2 -> 3, 3 / 10 -> 0
        {1000, 500, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZNDataManager::getKnightPower(Number(c.hp), Number(c.str), Number(c.mg), Number(c.mp), c.lv), c.power)
            << c.hp << " " << c.str << " " << c.mg << " " << c.mp << " " << c.lv;
}

TEST_F(FightForce, AKnightWithoutItemsIsItsKnightPowerAtItsLevel) {
    const int h = hire(40005, 5000);
    const Number f = force(h);
    // The force has to be asked for first, because the comparison uses the stats found in _hero
    // after that call.
    const ZNBasicProperty& block = *dm()._hero;
    const int level = dm().getLevelByExp(Number(5000));
    EXPECT_GT(level, 1);
    EXPECT_EQ(f, ZNDataManager::getKnightPower(block.HP, block.STR, block.MGDamage, block.MP, level));
    EXPECT_GT(f, 0);
    // Asking for the force also records it in the achievement data, as an int.
    EXPECT_EQ(player().achievementDatas()->ownKnightFightForce(), f.ConvertNumberToInt());
    EXPECT_EQ(force(hire(40005, 5000)), f);  // the same id and experience: the same force
}

TEST_F(FightForce, WornItemsAddTheirTableStatsRaisedByTheBonuses) {
    // One worn piece. The slot letter selects the equip call and its hand or stone flag in the
    // switch below.
    struct Wear {
        char slot;  // armour, main hand, off hand, stone 1, stone 2
        int id;
    };
    // itemTerm is what the items add to the force of the bare knight. The sword in both hands
    // gives 2 * 30 * 2 = 120 and so 12; mp 40 with 25 % is 50 and so 5.
    struct Case {
        const char* what;
        std::vector<Wear> worn;
        int hp, str, mp, mg, all;  // bonus percentages
        int itemTerm;
    };
    const Case cases[] = {
        {"hp 100 with 10 % and statues 50 %: 115 / 10 -> 12", {{'a', 41001}}, 10, 0, 0, 0, 50, 12},
        {"hp 100 without bonus", {{'a', 41001}}, 0, 0, 0, 0, 0, 10},
        {"the same sword in both hands counts twice", {{'m', 51001}, {'o', 51001}}, 0, 0, 0, 0, 0, 12},
        {"magic damage only: 50 / 2 / 10 -> 3", {{'m', 51002}}, 0, 0, 0, 0, 0, 3},
        {"mp 40 with 25 %", {{'s', 61001}}, 0, 0, 25, 0, 0, 5},
        {"a repeated row counts each time", {{'t', 61002}}, 0, 0, 0, 0, 0, 10},
        {"an id with no row adds nothing", {{'a', 49999}}, 0, 0, 0, 0, 0, 0},
        // hp 137, str 33, mp 45, magic 59: (137 + 66 + 30 + 45) / 10 = 27.8
        {"every slot", {{'a', 41002}, {'m', 51001}, {'o', 51002}, {'s', 61001}, {'t', 61002}}, 0, 0, 0, 0, 0, 28},
    };
    for (const auto& c : cases) {
        bonuses(c.hp, c.str, c.mp, c.mg, c.all);
        const int h = hire(20005);
        // Measured after the bonuses are set, so the subtraction leaves only the items' part. A
        // new knight for each case starts with empty slots.
        const Number bare = force(h);
        for (const auto& w : c.worn) {
            // The item's level, up-level and stored force do not count.
            switch (w.slot) {
                // Nothing is put in the bag before equipping, so the force counts the ids in the
                // slots without needing a stack behind them.
                case 'a': dm().equipArmor(h, w.id, 9, 3, 0, 99999); break;
                case 'm': dm().equipHandheld(h, w.id, 9, 3, 0, 99999, true); break;
                case 'o': dm().equipHandheld(h, w.id, 9, 3, 0, 99999, false); break;
                case 's': dm().equipStone(h, w.id, 9, 3, 0, 99999, false); break;
                case 't': dm().equipStone(h, w.id, 9, 3, 0, 99999, true); break;
            }
        }
        EXPECT_EQ(force(h) - bare, c.itemTerm) << c.what;
    }
}

TEST_F(FightForce, PotionGainsRaiseTheBaseStatsButDefenceDoesNotCount) {
    const int plain = hire(80005);
    // A second knight with the same id serves as the control: potions given to one must not change
    // the other.
    const int drunk = hire(80005);
    const Number before = force(drunk);
    EXPECT_EQ(force(plain), before);

    dm().addHeroPermanentDef(drunk, Number(500));
    EXPECT_EQ(knight(drunk)->n_defPotionAdd(), "500");
    EXPECT_EQ(force(drunk), before);

    dm().addHeroPermanentHp(drunk, Number(50));
    dm().addHeroPermanentHp(drunk, Number(50));
    // Gains add up, 50 + 50 = 100, and are stored as text.
    EXPECT_EQ(knight(drunk)->n_hpPotionAdd(), "100");
    const Number withHp = force(drunk);
    EXPECT_GT(withHp, before);
    for (auto add : {&ZNDataManager::addHeroPermanentStr, &ZNDataManager::addHeroPermanentMp,
                     &ZNDataManager::addHeroPermanentMgDamage}) {
        // Measured anew on each turn, so every stat has to raise the force by itself. A gain of
        // 200 is large enough not to vanish when the tenth is rounded.
        const Number was = force(drunk);
        (dm().*add)(drunk, Number(200));
        EXPECT_GT(force(drunk), was);
    }
    EXPECT_EQ(force(plain), before);

    dm().addHeroPermanentHp(777777, Number(5));  // no knight: nothing changes
    EXPECT_EQ(knight(plain)->n_hpPotionAdd(), "0");
}

TEST_F(FightForce, RankingByForceAndTheValuesReadByPosition) {
    // With no knights, each of these answers with zeros.
    EXPECT_EQ(dm().getHeroOwnedByPower(1), 0);
    EXPECT_EQ(dm().getHeroPotionAddStrByPower(1), "0|0|0|0|0");
    EXPECT_EQ(dm().GetHeroTeamFightForce(), 0);

    const int mid = hire(40005, 5000);
    const int weak = hire(5, 0, 1);
    const int strong = hire(80005, 50000);
    dm().addHeroPermanentHp(strong, Number(120));
    dm().addHeroPermanentMp(strong, Number(30));

    // The result is a sorted list of its own, strongest first; the hiring order was mid, weak,
    // strong.
    const auto ranked = dm().GetHeroOwnedByFightForce();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0]->hashCode(), strong);
    EXPECT_EQ(ranked[1]->hashCode(), mid);
    EXPECT_EQ(ranked[2]->hashCode(), weak);
    EXPECT_EQ((*player().heroesOwned)[0]->hashCode(), mid);  // the roster keeps its order

    // Positions start at 1 and give the knight's id, not its code. Position 0 and those past the
    // last knight give 0.
    EXPECT_EQ(dm().getHeroOwnedByPower(1), 80005);
    EXPECT_EQ(dm().getHeroOwnedByPower(3), 5);
    EXPECT_EQ(dm().getHeroOwnedByPower(4), 0);
    EXPECT_EQ(dm().getHeroOwnedByPower(0), 0);
    EXPECT_EQ(dm().getHeroStarNumUpgradeTimesByPower(3), 1);
    EXPECT_EQ(dm().getHeroStarNumUpgradeTimesByPower(4), 0);
    // Of the five parts, hp stands first and mp fourth, as the gains of 120 and 30 show.
    EXPECT_EQ(dm().getHeroPotionAddStrByPower(1), "120|0|0|30|0");
    EXPECT_EQ(dm().getHeroPotionAddStrByPower(2), "0|0|0|0|0");
    EXPECT_EQ(dm().getHeroPotionAddStrByPower(4), "0|0|0|0|0");

    EXPECT_EQ(dm().GetHeroTeamFightForce(), 0);
    // Seats 0 and 3 are filled and the ones between stay empty. The team's force is the sum over
    // seated knights, so the middle one, owned but not seated, adds nothing.
    dm().SetHeroTeam(0, weak);
    dm().SetHeroTeam(3, strong);
    EXPECT_EQ(dm().GetHeroTeamFightForce(), force(weak) + force(strong));
    // The achievement holds the force of the strongest single knight, not the team's sum.
    EXPECT_EQ(player().achievementDatas()->ownKnightFightForce(), force(strong).ConvertNumberToInt());
}
