// The dimension boss from the town: the button's rules, then a whole first fight: the
// confirm, the boss's opening dialogue, a won level 100 and the ending dialogue at home.
#include "battle/scene/KVDimensionBoss.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/object.h"
#include "platform/engine/settings_store.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "support/town_offers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// Each test seeds the player's data, loads the town through home() and works on the boss button
// there. The first test changes the best level and the team to see when the button shows and what
// it answers. The second follows one fight through the scenes, using until() to wait for battle
// states and readDialogue() to tap through the boss's lines. The fixture supplies a team of three
// knights, which the second test needs in order to fight.
constexpr const char* kButton = "HomeCanvas/Map/Content/Ground/BossButton";
constexpr const char* kLayer = "DialogCanvas/DialogLayer";

struct DimensionBoss : ::testing::Test {
    DimensionBoss() {
        auto team = std::make_shared<std::vector<int>>();
        for (int id : {5, 100005, 200005}) {
            const int hash = dm().getKnightUniqHashcode("boss/" + std::to_string(id));
            dm().setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
            team->push_back(hash);
        }
        dm().playerData->heroesTeam = team;
        dm().playerData->Set_heroesTeam();
        dm().settingData->set_first_time_fail_game(1);
    }
    // The flag sits on a manager reached through a static Instance(), so it is cleared here, where
    // it also happens after a failed ASSERT has left the test early.
    ~DimensionBoss() override { ZNGameManager::Instance().DEBUG_GODLIKE = false; }
    static ZNDataManager& dm() { return ZNDataManager::Instance(); }
    // Both values are set before the scene loads, so the town starts up with them. A second call
    // loads the town again with new values.
    void home(int chapters, int best) {
        dm().playerData->set_unlockedChapter(chapters);
        dm().playerData->set_newBestLevel(best);
        w.load("HomeScene");
        w.advance(0.5f);
    }
    // A missing object and an inactive one both count as not shown.
    bool shown(const char* path) {
        platform::Object* o = w.engine().find(path);
        return o && o->activeInHierarchy();
    }
    std::string alertMessage() {
        platform::Object* o = w.engine().find("PopoutConfirm");
        auto* alert = o ? o->getComponentInChildren<YWPopoutController>(true) : nullptr;
        return alert ? alert->message() : "";
    }
    // Checks before each quarter-second step and once more at the end: a limit of 15 allows 60
    // steps and 61 checks.
    bool until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += 0.25f) {
            if (done()) return true;
            w.advance(0.25f);
        }
        return done();
    }
    // Returns the number of taps made. The cap of ten keeps a dialogue that never closes from
    // looping forever, and the second check covers a layer that closes by itself during the wait.
    int readDialogue() {
        int lines = 0;
        while (shown(kLayer) && lines < 10) {
            w.advance(1);
            if (!shown(kLayer)) break;
            w.tap("DialogCanvas/DialogLayer/TapArea");
            ++lines;
            w.frames(1);
        }
        w.advance(0.5f);
        return lines;
    }
    // Members are built before the constructor's body runs, so the world already exists when the
    // body fills the data manager.
    PlayWorld w;
};

TEST_F(DimensionBoss, TheButtonOpensEveryFiveHundredBestLevels) {
    // With chapter value 2 the button needs 500 * 3 = 1500, so 1499 below is the nearest miss;
    // with value 0, as in the fight test, 520 is enough.
    home(2, 1500);
    EXPECT_TRUE(shown(kButton));
    EXPECT_TRUE((*dm().settingData->newTuts)[KVDimensionBoss::kTutEntry]) << "the tutorial ran once";
    EXPECT_EQ(w.text(std::string(kButton) + "/Title"), ZNGameManager::T("C7PassLv9"));

    home(2, 1499);
    EXPECT_FALSE(shown(kButton));
    auto* boss = w.object("HomeCanvas/Map/Content/Ground").getComponentInChildren<KVDimensionBoss>(true);
    ASSERT_TRUE(boss);
    // The button is hidden at 1499, so the handler is called directly instead of through a tap.
    boss->BossBtnTapped();
    EXPECT_EQ(alertMessage(), "Reach level 1500 first.");

    // Six zeros stand for a team with no knight. The best level is still 1499, yet the answer is
    // now about the team.
    dm().playerData->heroesTeam->assign(6, 0);
    dm().playerData->Set_heroesTeam();
    boss->BossBtnTapped();
    EXPECT_TRUE(w.shows("PopoutMessage")) << "no knight to fight with";
}

TEST_F(DimensionBoss, AFirstFightTalksFightsAndTalksAgainAtHome) {
    (*dm().settingData->newTuts)[KVDimensionBoss::kTutEntry] = true;  // its tutorial seen
    dm().settingData->Set_newTuts();
    home(0, 520);
    ASSERT_TRUE(shown(kButton));
    scrollTownTo(w, kButton);
    w.tap(kButton);
    w.tap("PopoutConfirmBoss/AlertWindow/ConfirmButton");
    w.advance(1.5f);
    ASSERT_TRUE(shown(kLayer)) << "the boss speaks before the first fight";
    EXPECT_GE(readDialogue(), 1);
    EXPECT_EQ(w.engine().settings().getInt(KVDimensionBoss::startDiaKey(0)), 1);

    ZNGameManager::Instance().DEBUG_GODLIKE = true;
    dm().settingData->set_isAutoBattle(true);  // the chests of level 100 open by themselves
    w.reach("GameScene");
    EXPECT_EQ(ZNGameManager::Instance().gameType, ZNConstants::GameType::DimensionBoss);
    EXPECT_EQ(ZNGameManager::Instance().currentLevel, 100);
    ZNBattleManager& bm = *ZNGameController::Instance()->battleManager;
    // Both lists must be filled before front() is called on them below, as front() on an empty
    // vector is undefined.
    ASSERT_TRUE(until([&] { return !bm.remainingEnermyUnits.empty() && !bm.remainingHeroUnits.empty(); }, 15));
    ZNBattleUnit* boss = bm.remainingEnermyUnits.front().get();
    ZNBattleUnit* hero = bm.remainingHeroUnits.front().get();
    // A single hit of twice the full health ends the fight at once.
    boss->_hpController->getDamaged(boss->_hpController->MaxHp + boss->_hpController->MaxHp, false, hero, false);
    ASSERT_TRUE(until([] {
        // The controller is fetched again at each poll and checked for null, rather than kept from
        // before the fight.
        ZNGameController* gc = ZNGameController::Instance();
        return gc && gc->gameSuccessDimensopmBossLayer && gc->gameSuccessDimensopmBossLayer->activeSelf();
    }, 60)) << "the won boss level shows its result";
    EXPECT_EQ(dm().getUnlockedChapter(), 1);
    w.tap("GameCanvas/GameSuccessDimensionBossLayer/BossResultPanel/HomeBtn");
    w.reach("HomeScene");
    w.advance(1.5f);
    ASSERT_TRUE(shown(kLayer)) << "the beaten boss has its last word";
    EXPECT_EQ(w.text("DialogCanvas/DialogLayer/DialogBox/Content").empty(), false);
    EXPECT_GE(readDialogue(), 1);
    EXPECT_FALSE(dm().playerData->showChapterEndDia());
}
}  // namespace
