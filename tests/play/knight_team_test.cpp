// From the tavern into battle: two knights hired in the town take two seats of the
// battle team through the shared picker, and fight the first level.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/roster/ZNHeroSelect.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

// Starts from an empty roster and an empty team, hires two knights in the tavern, seats them
// through the picker and sends them into level 1 on auto battle. The hires must come before the
// seating, as the picker offers owned knights, and the team must be set before the battle scene
// loads. The test ends once an enemy has fallen or the level is passed.
TEST(KnightTeam, TwoHiredKnightsAreSeatedAndFightTheFirstLevel) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    dm.playerData->heroesOwned->clear();
    dm.playerData->Set_heroesOwned();
    dm.playerData->heroesTeam = std::make_shared<std::vector<int>>(6, 0);
    dm.playerData->Set_heroesTeam();
    // Seat 0 alone starts open, which is why seat 1 has to be unlocked by its button further down.
    dm.settingData->seatUnlocked = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0});
    w.load("HomeScene");
    w.advance(1);
    ASSERT_TRUE(KVHirePanel::open(w.engine()));
    w.advance(1);
    for (int seat : {2, 5}) {
        w.tap("HomeCanvas/HirePanel/Seats/Seat" + std::to_string(seat));
        w.advance(0.5f);
        w.tap("HomeCanvas/HirePanel/EmployerDetailPanel/HireButton");
        w.advance(1);
    }
    const auto& roster = owned::heroes(*dm.playerData);
    ASSERT_EQ(roster.size(), 2u);
    w.tap("HomeCanvas/HirePanel/CloseButton");
    w.advance(1);

    // Set after the hiring, so the price of the hires plays no part: 1000 less 200 for the seat
    // leaves 800.
    dm.SetCoin(Number(1000));
    ASSERT_TRUE(ZNHeroSelect::open(w.engine()));  // the level start's team button
    w.advance(1);
    w.tap("HomeCanvas/HeroSelect/Seats/Seat0");
    w.advance(1);
    w.tap("HomeCanvas/HeroesSelect/Grid/Content/Row0/Cell0");
    w.advance(1);
    w.tap("HomeCanvas/HeroSelect/Seats/Seat1/UnlockButton");
    w.advance(0.5f);
    EXPECT_EQ(dm.GetCoin(), Number(800));
    w.tap("HomeCanvas/HeroSelect/Seats/Seat1");
    w.advance(1);
    w.tap("HomeCanvas/HeroesSelect/Grid/Content/Row0/Cell0");
    w.advance(1);
    EXPECT_EQ(dm.GetHeroInBattleTeamNum(), 2);
    EXPECT_NE(dm.GetHeroHashcodeByTeamIndex(0), dm.GetHeroHashcodeByTeamIndex(1));

    dm.settingData->set_isAutoBattle(true);
    ZNGameManager::Instance().currentLevel = 1;
    YWLoadingSceneController::LoadScene("GameScene");
    w.reach("GameScene");
    auto& bm = *ZNGameController::Instance()->battleManager;
    // Highest counts seen so far. With a peak of 3 enemies and 2 remaining, one has fallen; a peak
    // of 0 means none has appeared yet and proves nothing.
    size_t enemies = 0, knights = 0;
    bool fought = false;
    for (float t = 0; t < 300 && !fought; t += 0.1f) {
        enemies = std::max(enemies, bm.remainingEnermyUnits.size());
        knights = std::max(knights, bm.remainingHeroUnits.size());
        fought = ZNGameManager::Instance().currentLevel == 2 ||
                 (enemies > 0 && bm.remainingEnermyUnits.size() < enemies);
        w.advance(0.1f);
    }
    EXPECT_TRUE(fought) << "no enemy fell";
    EXPECT_EQ(knights, 2u) << "the two seated knights took the field";
}
