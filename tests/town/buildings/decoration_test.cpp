// The building panel: prices, the order of the upgrade checks, the castle's level
// changes with the once-per-third-level hire bonus, the hint, the auto-upgrade and the
// parts shown by kingdom level and dimension.
#include "town/buildings/BuildingPrices.h"
#include "buildings_world.h"

#include <gtest/gtest.h>

namespace {
using B = ZNConstants::BuildingType;

// The castle experience at which the castle first stands at `level` (1 to 30).
int expFor(BuildingsWorld& t, int level) {
    // Level 1 starts at no experience, and the table lookup below would ask for a level 0 row.
    if (level <= 1) return 0;
    const ResourceTable table = t.dm().ReadFromCSV("decoration");
    // The allExp of a row is the running total that completes its level, so the start of a level
    // is read from the row before it: level 3 takes the total of row "2", which is 16 going by the
    // tests below.
    return table.findRow("castleLv", std::to_string(level - 1))->getInteger("allExp");
}
// Writes the experience alone. LastMainCastleMaxLevel, the record that decides on the hire bonus,
// is not set here, so a test that depends on it sets it separately.
void castleAt(BuildingsWorld& t, int level) { t.buildings().set_MainCastleExp(expFor(t, level)); }
// Looks for one message wherever it stands in the list, for tests where others may come with it.
// Tests that care about order or extra messages compare the whole list instead.
bool decorationHas(const std::vector<BuildingsWorld::Message>& all, const BuildingsWorld::Message& m) {
    return std::find(all.begin(), all.end(), m) != all.end();
}
} // namespace

TEST(Buildings, PricesFollowTheLevelAndExactCoinsSuffice) {
    // The level is the one the building has now and the price is that of its next step. All four
    // points fit 40 * (lv + 1) * (lv + 1), for example 40 * 10 * 10 = 4000 at level 9.
    for (auto [lv, price] : std::vector<std::pair<int, int>>{{0, 40}, {1, 160}, {9, 4000}, {29, 36000}})
        EXPECT_EQ(buildingUpgradePrice(lv), price) << lv;
    BuildingsWorld t;
    // Exactly the price of a first level, so the purchase has to accept equal coins and leave 0.
    t.setCoins(40);
    t.buildings().set_WallLv(30);
    t.openDeco();
    EXPECT_EQ(t.row("Garden", "LevelText"), T("NOT_BUILD_YET"));
    EXPECT_EQ(t.row("Garden", "UpgradeButton"), "40");
    EXPECT_EQ(t.row("Wall", "LevelText"), T("LV.") + "30/30");
    EXPECT_EQ(t.row("Wall", "UpgradeButton"), T("MAX"));

    t.world.tap(std::string(BuildingsWorld::kDeco) + "Buildings/Content/Garden/UpgradeButton");
    EXPECT_EQ(t.buildings().GardenLv(), 1);
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
    // An upgrade gives the castle as much experience as the level it reaches, here 1. The wall's
    // 30 levels were written directly and added nothing.
    EXPECT_EQ(t.buildings().MainCastleExp(), 1);
    EXPECT_EQ(t.row("Garden", "LevelText"), T("LV.") + "1/30");
    EXPECT_EQ(t.row("Garden", "UpgradeButton"), "160");
    EXPECT_TRUE(decorationHas(t.messages(), {T("UpgradeSuccess"), 909}));
    t.world.advance(1); // the upgrade's flash has played
    auto& icon = t.world.object(std::string(BuildingsWorld::kDeco) + "Buildings/Content/Garden/Image");
    EXPECT_FLOAT_EQ(icon.getComponent<platform::Image>()->color.a, 1) << "the built building keeps its icon";
    EXPECT_FLOAT_EQ(icon.transform.localScale.x, 1);
}

