// The mines: unlock and upgrade prices and checks, the live output while shown, and the
// offline reckoning at every opening, also with the wall clock set back and forth.
#include "buildings_world.h"
#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "foundations/GameClock.h"

#include <gtest/gtest.h>

namespace {
using Mine = ZNConstants::MineType;
// Path of the wood mine's cell. Its Locked and Unlocked children hold the controls for the two
// states.
const std::string kWood = std::string(BuildingsWorld::kMines) + "Mines/Content/WoodMine/";

// The last reckoning `seconds` before the test clock's now.
void reckonedAgo(BuildingsWorld& t, int seconds) {
    // Stored as text in the form yyyyMMddHHmmss, so noon on 1 June 2026 is "20260601120000". The
    // moment is taken from the test clock, so set that clock before calling this.
    t.settings().set_lastDispatchCalculateTime(
        GameClock::dispatchTimeText(ZNDataManager::getMyCurrTime() + TimeSpan::fromSeconds(-seconds)));
}
// The offline reckoning alone: no frame runs, so nothing is produced live.
void reckon(BuildingsWorld& t) { t.mines().initDispatchPanel(); }
} // namespace

TEST(Mines, UnlockAndUpgradeChargeCoinsAfterTheirChecks) {
    BuildingsWorld t;
    KVDispatchMission& wood = t.mine(Mine::WoodMine);
    // Sample prices for the upgrade from the given level to the next; 29 is the last level that
    // has one, since 30 is the top.
    for (auto [lv, price] : std::vector<std::pair<int, int>>{{1, 400}, {2, 1350}, {9, 50000}, {29, 1350000}})
        EXPECT_EQ(wood.getUpgradePriceByLevel(lv), price) << lv;

    // Both conditions fail here, with the pass level at 0 and the coins one short of 50. Only the
    // pass level message is expected, which fixes the order of the two checks.
    t.dm().SetMaxPassLevel(0);
    t.setCoins(49);
    t.openMines();
    EXPECT_EQ(t.world.text(kWood + "Locked/ConditionText"), T("PassLevel", 1));
    EXPECT_EQ(t.world.text(kWood + "Locked/UnlockButton/Price"), "50");
    t.world.tap(kWood + "Locked/UnlockButton");
    EXPECT_EQ(t.texts(), std::vector<std::string>{T("PassLevelMsg", 1)});
    t.settle();
    // With the pass level met, the same 49 coins now bring the coin refusal, and the mine stays at
    // level 0.
    t.dm().SetMaxPassLevel(1);
    t.world.tap(kWood + "Locked/UnlockButton");
    EXPECT_EQ(t.texts(), std::vector<std::string>{T("CoinsNotEnough")});
    EXPECT_EQ(t.dispatch().WoodMineLv(), 0);
    t.settle();
    t.setCoins(450); // the unlock and the first upgrade, exactly
    t.world.tap(kWood + "Locked/UnlockButton");
    EXPECT_EQ(t.dispatch().WoodMineLv(), 1);
    EXPECT_EQ(t.texts(), std::vector<std::string>{T("UnlockSuccess")});
    EXPECT_TRUE(t.shown(kWood + "Unlocked"));
    EXPECT_EQ(t.world.text(kWood + "Unlocked/UpgradeButton/Price"), "400");
    EXPECT_EQ(t.world.text(kWood + "Unlocked/UpgradeButton/NextSpeed"), "+2/s");
    t.world.tap(kWood + "Unlocked/UpgradeButton");
    EXPECT_EQ(t.dispatch().WoodMineLv(), 2);
    // 450 - 50 for the unlock - 400 for the upgrade leaves 0, so each price was charged once.
    EXPECT_EQ(t.dm().GetCoin(), Number(0));

    BuildingsWorld top;
    top.dispatch().set_StoneMineLv(30);
    // Far more than any price checked above, so only the level limit can refuse the upgrade.
    top.setCoins(2000000000);
    top.openMines();
    EXPECT_FALSE(top.shown(std::string(BuildingsWorld::kMines) + "Mines/Content/StoneMine/Unlocked/UpgradeButton"));
    // The button is hidden at level 30, so the handler is called directly to show that it checks
    // the limit itself.
    top.mine(Mine::StoneMine).upgradeBtnTapped();
    EXPECT_EQ(top.texts(), std::vector<std::string>{T("MAXLevel")});
    EXPECT_EQ(top.dispatch().StoneMineLv(), 30);
}

