/*
 * Checks how a unit's stat getters combine the raw fields of its controller with the ability rates
 * held by the battle manager. Setters write the raw field and the rates are applied on each read,
 * so a rate set back to zero takes effect at once. Enemies share the getters but not the rates.
 */
#include "unit_world.h"

class UnitStats : public UnitWorld {};

TEST_F(UnitStats, KnightsReadTheRunsAbilityRatesOnTopOfTheRawField) {
    ZNBattleUnit& k = knightUnit(hire(5));
    ZNBattleUnit& e = enemyUnit(100);
    for (ZNBattleUnit* u : {&k, &e}) {
        u->setUnitSTR(Number(100));
        u->setUnitMGDamage(Number(100));
        // Both branches are cast to the shared base so that the conditional yields a reference;
        // the writes below then reach the controller itself.
        ZNBasicProperty& raw = u->isHero() ? static_cast<ZNBasicProperty&>(*u->_heroController)
                                           : static_cast<ZNBasicProperty&>(*u->_enemyController);
        raw.CRI = 5;
        raw.DODGE = 7;
        raw.CRIDmg = 150;
        raw.GoldRate = Number(200);
    }
    manager->abilityDamageRate = 10;
    manager->abilityPhysicalRate = 10;
    manager->abilityMagicRate = 20;
    manager->abilityCRIRate = 50;
    manager->abilityDODGERate = 50;
    manager->abilityCRIDmgRate = 25;
    manager->abilityGoldRate = 50;

    EXPECT_EQ(k.getUnitSTR(), 121);       // 100 → 110 → 121: the second step uses the raised value
    EXPECT_EQ(k.getUnitMGDamage(), 132);  // 110 → 132
    // The bonus is rounded before it is added: 2.5 becomes 2 and 3.5 becomes 4. Rounding the sums
    // 7.5 and 10.5 to even would give 8 and 10.
    EXPECT_EQ(k.getUnitCRI(), 7);         // 5 + 2.5, halves to even
    EXPECT_EQ(k.getUnitDODGE(), 11);      // 7 + 3.5
    EXPECT_EQ(k.getUnitCRIDmg(), 175);
    EXPECT_EQ(k.getUnitGoldRate(), 300);
    // Enemies read the raw fields.
    EXPECT_EQ(e.getUnitSTR(), 100);
    EXPECT_EQ(e.getUnitCRI(), 5);
    EXPECT_EQ(e.getUnitDODGE(), 7);
    EXPECT_EQ(e.getUnitGoldRate(), 200);

    // A setter writes the raw field; the rate still applies on top.
    k.setUnitSTR(Number(200));
    EXPECT_EQ(k._heroController->STR, 200);
    EXPECT_EQ(k.getUnitSTR(), 242);
    manager->abilityDamageRate = 0;
    manager->abilityPhysicalRate = 0;
    EXPECT_EQ(k.getUnitSTR(), 200);
}

TEST_F(UnitStats, MpRegenerationIsAKnightsOnly) {
    ZNBattleUnit& k = knightUnit(hire(5));
    ZNBattleUnit& e = enemyUnit(100);
    k.setUnitMpRegen(Number(12));
    e.setUnitMpRegen(Number(12));
    EXPECT_EQ(k.getUnitMPRegenPerTurn(), 12);
    EXPECT_EQ(e.getUnitMPRegenPerTurn(), Number::Zero);
}

TEST_F(UnitStats, IconsFollowTheResistances) {
    ZNBattleUnit& e = enemyUnit(100);
    e.physReduce = 40;
    e.hasMagicShield = true;
    // Switched on beforehand, so the check below proves that refreshIcons turns it off.
    e.skillIcon->setActive(true);
    e.refreshIcons();
    EXPECT_TRUE(e.physIcon->activeSelf());
    EXPECT_FALSE(e.magicIcon->activeSelf());
    EXPECT_TRUE(e.mshieldIcon->activeSelf());
    EXPECT_FALSE(e.skillIcon->activeSelf());
    // A knight's template has no such parts: nothing to show, nothing breaks.
    knightUnit(hire(5)).refreshIcons();
}
