/*
 * Drives timed battle effects through their whole life: a state, a counter and a changed value are
 * set by hand, a show call puts up the glyph or marker, and turns tick the counter down until the
 * effect ends and the value returns. The tests read the status line, the marker objects and the
 * unit's values after chosen ticks. Purifying, hiding, and marks that reach beyond a single unit
 * are covered as well.
 */
#include "unit_world.h"

#include "battle/units/DDAManager.h"
#include "platform/ui/text.h"

class StatusEffects : public UnitWorld {
protected:
    // One of the unit's own turns as the turn engine runs it: a sleeper is skipped when
    // asleep at the start; the ticks run either way. True when the unit acts.
    static bool turn(ZNBattleUnit& u) {
        // Read before the ticks, because checkStates can end the sleep. With a counter of 2 the
        // second tick wakes the unit, yet that turn is still lost; reading the state afterwards
        // would report it as a turn in which the unit acts.
        const bool asleep = u._currentSleepState == ZNConstants::SleepType::Sleep;
        u.checkStates();
        u.checkHpRegenStates();
        u.checkMpRegenStates();
        return !asleep;
    }
    static std::string line(const ZNBattleUnit& u) { return u.actionUnitStatusText->text; }
    static std::string sleepText(const ZNBattleUnit& u) {
        return u.unit_sleep->getComponentInChildren<platform::Text>(true)->text;
    }
};

TEST_F(StatusEffects, SleepTwoCostsTwoTurns) {
    ZNBattleUnit& e = enemyUnit(100);
    e._currentSleepState = ZNConstants::SleepType::Sleep;
    e.sleepStateLastTimes = 2;
    e.showSleepState();
    // Before the first tick the label is the bare count; after it the translated prefix stands in
    // front.
    EXPECT_EQ(sleepText(e), "2");
    EXPECT_EQ(line(e), "④");

    EXPECT_FALSE(turn(e));
    EXPECT_EQ(sleepText(e), ZNGameManager::T("SleepTimesLeft") + "1");
    EXPECT_TRUE(e.unit_sleep->activeSelf());
    EXPECT_FALSE(turn(e));
    EXPECT_FALSE(e.unit_sleep->activeSelf());
    EXPECT_EQ(line(e), "");
    EXPECT_TRUE(turn(e));
}

TEST_F(StatusEffects, DefenceRestoresTheOriginalOnTheThirdTurnWhateverWasWrittenMeanwhile) {
    ZNBattleUnit& k = knightUnit(hire(5));
    // Taken before the defence is raised, since 60 and then 75 overwrite the value. The counter
    // goes 3, 2, 1, 0: the 75 written after the first tick survives the second, and the third puts
    // this number back rather than the 60 the effect began with.
    const int original = k.getUnitDEF();
    k._currentDefenseState = ZNConstants::DefenseType::Defense;
    k.defenseStateLastTimes = 3;
    k.setUnitDEF(60);
    k.showShield();
    turn(k);
    k.setUnitDEF(75);  // a later skill
    turn(k);
    EXPECT_EQ(k.getUnitDEF(), 75);
    EXPECT_EQ(k._currentDefenseState, ZNConstants::DefenseType::Defense);
    turn(k);
    EXPECT_EQ(k.getUnitDEF(), original);
    EXPECT_EQ(k._currentDefenseState, ZNConstants::DefenseType::None);
    EXPECT_FALSE(k.unit_shield->activeSelf());
}