// Coins are checked before the castle's bound; the top level refuses whatever the coins.
TEST(Buildings, RefusalsComeInTheirOrderAndChangeNothing) {
    // An arg of -1 marks a term without a number in its text. The two castle 2 cases differ only
    // in coins: the step from wall level 2 costs 360, so 100 fails the coin check while 1000
    // passes it and meets the castle's bound.
    struct Case {
        const char* what;
        int wallLv, castle, coins;
        const char* term;
        int arg, order;
        bool coinFlag;
    } cases[] = {
        {"at 30 with no coins", 30, 30, 0, "MAXLevel", -1, 905, true},
        {"at the bound without coins", 2, 2, 100, "CoinsNotEnough", -1, 906, false},
        {"at the bound with coins", 2, 2, 1000, "UpgradeGuildFirst", 3, 904, true},
    };
    for (const Case& c : cases) {
        BuildingsWorld t;
        t.buildings().set_WallLv(c.wallLv);
        castleAt(t, c.castle);
        t.setCoins(c.coins);
        t.openDeco();
        t.deco().wallUpgradeBtnTapped();
        const std::string text = c.arg < 0 ? T(c.term) : T(c.term, c.arg);
        // The whole list is compared, so a second refusal message would fail the case as surely as
        // a wrong one.
        EXPECT_EQ(t.messages(), (std::vector<BuildingsWorld::Message>{{text, c.order}})) << c.what;
        EXPECT_EQ(t.buildings().WallLv(), c.wallLv) << c.what;
        EXPECT_EQ(t.dm().GetCoin(), Number(c.coins)) << c.what;
        // The flag goes false only in the case refused for coins; at level 30 it stays true even
        // with 0 coins.
        EXPECT_EQ(t.deco().coinEnoughtFlag, c.coinFlag) << c.what;
    }
}

TEST(Buildings, TheCastleRisesWithItsMessagesAndPaysTheHireBonusOnce) {
    BuildingsWorld t;
    castleAt(t, 2);
    t.buildings().set_MainCastleExp(15); // one short of level 3
    t.buildings().set_WallLv(1);
    // The record stands just below the level about to be reached, so level 3 counts as new and its
    // bonus is due.
    t.settings().set_LastMainCastleMaxLevel(2);
    t.setCoins(1000000);
    // Read before the upgrade, since the later checks are relative to it: 3 more after the first
    // rise, and still only 3 more after the second.
    const int cap = t.dm().getMaxKnightHireNum();
    t.openDeco();
    t.deco().wallUpgradeBtnTapped(); // level 2 adds 2: 17
    EXPECT_EQ(t.deco().mainCastleCurrLv, 3);
    EXPECT_EQ(t.messages(), (std::vector<BuildingsWorld::Message>{{T("UpgradeGuildMsg", 3), 907},
                                                     {T("MSG_KNIGHT_NUM_ADD"), 907},
                                                     {T("MSG_CASTLE_UPGRADE", 3), 907}}));
    EXPECT_EQ(t.dm().getMaxKnightHireNum(), cap + 3);
    EXPECT_EQ(t.settings().LastMainCastleMaxLevel(), 3);
    EXPECT_EQ(t.deco("Castle/LevelText"), T("LV.") + "3/30");

    // A rebirth reset the buildings; the record keeps the level settled.
    t.settle();
    // The same climb from 15 to 17 as before, but the record already says 3, so only the castle
    // message is left and the cap stays put.
    t.buildings().set_MainCastleExp(15);
    t.buildings().set_WallLv(1);
    // The levels were written behind the open panel, so it is initialised again before the next
    // upgrade.
    t.deco().initDecoration();
    t.deco().wallUpgradeBtnTapped();
    EXPECT_EQ(t.messages(), (std::vector<BuildingsWorld::Message>{{T("MSG_CASTLE_UPGRADE", 3), 907}}));
    EXPECT_EQ(t.dm().getMaxKnightHireNum(), cap + 3);

    // A level between the thirds: the hint and the castle message.
    t.settle();
    // The garden goes from 2 to 3 and adds 3, which lands exactly on the first experience of level
    // 4; reaching the threshold is enough to rise.
    t.buildings().set_MainCastleExp(expFor(t, 4) - 3);
    t.buildings().set_GardenLv(2);
    t.deco().initDecoration();
    t.deco().gardenUpgradeBtnTapped();
    EXPECT_EQ(t.messages(), (std::vector<BuildingsWorld::Message>{{T("GuildUpgradeHint", 4), 908},
                                                     {T("MSG_CASTLE_UPGRADE", 4), 907}}));
    // The record advances on every new level tested here, not just on those that pay the bonus.
    EXPECT_EQ(t.settings().LastMainCastleMaxLevel(), 4);
}

