// From the town: the buildings raised until the castle reaches level 3 and the knight
// cap grows, then the mine building: a wood mine unlocked, an hour away, and its wood
// exchanged for a forge material.
#include "foundations/Number.h"
#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "town/mines/KVDispatchExchange.h"
#include "town/mines/KVSingleExchangeItem.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <gtest/gtest.h>

namespace {
const std::string kRows = "HomeCanvas/DecorationPanel/Buildings/Content/";
const std::string kMines = "HomeCanvas/DispatchPanel/";

// The wait lets a panel open or a purchase settle before the next tap; closing a panel is given a
// full second instead of the default half.
void tapAndWait(PlayWorld& w, const std::string& path, float seconds = 0.5f) {
    w.tap(path);
    w.advance(seconds);
}
} // namespace

TEST(TownBuildings, UpgradesRaiseTheCastleAndTheCapThenTheMinesPayTheExchange) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    dm.settingData->set_FirstTimeShowShare(1);
    dm.SetCoin(Number(100000));
    dm.SetMaxPassLevel(7);
    // The clock is pinned to 8:00 before the town loads, so that moving it to 9:00 later is an
    // absence of one known hour.
    w.engine().testClock()->setLocal({2026, 6, 1, 8, 0, 0});
    w.load("HomeScene");
    w.advance(5);
    // The cap is taken before any upgrade, as the base for the growth checked after the castle's
    // second rise.
    const int cap = dm.getMaxKnightHireNum();

    ZNHomeHooks::of(w.engine()).decorationPanel(); // what the hub's building button calls
    w.advance(0.5f);
    // Nine buildings raised once each bring the castle to level 2; the four raised again below,
    // thirteen upgrades in all, bring it to level 3.
    for (const char* b : {"Wall", "Garden", "CongressHall", "KnightResidence", "KnightRestaurant", "Altar", "Stable",
                          "UtilityRoom", "MageHall"})
        tapAndWait(w, kRows + b + "/UpgradeButton");
    EXPECT_EQ(w.text("HomeCanvas/DecorationPanel/Castle/LevelText"), ZNGameManager::T("LV.") + "2/30");
    for (const char* b : {"Wall", "Garden", "CongressHall", "KnightResidence"})
        tapAndWait(w, kRows + b + "/UpgradeButton");
    EXPECT_EQ(w.text("HomeCanvas/DecorationPanel/Castle/LevelText"), ZNGameManager::T("LV.") + "3/30");
    tapAndWait(w, "HomeCanvas/DecorationPanel/CloseButton", 1);
    // Two castle levels add 3 places to the cap. With 2 knights owned and a cap of 5 at the start,
    // the label would have to read 2/8.
    const std::string count = std::to_string(dm.GetHeroOwned()->size()) + "/" + std::to_string(cap + 3);
    EXPECT_EQ(w.text("HomeCanvas/Info/KnightsText"),
              Utility::ReplaceAll(ZNGameManager::T("A_HireKnights"), "{0}", count));

    tapAndWait(w, "HomeCanvas/Map/Content/Ground/MineBuilding");
    tapAndWait(w, kMines + "Mines/Content/WoodMine/Locked/UnlockButton");
    EXPECT_EQ(dm.getWoodMineLv(), 1);
    tapAndWait(w, kMines + "CloseButton", 1);
    // Counted after the unlock and before the clock moves, so the difference is the wood of the
    // time away.
    const int before = dm.getWoodNum();
    w.engine().testClock()->setLocal({2026, 6, 1, 9, 0, 0});
    tapAndWait(w, "HomeCanvas/Map/Content/Ground/MineBuilding");
    // One hour is 3600 seconds, so the level 1 mine must pay at least one wood a second. The check
    // is a lower bound because the game time advanced around the jump may add some.
    EXPECT_GE(dm.getWoodNum() - before, 3600);
    EXPECT_EQ(w.text(kMines + "WoodNum"), Number(dm.getWoodNum()).ToString());

    tapAndWait(w, kMines + "ExchangeButton");
    // The material on offer is read from the first exchange cell and not fixed in the test. It is
    // kept before the tap, so the check afterwards asks for the same material.
    const int id = w.engine().findObjectOfType<KVDispatchExchange>()->exchangeItems[0]->exchangeId;
    ASSERT_NE(id, 0);
    tapAndWait(w, "HomeCanvas/ExchangePanel/Cells/Item0/ExchangeButton");
    EXPECT_EQ(dm.getMaterialNum(id), 1);
    EXPECT_EQ(dm.settingData->ExchangeMaterialState(), 1);
}