TEST_F(StatusEffects, EachEffectEndsWithItsCounterAndPutsItsValueBack) {
    ZNBattleUnit& k = knightUnit(hire(5));
    // The expected values are noted first, as the lines below replace each of them. All counters
    // are set to 1, so a single turn has to end all the effects together.
    const Number str = k.originalSTR, regen = k.originalHpRegen;
    const int ref = k.originalDmgRef;
    k._currentHealthState = ZNConstants::HealthType::Poisoning, k.healthStateLastTimes = 1;
    k.setPoisonDamage(Number(9));
    k._currentBlindState = ZNConstants::BlindType::Blind, k.blindStateLastTimes = 1, k.blindDegree = 30;
    k._currentRageState = ZNConstants::RageType::Rage, k.rageStateLastTimes = 1;
    k.setUnitSTR(str * 2.0f);
    k._currentTauntState = ZNConstants::TauntType::Taunt, k.tauntStateLastTimes = 1;
    k._currentHpAddState = ZNConstants::HpAddType::AddHp, k.hpAddStateLastTimes = 1;
    k.setUnitHpRegen(Number(500));
    k._currentHideState = ZNConstants::HideType::Hide, k.hideStateLastTimes = 1, k.isInvisibleToEnemy = true;
    k._currentMpAddState = ZNConstants::MpAddType::AddMp, k.mpAddStateLastTimes = 1;
    k.setUnitMpRegen(Number(5));
    k.BloodShieldStateLastTimes = 1;
    k.setUnitDmgReflection(80);
    // Dodge is put back from originalDodge, so the present value is stored there before the 30 is
    // added. In the other order the raised dodge would be taken for the original.
    k.originalDodge = k._heroController->DODGE;
    k._currentDodgeAddState = ZNConstants::DodgeType::AddDodge, k.dodgeAddStateLastTimes = 1;
    k._heroController->DODGE += 30;
    // The order of these calls is the order of the glyphs in the status line. Nine calls give
    // eight glyphs, because taunt has none and shows through its own marker object.
    for (auto show : {&ZNBattleUnit::showUnhealthState, &ZNBattleUnit::showBlindState, &ZNBattleUnit::showRageState,
                      &ZNBattleUnit::showTauntState, &ZNBattleUnit::showHpAddState, &ZNBattleUnit::showHideState,
                      &ZNBattleUnit::showMpAddState, &ZNBattleUnit::ShowBloodShield, &ZNBattleUnit::showDodgeState})
        (k.*show)();
    EXPECT_EQ(line(k), "⑤ぁ⑥⑧⑦⑨⑪Ⓔ");
    EXPECT_TRUE(k.unit_taunt->activeSelf());

    // One hit point leaves room for the healing to be seen. The result is 1 plus the restored
    // regeneration, neither the 500 set above nor anything reduced by the poison's 9, and the
    // minimum covers a regeneration larger than the bar.
    k._hpController->setHp(Number(1));
    turn(k);  // regeneration comes after the ticks, so the restored regeneration heals
    EXPECT_EQ(line(k), "");
    EXPECT_EQ(k.poisonDamagePerTurn, Number::Zero);
    EXPECT_EQ(k.blindDegree, 0);
    EXPECT_EQ(k.getUnitSTR(), str);
    EXPECT_EQ(k.getUnitHPRegenPerTurn(), regen);
    EXPECT_FALSE(k.isInvisibleToEnemy);
    EXPECT_EQ(k.getUnitMPRegenPerTurn(), Number::Zero);
    EXPECT_EQ(k.getUnitDmgReflection(), ref);
    EXPECT_EQ(k._heroController->DODGE, k.originalDodge);
    EXPECT_FALSE(k.unit_taunt->activeSelf());
    EXPECT_FALSE(k.unit_bloodShield->activeSelf());
    EXPECT_EQ(k._hpController->CurrentHp, std::min(Number(1) + regen, k._hpController->MaxHp));
}