// Below pass level 5 the stone mine earns nothing offline, but the panel shows it working.
TEST(Mines, AShownMineProducesEverySecondWithoutMovingTheReckoning) {
    BuildingsWorld t;
    t.dm().SetMaxPassLevel(4);
    t.dispatch().set_StoneMineLv(5);
    // An hour at level 5 would be 18000 stone if it were paid offline, far above the 10 allowed
    // below.
    reckonedAgo(t, 3600);
    t.openMines();
    // Live output arrives in whole ticks of 5, the mine's level, so any other remainder would come
    // from somewhere else.
    EXPECT_EQ(t.dispatch().StoneNum() % 5, 0);
    const int start = t.dispatch().StoneNum();
    EXPECT_LE(start, 5 * 2) << "nothing offline, at most the first live ticks";
    t.world.advance(2.5f);
    // Two ticks of 5. The count is taken from `start` because opening the panel may already have
    // produced some.
    EXPECT_EQ(t.dispatch().StoneNum() - start, 10);
    EXPECT_EQ(t.world.text(std::string(BuildingsWorld::kMines) + "Mines/Content/StoneMine/FloatText"), "+5 " + T("Stone"));
    EXPECT_EQ(t.world.text(std::string(BuildingsWorld::kMines) + "StoneSpeed"), "5/s");
    // Live ticks add to the stock but must leave this moment alone; it is compared again after two
    // more seconds of production.
    const std::string moment = t.settings().lastDispatchCalculateTime();
    t.world.advance(2);
    EXPECT_EQ(t.settings().lastDispatchCalculateTime(), moment);
}

TEST(Mines, OpeningPaysTheTimeAwayUpToEightHours) {
    BuildingsWorld t;
    t.dm().SetMaxPassLevel(7);
    t.dispatch().set_WoodMineLv(3);
    // Ten hours away are cut to eight: 8 × 3600 s × 3 wood a second = 86400. Without the limit it
    // would be 108000.
    reckonedAgo(t, 10 * 3600);
    reckon(t);
    EXPECT_EQ(t.dispatch().WoodNum(), 86400);
    EXPECT_EQ(t.dispatch().StoneNum(), 0);
    EXPECT_EQ(t.dispatch().CopperNum(), 0);
    reckon(t); // within the same second
    EXPECT_EQ(t.dispatch().WoodNum(), 86400);
    // The moment moves to now and not to the end of the eight paid hours, so the two hours above
    // the limit are lost and not paid at the next opening.
    EXPECT_EQ(t.settings().lastDispatchCalculateTime(), GameClock::dispatchTimeText(ZNDataManager::getMyCurrTime()));

    BuildingsWorld full;
    full.dm().SetMaxPassLevel(7);
    full.dispatch().set_WoodMineLv(1);
    // Level 1 for 1000 s adds 1000, and 2147484000 is above the 32-bit maximum of 2147483647. The
    // whole addition is dropped; the stock is not filled up to the maximum.
    full.dispatch().set_WoodNum(2147483000);
    reckonedAgo(full, 1000);
    reckon(full);
    EXPECT_EQ(full.dispatch().WoodNum(), 2147483000) << "an addition that would overflow is dropped";
}

