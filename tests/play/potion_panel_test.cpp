// Potions in a level played by hand: the potion button opens the panel, a potion is
// chosen, spent on a tapped enemy as the knight's action, taken back before its target is
// chosen, and a potion without a target starts on its own.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "platform/ui/event_system.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVSingleBagItem.h"
#include "skills/potions/KVPotionDetail.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drives a hand-played battle through its canvas and checks the potion stock, the battle flags and
// the units after the taps. The fixture prepares three knights and one of each potion before
// GameScene loads; each test then waits for a knight's turn, picks a potion with choose and
// presses UseButton. An accepted potion leaves the stock at that press, before a target is tapped,
// and CancelButton puts it back, so one turn can try several potions.
constexpr int kDamagePotion = 10062, kStormPotion = 10065, kRevivePotion = 10041, kHealPotion = 10043;
constexpr const char* kPanel = "GameCanvas/PotionPanel";

class PotionPlay : public ::testing::Test {
  protected:
    PotionPlay() {
        ZNDataManager& dm = ZNDataManager::Instance();
        // The team has six places; the loop fills 0 to 2 with hashes and places 3 to 5 keep 0. The
        // same hash goes to setHeroOwned and to the team, which is what ties a place to its
        // knight.
        auto team = std::make_shared<std::vector<int>>(6, 0);
        int slot = 0;
        for (int id : {5, 100005, 200005}) {
            const int hash = dm.getKnightUniqHashcode("potion/" + std::to_string(id));
            dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
            (*team)[size_t(slot++)] = hash;
        }
        dm.playerData->heroesTeam = team;
        dm.playerData->Set_heroesTeam();
        // With auto battle on, the turn would not be left open for the player, and knightWaits is
        // what every test here starts from.
        dm.settingData->set_isAutoBattle(false);
        for (int id : {kDamagePotion, kStormPotion, kRevivePotion, kHealPotion}) dm.addPotion(id, true, 1);
        ZNGameManager::Instance().currentLevel = 1;
        w.load("GameScene");
    }
    ZNBattleManager& bm() { return *ZNGameController::Instance()->battleManager; }
    ZNGameManager& gm() { return ZNGameManager::Instance(); }
    int count(int id) { return ZNDataManager::Instance().getPotionNum(id); }

    // Looks before each step of 0.1 s, so a condition that already holds costs no game time, and
    // once more after the last step. A limit of 30 allows about 300 steps.
    bool until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += 0.1f) {
            if (done()) return true;
            w.advance(0.1f);
        }
        return done();
    }
    bool knightWaits() {
        return bm().isWaitingPlayerAction && bm().currentActionUnit && bm().currentActionUnit->isHero();
    }
    // Opens the panel and taps the cell holding the potion.
    void choose(int id) {
        w.tap("GameCanvas/PotionButton");
        w.advance(0.5f);
        for (int i = 0; i < 12; ++i) {
            const std::string cell = std::string(kPanel) + "/PotionList/Potion" + std::to_string(i);
            if (w.object(cell).getComponent<KVSingleBagItem>()->id == id) {
                w.tap(cell);
                return;
            }
        }
        // FAIL returns from choose only; the calling test records the failure and carries on.
        FAIL() << "no cell holds potion " << id;
    }
    // A unit stands in the world and not on the canvas, so its position is turned into a screen
    // point for the tap. The two frames let the queued tap be handled before the caller checks
    // anything.
    void tapUnit(ZNBattleUnit& u) {
        platform::Engine& e = w.engine();
        platform::ui::queueTap(e, platform::worldToScreen(e, platform::worldPositionOf(u.gameObject())));
        w.frames(2);
    }

    PlayWorld w;
};