TEST_F(StatusEffects, GlyphsAppearOnceAndOneHideRemovesThem) {
    ZNBattleUnit& k = knightUnit(hire(5));
    k.showRageState();
    k.showRageState();
    k.showHpAddState();
    EXPECT_EQ(line(k), "⑥⑧");
    // The line now reads ⑥⑧⑥, and one hide must take out both outer glyphs, not just the first it
    // finds.
    k.actionUnitStatusText->text += "⑥";  // however it got there twice
    k.hideRageState();
    EXPECT_EQ(line(k), "⑧");
    // Glyphs of a state that is not active are not shown, and a missing added dodge stays.
    k.showUnhealthState();
    k.showBlindState();
    k.showBreakDefenceState();
    EXPECT_EQ(line(k), "⑧");
    const int dodge = k.getUnitDODGE();
    // With the stored original 40 above the current dodge, a hide that copied it back blindly
    // would raise the dodge by 40.
    k.originalDodge = dodge + 40;
    k.HideDodgeState();
    EXPECT_EQ(k.getUnitDODGE(), dodge);
    // A counter of 0 leaves an effect until it is hidden.
    k._currentRageState = ZNConstants::RageType::Rage;
    turn(k);
    EXPECT_EQ(k._currentRageState, ZNConstants::RageType::Rage);
}

TEST_F(StatusEffects, PurifyEndsPoisonAndSleepOnly) {
    ZNBattleUnit& e = enemyUnit(100);
    e._currentHealthState = ZNConstants::HealthType::Poisoning, e.healthStateLastTimes = 3;
    e.setPoisonDamage(Number(4));
    e._currentSleepState = ZNConstants::SleepType::Sleep, e.sleepStateLastTimes = 2;
    e._currentRageState = ZNConstants::RageType::Rage, e.rageStateLastTimes = 2;
    e.showUnhealthState();
    e.showSleepState();
    e.showRageState();
    e.PurifyStates();
    EXPECT_EQ(line(e), "⑥");
    EXPECT_EQ(e._currentHealthState, ZNConstants::HealthType::Normal);
    EXPECT_EQ(e._currentSleepState, ZNConstants::SleepType::None);
    EXPECT_EQ(e.healthStateLastTimes + e.sleepStateLastTimes, 0);
    // Purifying resets state and counter but leaves the damage figure, whereas a counter that runs
    // out sets it to zero. The figure alone therefore does not tell whether a unit is poisoned.
    EXPECT_EQ(e.poisonDamagePerTurn, 4);
    EXPECT_EQ(e._currentRageState, ZNConstants::RageType::Rage);

    e.hideAllState();
    EXPECT_EQ(line(e), "");
    EXPECT_EQ(e.rageStateLastTimes, 2);  // counters stay
}

TEST_F(StatusEffects, TamerDungeonMarks) {
    ZNBattleUnit& add = enemyUnit(100);
    add.ShowAddHeroHpState();
    EXPECT_EQ(line(add), "Ⓑ");
    // The mark lasts five ticks: it is still there after four, and the next one removes both flag
    // and glyph.
    for (int i = 0; i < 4; ++i) turn(add);
    EXPECT_TRUE(add.TamerDungeon_addHpstate);
    turn(add);
    EXPECT_FALSE(add.TamerDungeon_addHpstate);
    EXPECT_EQ(line(add), "");

    ZNBattleUnit& core = enemyUnit(100);
    ZNBattleUnit& other = enemyUnit(100);
    // Switched off first, so that only ShowCoreState can be the reason it is active below.
    core.unit_core->setActive(false);
    core.ShowCoreState();
    EXPECT_EQ(DDAManager::Instance().BattleManager.get(), manager);
    EXPECT_TRUE(manager->isCoreExist);
    EXPECT_TRUE(core.unit_core->activeSelf());
    EXPECT_EQ(line(core), "Ⓒ");
    // The core flag sits on the battle manager, not on the unit, so a core on one enemy changes
    // what another one suffers: a hit of 10 does nothing while the core stands and the full 10
    // once it is hidden.
    EXPECT_EQ(other._hpController->getDamaged(Number(10), false, nullptr, true), Number::Zero);
    core.hideCoreState();
    EXPECT_FALSE(manager->isCoreExist);
    EXPECT_FALSE(core.unit_core->activeSelf());
    EXPECT_EQ(other._hpController->getDamaged(Number(10), false, nullptr, true), 10);
}
