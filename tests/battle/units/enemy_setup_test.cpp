/*
 * Builds enemies from the roster the way a battle does and checks what arrives on the unit: the
 * scaled values, the figure, the resistances and the shadow. The helper placed() sets the level,
 * creates the unit from a template and initialises it by id. Level and difficulty are global to
 * the game, so they have to be set before the unit is built.
 */
#include "unit_world.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/units/DDAManager.h"

class EnemySetup : public UnitWorld {
protected:
    // The order matters: the level goes in first because the row is scaled during initialisation,
    // and the unit gets its battle manager before initEnemyController runs. settle() then lets the
    // new unit finish starting up before a test reads it.
    ZNBattleUnit& placed(int id, int level, bool boss = false) {
        gm().currentLevel = level;
        platform::Object* o = engine->resources().instantiate(boss ? BattleUnitTemplates::kBoss
                                                                    : BattleUnitTemplates::kEnemy);
        ZNBattleUnit& u = *o->getComponent<ZNBattleUnit>();
        u._battleManager = manager;
        u.initEnemyController(id);
        settle();
        return u;
    }
};

TEST_F(EnemySetup, AnEnemyFightsWithItsRowScaledAndFacesLeft) {
    // 10001: hp 9, str 2, goldRate 36, def 2, speed 8 in the roster.
    ZNBattleUnit& u = placed(10001, 15);
    const ZNEnemyController& s = *u._enemyController;
    EXPECT_EQ(s.HP, 9);
    EXPECT_EQ(s.STR, 2);
    // Half the goldRate of 36, the same halving that EnemyScaling applies to gold at level 15,
    // while HP and strength stay as in the row.
    EXPECT_EQ(s.GoldRate, 18);
    EXPECT_EQ(s.DEF, 2);
    EXPECT_EQ(s.SPEED, 8);
    EXPECT_EQ(s.ID, 10001);
    EXPECT_EQ(s.LEVEL, 1);
    EXPECT_EQ(u.getUnitName(), "ENEMY_NAME_10001") << "the term as stored";
    EXPECT_EQ(u.unitId, 10001);
    EXPECT_FALSE(u.isFacingRight);
    EXPECT_FALSE(u.isBoss);
    EXPECT_EQ(u._hpController->MaxHp, 9) << "the HP controller reads the scaled block";
    ASSERT_TRUE(u.unit_character_model->currentCharacterModel());
    EXPECT_EQ(int(u.unit_character_model->currentCharacterModel()->modelType), 9);
}

TEST_F(EnemySetup, AnUnknownIdKeepsTheEmptyBlock) {
    ZNBattleUnit& u = placed(424242, 15);
    EXPECT_EQ(u._enemyController->HP, Number::Zero);
    // 1000 is the id a block carries before any row is loaded. With no row for 424242, HP stays
    // zero too.
    EXPECT_EQ(u._enemyController->ID, 1000);
}

TEST_F(EnemySetup, ResistancesShowOnlyAbove500AndTheDifficultyCounts) {
    DDAManager::Instance().StartLevel = 50;
    const int resisting = 10045;  // physReduce in the roster
    const ResourceTable table = dm().ReadFromCSV("enemy");
    // Makes sure the row has a physical resistance at all. Otherwise the zero expected at level
    // 500 would prove nothing.
    ASSERT_GT(table.findRow("id", std::to_string(resisting))->getInteger("physReduce"), 0);
    DDAManager::Instance().setDDALevel(0);
    EXPECT_EQ(placed(resisting, 500).physReduce, 0);
    // 500 + 1 passes the edge at 500, with the same enemy on the same level.
    DDAManager::Instance().setDDALevel(1);
    ZNBattleUnit& u = placed(resisting, 500);
    EXPECT_GT(u.physReduce, 0);
    EXPECT_TRUE(u.physIcon->activeSelf());
}

TEST_F(EnemySetup, FinalBossesStandWithoutAShadow) {
    // An ordinary boss keeps its shadow, which shows that the missing one below depends on which
    // boss it is and not on the boss template.
    EXPECT_TRUE(placed(10101, 10, true).shadowImg->activeSelf());
    ZNBattleUnit& last = placed(10112, 100, true);
    EXPECT_TRUE(last.isBoss);
    EXPECT_FALSE(last.shadowImg->activeSelf());
}