TEST(Buildings, TheHintNamesTheNextLevelThatRaisesTheCap) {
    // The expected level is the next multiple of three above the larger of record and castle:
    // record 21 with castle 2 gives 24, and record 0 with castle 27 gives 30, not 27.
    struct Case {
        int record, castle, next; // next 0: the castle is at its top
    } cases[] = {{0, 1, 3}, {0, 2, 3}, {0, 27, 30}, {0, 29, 30}, {0, 30, 0}, {21, 2, 24}};
    for (const Case& c : cases) {
        BuildingsWorld t;
        t.settings().set_LastMainCastleMaxLevel(c.record);
        castleAt(t, c.castle);
        t.openDeco();
        EXPECT_EQ(t.deco("Castle/HintText"), c.next ? T("UpgradeGuild", c.next) : T("GuildMAXLevel"))
            << c.record << " " << c.castle;
    }
    BuildingsWorld top;
    castleAt(top, 30);
    top.openDeco();
    EXPECT_EQ(top.deco("Castle/LevelText"), T("MAX"));
    EXPECT_EQ(top.deco("Castle/ExpText"), "");
    EXPECT_EQ(top.world.object(std::string(BuildingsWorld::kDeco) + "Castle/ProgressBack/Progress").transform.localScale.x, 1);
}

TEST(Buildings, PopupLevelsShowTheBuildingMessage) {
    EXPECT_TRUE(KVDecorationPanel::isPopupLevel(B::KnightRestaurant, 25));
    EXPECT_FALSE(KVDecorationPanel::isPopupLevel(B::KnightRestaurant, 30));
    EXPECT_FALSE(KVDecorationPanel::isPopupLevel(B::Theater, 5));
    BuildingsWorld t;
    // A castle at 20 keeps its bound well clear of both upgrades, so neither is refused.
    castleAt(t, 20);
    t.buildings().set_WallLv(4);
    t.buildings().set_AltarLv(5);
    t.setCoins(1000000);
    t.openDeco();
    t.deco().wallUpgradeBtnTapped();
    EXPECT_TRUE(decorationHas(t.messages(), {T("MSG_BUILDING_UPGRADE"), 907}));
    // Without this the wall's message could still be in the list and the check for its absence
    // after the altar's step from 5 to 6 would fail.
    t.settle();
    t.deco().altarUpgradeBtnTapped();
    EXPECT_FALSE(decorationHas(t.messages(), {T("MSG_BUILDING_UPGRADE"), 907}));
}

