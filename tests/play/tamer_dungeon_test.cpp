// The tamer dungeon from the town: the tamer's quest picks one strong knight, the run
// fights with that knight alone among marked enemies, and the won hundredth level ends
// the run and finishes the quest's dungeon step.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "knights/careers/KVTamerPanel.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Steps the game a quarter second at a time until the condition holds or the limit is used up. The
// condition is read before each step and once more after the last, so a limit of 15 gives up to 60
// steps and 61 reads, and a change made by the final step still counts.
bool until(PlayWorld& w, const std::function<bool()>& done, float limit) {
    for (float t = 0; t < limit; t += 0.25f) {
        if (done()) return true;
        w.advance(0.25f);
    }
    return done();
}

TEST(TamerDungeon, OneStrongKnightFightsMarkedEnemiesAndTheHundredthLevelEndsTheRun) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    auto& gm = ZNGameManager::Instance();
    auto& p = *dm.playerData;
    // With the roster emptied first, the knight created below is the only one owned, so the first
    // cell of the selection grid tapped later has to be his.
    p.heroesOwned->clear();
    p.Set_heroesOwned();
    const int hash = 515151;
    dm.setHeroOwned(ZNDataManager::CreateHeroId(0, 5), 5, Number(0), hash, "NoMan", Number(1), 10);
    dm.GetHeroOwnedByHashcode(hash)->set_n_hpPotionAdd("900000000");
    // Stops the test here if the potion bonus does not lift the knight to the dungeon's required
    // force, since the steps after it depend on his being strong enough.
    ASSERT_GE(dm.getHeroWithEquipFightForce(hash), Number(KVTamerPanel::kDungeonPower));
    w.load("HomeScene");
    w.advance(1);
    p.set_kingdomLv(30);
    p.set_TamerUnlock(2);  // the first two steps of the quest are done

    const std::string panel = "HomeCanvas/TamerPanel/";
    w.object("HomeCanvas/Map/Content/Ground/NewClassButton").getComponent<platform::Button>()->click();
    w.advance(1);
    w.tap("HomeCanvas/NewClassUnlockPanel/Career" + std::to_string(int(ZNConstants::CareerType::Tamer)));
    w.tap("HomeCanvas/NewClassUnlockPanel/EnterButton");
    w.advance(1);
    w.tap(panel + "Tab2");
    w.advance(0.5f);
    ASSERT_TRUE(w.object(panel + "Page2").activeInHierarchy());
    w.tap(panel + "Page2/Dungeon/SelectHero/AddButton");
    w.advance(1);
    w.tap("HomeCanvas/HeroesSelect/Grid/Content/Row0/Cell0");
    w.advance(1);
    // The hash ties the pick to the battle: the same number is expected later in the unit's object
    // name, HERO515151.
    ASSERT_EQ(gm.tmaerDungeonSelectedHashcode, hash);
    w.tap(panel + "Page2/Dungeon/EnterDungeonButton");
    ASSERT_EQ(gm.gameType, ZNConstants::GameType::TmaerDungeon);

    ZNGameManager::Instance().DEBUG_GODLIKE = true;
    dm.settingData->set_isAutoBattle(true);
    w.reach("GameScene");
    ZNBattleManager& bm = *ZNGameController::Instance()->battleManager;
    // Both sides must have units before going on, because the code below takes the front of the
    // hero list and loops over the enemies.
    ASSERT_TRUE(until(w, [&] { return !bm.remainingEnermyUnits.empty() && !bm.remainingHeroUnits.empty(); }, 15));
    ASSERT_EQ(bm.remainingHeroUnits.size(), 1u) << "the chosen knight fights alone";
    EXPECT_EQ(bm.remainingHeroUnits.front()->gameObject().name(), "HERO" + std::to_string(hash));
    EXPECT_EQ(bm.specialEnemyLevelList[0].size(), 17u);
    EXPECT_EQ(bm.specialEnemyLevelList[1].size(), 17u);
    ZNGameController& gc = *ZNGameController::Instance();
    ASSERT_TRUE(gc.potionBtn);
    EXPECT_FALSE(gc.potionBtn->activeSelf()) << "no potions in the dungeon";

    // Straight to the last level: its win ends the run and finishes the quest step.
    gm.currentLevel = 100;
    for (auto& enemy : bm.remainingEnermyUnits) {
        ZNBattleUnit* e = enemy.get();
        // Twice the full health in one blow, so an enemy with a maximum of 500 takes 1000, with
        // the lone knight passed along as the unit behind it.
        e->_hpController->getDamaged(e->_hpController->MaxHp + e->_hpController->MaxHp, false,
                                     bm.remainingHeroUnits.front().get(), false);
    }
    ASSERT_TRUE(until(w, [&] {
        // Looked up afresh on each read and tested for null before its layer is, rather than
        // relying on the reference taken when the battle began.
        ZNGameController* gc = ZNGameController::Instance();
        return gc && gc->gameSuccessHutLayer && gc->gameSuccessHutLayer->activeSelf();
    }, 60)) << "the won hundredth level shows the dungeon's result";
    // One step on from the 2 set before the dungeon was entered.
    EXPECT_EQ(p.TamerUnlock(), 3);
    gm.DEBUG_GODLIKE = false;
}

}  // namespace
