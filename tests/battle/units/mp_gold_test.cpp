/*
 * Checks that mana stays between zero and the unit's maximum, what a kill pays under bonuses and
 * game modes, and how the gold caption credits coins. The units come from the shared fixture, and
 * the tests change the game and data managers it exposes. Where a controller also drives a label,
 * the number and the text are checked together.
 */
#include "unit_world.h"

#include "battle/units/ZNGoldController.h"
#include "platform/ui/text.h"

class ManaAndGold : public UnitWorld {};

TEST_F(ManaAndGold, PayingStopsAtZeroAndGainsStopAtTheMaximum) {
    ZNBattleUnit& e = enemyUnit(100, 0, false, 60);
    ZNMpController& mp = *e._mpController;
    EXPECT_EQ(mp.MpMaxValue, 60);
    mp.setMp(Number(20));
    // 20 - 30 would be -10; value and label both settle at zero.
    mp.consumeMp(30);
    EXPECT_EQ(mp.CurrentMp, Number::Zero);
    EXPECT_EQ(mp.mpText->text, Number::Zero.ToString());

    mp.setMp(Number(50));
    mp.addMp(Number(50));
    // 50 + 50 is cut to the maximum of 60, which fills the bar to a scale of 1.
    EXPECT_EQ(mp.CurrentMp, 60);
    EXPECT_EQ(mp.addMpText->text, "+" + Number(50).ToString());  // the whole gain is shown
    EXPECT_FLOAT_EQ(mp.foreImage->transform.localScale.x, 1.0f);
    mp.setMp(Number(999));
    EXPECT_EQ(mp.CurrentMp, 60);

    gm().DEBUG_NOT_CONSUME_MP = true;
    mp.consumeMp(30);
    EXPECT_EQ(mp.CurrentMp, 60);
}

TEST_F(ManaAndGold, KillGold) {
    ZNBattleUnit& e = enemyUnit(100);
    e._enemyController->GoldRate = Number(100);
    EXPECT_EQ(e.getKillGold(), 100);

    // 100 plus 50 percent is 150, and the doubling, started just now, makes it 300.
    dm().addGoldPerc(50);
    dm().settingData->set_doubleCoinState(1);
    dm().settingData->set_doubleCoinStartTime(ZNDataManager::getMyCurrTime().momentText());
    EXPECT_EQ(e.getKillGold(), 300);

    ZNBattleUnit& k = knightUnit(hire(5));
    EXPECT_EQ(k.getKillGold(), Number::Zero);
    // The game mode overrides the bonuses: the enemy that just paid 300 pays nothing.
    gm().gameType = ZNConstants::GameType::TmaerDungeon;
    EXPECT_EQ(e.getKillGold(), Number::Zero);
}

TEST_F(ManaAndGold, TheCaptionCreditsTheCoinsAndHides) {
    ZNBattleUnit& e = enemyUnit(100);
    ZNGoldController& gold = *e._goldController;
    const Number before = dm().GetCoin();
    gold.showGold(Number(300));
    EXPECT_TRUE(gold.goldText->gameObject().activeSelf());
    EXPECT_EQ(gold.goldText->text, "<color=#FFFFFF>①</color>+" + Number(300).ToString());
    EXPECT_EQ(dm().GetCoin(), before + 300);

    gold.showGold(Number::Zero);  // the caption with 0; nothing credited
    EXPECT_EQ(dm().GetCoin(), before + 300);

    // A coin still under the parent must go together with the caption.
    engine->createObject("Coin", gold.goldParent.get());
    gold.hideGold();
    engine->step();
    EXPECT_EQ(gold.goldParent->childCount(), 0u);
    EXPECT_FALSE(gold.goldText->gameObject().activeSelf());
}