TEST(Buildings, AutoUpgradeStopsOnlyWhenCoinsRunShort) {
    // In the second case 160 coins serve twice: they cover the wall's price at level 1, so its
    // refusal comes from the bound and not from coins, and then pay for four first levels at 40
    // each. The altar finds 0 left.
    struct Case {
        const char* what;
        int wallLv, coins;
        std::vector<int> levels; // wall to altar afterwards
    } cases[] = {
        {"coins for one upgrade", 0, 40, {1, 0, 0, 0, 0, 0}},
        // The wall at the castle's bound is refused, and the loop goes on.
        {"the first building at its bound", 1, 160, {1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        BuildingsWorld t(5);
        t.buildings().set_WallLv(c.wallLv);
        // Gives the castle the experience the wall's levels would have brought, 0 or 1, so it is
        // still at level 1.
        t.buildings().set_MainCastleExp(c.wallLv);
        t.setCoins(c.coins);
        t.openDeco();
        t.world.tap(std::string(BuildingsWorld::kDeco) + "AutoUpgradeButton");
        auto& d = t.buildings();
        EXPECT_EQ(std::vector<int>({d.WallLv(), d.GardenLv(), d.CongressHallLv(), d.KnightResidenceLv(),
                                    d.KnightRestaurantLv(), d.AltarLv()}),
                  c.levels)
            << c.what;
        // Exactly one shortage message shows that the loop ends at the first building it cannot
        // pay for instead of trying the rest.
        int shortages = 0;
        for (auto& m : t.texts()) shortages += m == T("CoinsNotEnough");
        EXPECT_EQ(shortages, 1) << c.what;
    }

    BuildingsWorld rich(5);
    // Coins are no limit here, so a theater left at 0 was skipped and not merely unaffordable. The
    // mage hall shows that the loop goes on past the altar.
    rich.setCoins(2000000000);
    rich.openDeco();
    rich.deco().autoUpgradeBtnTapped();
    EXPECT_EQ(rich.buildings().TheaterLv(), 0) << "the theater is never part of the loop";
    EXPECT_GT(rich.buildings().MageHallLv(), 0);
}

TEST(Buildings, TheAutoButtonAndTheCrossTipFollowKingdomAndDimension) {
    BuildingsWorld four(4);
    four.openDeco();
    EXPECT_FALSE(four.shown(std::string(BuildingsWorld::kDeco) + "AutoUpgradeButton"));
    EXPECT_FALSE(four.shown(std::string(BuildingsWorld::kDeco) + "Castle/CrossInfo"));
    EXPECT_FALSE(four.shown(std::string(BuildingsWorld::kDeco) + "Castle/CrossInfoButton"));
    BuildingsWorld five(5);
    // Set before the panel opens, because the cross tip is filled in while it initialises; the
    // later change to keepDeco needs another initDecoration() to show.
    five.player().set_dimension(1);
    five.openDeco();
    EXPECT_TRUE(five.shown(std::string(BuildingsWorld::kDeco) + "AutoUpgradeButton"));
    EXPECT_EQ(five.deco("Castle/CrossInfo"), T("cross_not_keep"));
    EXPECT_TRUE(five.shown(std::string(BuildingsWorld::kDeco) + "Castle/CrossInfoButton"));
    five.player().set_keepDeco(true);
    five.deco().initDecoration();
    EXPECT_EQ(five.deco("Castle/CrossInfo"), T("cross_keep"));
    EXPECT_FALSE(five.shown(std::string(BuildingsWorld::kDeco) + "Castle/CrossInfoButton"));
}

TEST(Buildings, ClosingRebuildsTheRosterWhenOpenedFromIt) {
    BuildingsWorld t;
    std::vector<int> rebuilt;
    // Bound before the panel is closed, so the call made on closing is recorded with its argument.
    KVDecorationPanel::hooks(t.engine()).knightsInit.bind([&](int n) { rebuilt.push_back(n); });
    ZNGameManager::Instance().isFromKnightManagerPanel = true;
    t.openDeco();
    t.world.tap(std::string(BuildingsWorld::kDeco) + "CloseButton");
    t.world.advance(1);
    EXPECT_EQ(rebuilt, std::vector<int>{1});
    // Closing must also clear the flag; it lives on the game manager and not on the panel, so it
    // would otherwise still be set at the next closing.
    EXPECT_FALSE(ZNGameManager::Instance().isFromKnightManagerPanel);
    EXPECT_FALSE(t.shown("HomeCanvas/DecorationPanel"));
}

// The opening refresh leaves the theater out; its row still starts from the record, so
// its first upgrade is neither free nor off by the levels it already has.
TEST(Buildings, TheTheaterRowStartsFromTheRecord) {
    BuildingsWorld t;
    // The level is in the record before the town is entered and the panel opened, so the row has
    // to pick it up from there.
    t.buildings().set_TheaterLv(5);
    t.enter();
    castleAt(t, 10);
    // The exact price at level 5, 40 * 6 * 6. A row that wrongly started at level 0 would charge
    // 40 and leave 1400, which the last check would catch.
    t.setCoins(1440);
    t.openDeco();
    EXPECT_EQ(t.row("Theater", "UpgradeButton"), "1440");
    t.deco().theaterUpgradeBtnTapped();
    EXPECT_EQ(t.buildings().TheaterLv(), 6);
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
}