// Setting the clock back earns nothing and keeps the moment, so the same hours are not
// paid twice when it goes forward again.
TEST(Mines, AClockSetBackNeitherTakesNorPaysTwice) {
    BuildingsWorld t;
    t.dm().SetMaxPassLevel(7);
    t.dispatch().set_WoodMineLv(1);
    t.clockAt(2026, 6, 1, 8, 0, 0);
    // Has to follow clockAt, since it counts back from the clock as set.
    reckonedAgo(t, 0);
    struct Step {
        int hour, paid;
    } steps[] = {{11, 3 * 3600}, {8, 0}, {11, 0}, {12, 3600}};
    int wood = 0;
    for (const Step& s : steps) {
        t.clockAt(2026, 6, 1, s.hour, 0, 0);
        reckon(t);
        // At level 1 a second is worth one wood, so the wood gained equals the seconds paid.
        EXPECT_EQ(t.dispatch().WoodNum() - wood, s.paid) << "at " << s.hour;
        wood = t.dispatch().WoodNum();
    }
    EXPECT_EQ(t.settings().lastDispatchCalculateTime(), "20260601120000");
}

TEST(Mines, TheFirstOpeningStartsTheMinesTutorialOnce) {
    BuildingsWorld t;
    int started = 0;
    KVDispatchPanel::hooks(t.engine()).tut_jobs.bind([&] { ++started; });
    // 0 means the tutorial has not started yet. The first reckoning sets it to 1, which keeps the
    // second from starting it again.
    t.settings().set_tut_jobs(0);
    reckon(t);
    reckon(t);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(t.settings().tut_jobs(), 1);
}

TEST(Mines, ASlotOpensThePickerForThatMine) {
    BuildingsWorld t;
    std::vector<int> slots;
    // The hook receives only the slot number. Which mine it belongs to, and that the choice is for
    // a mine, travel through ZNGameManager, checked below.
    KVDispatchMission::hooks(t.engine()).showHeroesSelectPanel.bind([&](int s) { slots.push_back(s); });
    t.dispatch().set_CopperMineLv(1);
    t.openMines();
    t.world.tap(std::string(BuildingsWorld::kMines) + "Mines/Content/CopperMine/Unlocked/Slot2");
    EXPECT_EQ(slots, std::vector<int>{2});
    EXPECT_EQ(ZNGameManager::Instance().currentMineType, Mine::CopperMine);
    EXPECT_EQ(ZNGameManager::Instance().knightSelectType, ZNConstants::KnightSelectType::Dispatch);
}

// In play the slot opens the shared picker: the knight chosen there joins the mine's
// team at that slot, leaves the battle team, and stands in the slot.
TEST(Mines, AKnightChosenForASlotJoinsThatMinesTeamAndShowsThere) {
    BuildingsWorld t;
    t.dispatch().set_WoodMineLv(1);
    // With the roster emptied, the knight added next is the only one, so it must be the one in
    // Row0/Cell0 of the picker.
    t.player().heroesOwned->clear();
    t.player().Set_heroesOwned();
    const int hash = 626262;
    t.dm().setHeroOwned(ZNDataManager::CreateHeroId(0, 2), 2, Number(0), hash, "NoMan", Number(1), 0);
    // Placed in the battle team first, so that leaving it can be seen at the end.
    t.dm().SetHeroTeam(0, hash);
    t.openMines();
    const std::string slot = kWood + "Unlocked/Slot1";
    auto* figure = t.world.object(slot + "/Model").getComponent<CharacterModelController>();
    ASSERT_TRUE(figure);
    // An empty slot may have no model at all or an inactive one; both count as empty.
    EXPECT_FALSE(figure->currentCharacterModel() && figure->currentCharacterModel()->gameObject().activeSelf());

    t.world.tap(slot);
    t.world.advance(1);
    ASSERT_TRUE(t.shown("HomeCanvas/HeroesSelect"));
    t.world.tap("HomeCanvas/HeroesSelect/Grid/Content/Row0/Cell0");
    t.world.advance(1);
    EXPECT_FALSE(t.shown("HomeCanvas/HeroesSelect"));
    // Slots count from 0 and the team's fields from 1, so Slot1 is knight2.
    EXPECT_EQ(t.dm().woodTeam->knight2Hashcode(), hash);
    EXPECT_EQ(t.dm().GetHeroState(hash), 2) << "at the mine";
    EXPECT_EQ(t.dm().GetHeroHashcodeByTeamIndex(0), 0) << "out of the battle team";
    ASSERT_TRUE(figure->currentCharacterModel());
    EXPECT_TRUE(figure->currentCharacterModel()->gameObject().activeSelf());
}