TEST_F(PotionPlay, APotionIsSpentOnATappedEnemyAndCanBeTakenBackFirst) {
    ASSERT_TRUE(until([&] { return knightWaits(); }, 30)) << "no knight's turn came";
    choose(kDamagePotion);
    EXPECT_EQ(w.text(std::string(kPanel) + "/PotionDetail/itemNum"), "X1");
    w.tap(std::string(kPanel) + "/PotionDetail/UseButton");
    w.advance(0.5f);
    // The stock drops from 1 to 0 as soon as UseButton is pressed, while isUsingPotion shows that
    // the target is still to be chosen.
    EXPECT_EQ(count(kDamagePotion), 0);
    EXPECT_TRUE(gm().isUsingPotion);
    EXPECT_FALSE(gm().isGamePaused) << "the panel closed";
    EXPECT_TRUE(bm().cancelButton->activeSelf());

    w.tap("GameCanvas/CancelButton");
    EXPECT_EQ(count(kDamagePotion), 1) << "given back as a new stack";
    EXPECT_FALSE(gm().isUsingPotion);
    EXPECT_TRUE(knightWaits()) << "the turn is still open";

    choose(kDamagePotion);
    w.tap(std::string(kPanel) + "/PotionDetail/UseButton");
    w.advance(0.6f);
    // The Ref is held across the blast because the enemy may be gone afterwards; the later check
    // tests it for null before reading isDead or the hit points.
    platform::Ref<ZNBattleUnit> enemy = bm().remainingEnermyUnits.front();
    const Number before = enemy->_hpController->CurrentHp;
    tapUnit(*enemy);
    EXPECT_FALSE(gm().isUsingPotion) << "the effect started";
    EXPECT_FALSE(bm().cancelButton->activeSelf());
    w.advance(3);
    EXPECT_TRUE(!enemy || enemy->isDead || enemy->_hpController->CurrentHp < before) << "the blast hit";
    EXPECT_EQ(count(kDamagePotion), 0);
    // UseButton was pressed twice, and the cancel between does not take its use off the count.
    EXPECT_EQ(ZNDataManager::Instance().getAchievementDataByType("usePotion"), 2) << "each use counts";
}

TEST_F(PotionPlay, APotionWithoutTargetStartsOnTheNextFrameAndReviveMarksTheFallen) {
    ASSERT_TRUE(until([&] { return knightWaits(); }, 30));
    ZNBattleUnit* fallen = nullptr;
    // Ends with the last knight that is not the acting one, so the open turn is not disturbed when
    // that knight is marked dead.
    for (auto& k : bm().allHeroUnits)
        if (k.get() != bm().currentActionUnit.get()) fallen = k.get();
    ASSERT_NE(fallen, nullptr);
    // Only the flag is set, with no damage dealt, so the test can put the knight back by clearing
    // it before the storm potion is used.
    fallen->isDead = true;

    choose(kHealPotion);
    w.tap(std::string(kPanel) + "/PotionDetail/UseButton");
    w.advance(0.5f);
    EXPECT_FALSE(fallen->isOptionTarget) << "only revive potions reach the fallen";
    // Cancelling closes the target choice and keeps the turn open, which the next choose needs.
    w.tap("GameCanvas/CancelButton");
    choose(kRevivePotion);
    w.tap(std::string(kPanel) + "/PotionDetail/UseButton");
    w.advance(0.5f);
    EXPECT_TRUE(fallen->isOptionTarget);
    w.tap("GameCanvas/CancelButton");
    fallen->isDead = false;

    choose(kStormPotion);
    w.tap(std::string(kPanel) + "/PotionDetail/UseButton");
    // Two frames and no tap on a unit: the damage potion would still be waiting for its target
    // here.
    w.frames(2);
    EXPECT_FALSE(gm().isUsingPotion) << "no tap needed";
    EXPECT_EQ(count(kStormPotion), 0);
}

} // namespace

namespace {
TEST_F(PotionPlay, AnUnreadableEffectKeepsThePotionAndSaysSo) {
    ASSERT_TRUE(until([&] { return knightWaits(); }, 30));
    choose(kHealPotion);
    auto* detail = w.object(std::string(kPanel) + "/PotionDetail").getComponent<KVPotionDetail>();
    // A known value is planted so that a refusal which had already written part of the effect
    // would show up as a change.
    bm().potionFuncionName = "damage"; // what an earlier potion left
    // One text chains three effects, the other names an effect called fly; both must be refused
    // before the potion is spent.
    for (const char* special : {"addHP:1|addMP:2|addHP:3", "fly:10"}) {
        detail->specialStr = special;
        // The second pass presses UseButton without calling choose again, so it relies on the
        // first refusal leaving the panel open.
        w.tap(std::string(kPanel) + "/PotionDetail/UseButton");
        EXPECT_EQ(count(kHealPotion), 1) << special;
        EXPECT_FALSE(gm().isUsingPotion) << special;
        EXPECT_EQ(bm().potionFuncionName, "damage") << "nothing written for " << special;
        EXPECT_TRUE(w.logged(special));
    }
    EXPECT_TRUE(knightWaits());
}
} // namespace
