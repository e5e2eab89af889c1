/*
 * Checks the ten buildings, the castle they feed and the statues. An upgrade raises one building
 * by a level and adds the new level to the castle's experience, from which the decoration table
 * gives castle level and progress. Nothing stores the castle level here: the tests set experience
 * or upgrade and then read the level back. Statues live in the player's list, and how they are
 * found depends on both their index and their order there.
 */
#include "support/rules_world.h"

namespace {
class Buildings : public RulesTest {};

using Getter = int (ZNDataManager::*)() const;
using Upgrade = void (ZNDataManager::*)();
// Ties the manager's getter and upgrade to the matching field of the saved record, so one loop can
// test all buildings. Reading the other buildings through the field keeps a wrongly wired getter
// from hiding a wrong upgrade.
struct Building {
    const char* name;
    Getter get;
    Upgrade upgrade;
    int (GDEDecorationData::*field)() const;
};
const Building kBuildings[] = {
    {"wall", &ZNDataManager::getDecoWallLv, &ZNDataManager::upgradeDecoWallLv, &GDEDecorationData::WallLv},
    {"garden", &ZNDataManager::getDecoGardenLv, &ZNDataManager::upgradeDecoGardenLv, &GDEDecorationData::GardenLv},
    {"congress hall", &ZNDataManager::getDecoCongressHallLv, &ZNDataManager::upgradeDecoCongressHallLv,
     &GDEDecorationData::CongressHallLv},
    {"knight residence", &ZNDataManager::getDecoKnightResidenceLv, &ZNDataManager::upgradeDecoKnightResidenceLv,
     &GDEDecorationData::KnightResidenceLv},
    {"knight restaurant", &ZNDataManager::getDecoKnightRestaurantLv, &ZNDataManager::upgradeDecoKnightRestaurantLv,
     &GDEDecorationData::KnightRestaurantLv},
    {"altar", &ZNDataManager::getDecoAltarLv, &ZNDataManager::upgradeDecoAltarLv, &GDEDecorationData::AltarLv},
    {"stable", &ZNDataManager::getDecoStableLv, &ZNDataManager::upgradeDecoStableLv, &GDEDecorationData::StableLv},
    {"utility room", &ZNDataManager::getDecoUtilityRoomLv, &ZNDataManager::upgradeDecoUtilityRoomLv,
     &GDEDecorationData::UtilityRoomLv},
    {"mage hall", &ZNDataManager::getDecoMageHallLv, &ZNDataManager::upgradeDecoMageHallLv,
     &GDEDecorationData::MageHallLv},
    {"theater", &ZNDataManager::getDecoTheaterLv, &ZNDataManager::upgradeDecoTheaterLv, &GDEDecorationData::TheaterLv},
};

// The place in the list follows the order of calls, whatever the index says. The returned pointer
// is the record in the list itself, so tests can compare by identity.
std::shared_ptr<GDEStatueData> statue(GDEPlayerData& p, int index, int upLv) {
    auto s = std::make_shared<GDEStatueData>("Statue" + std::to_string(p.statues->size() + 1));
    s->set_index(index);
    s->set_upLv(upLv);
    p.statues->push_back(s);
    return s;
}
}  // namespace

TEST_F(Buildings, EachUpgradeRaisesItsOwnBuildingAndAddsTheNewLevelToTheCastle) {
    for (const auto& b : kBuildings) {
        // Returns levels and castle experience to zero; otherwise experience would pile up from
        // one building to the next.
        restart();
        for (int i = 0; i < 4; ++i) (dm().*b.upgrade)();
        EXPECT_EQ((dm().*b.get)(), 4) << b.name;
        EXPECT_EQ(player().decorations()->MainCastleExp(), 1 + 2 + 3 + 4) << b.name;
        (dm().*b.upgrade)();  // 4 to 5 adds 5
        EXPECT_EQ(player().decorations()->MainCastleExp(), 15) << b.name;
        for (const auto& other : kBuildings) {
            if (&other == &b) continue;
            EXPECT_EQ((*player().decorations().*other.field)(), 0) << b.name << " raised " << other.name;
        }
    }
    // The last building left 15, and a negative amount is taken off again.
    dm().addMainCastleExp(-15);
    EXPECT_EQ(player().decorations()->MainCastleExp(), 0);
}

TEST_F(Buildings, TheCastleLevelIsTheFirstRowWhoseTotalExperienceIsAbove) {
    // allExp is the running total and reqExp the share of that row: 25 = 10 + 15, 45 = 25 + 20.
    // Progress is the experience minus the previous row's total, so 24 gives 24 - 10 = 14 of 15.
    writeTable("decoration", "castleLv,allExp,reqExp\n1,10,10\n2,25,15\n3,45,20\n");
    struct Case {
        int exp, level, curr, req;
    } cases[] = {
        {0, 1, 0, 10},   {9, 1, 9, 10},   {10, 2, 0, 15},  // reaching "allExp" moves on
        {24, 2, 14, 15}, {44, 3, 19, 20}, {45, 30, 0, 0},  // past the last row: the top level
        {5000, 30, 0, 0},
    };
    for (const auto& c : cases) {
        player().decorations()->set_MainCastleExp(c.exp);
        EXPECT_EQ(dm().getMainCastleLevel(), c.level) << c.exp;
        EXPECT_EQ(dm().getMainCastleNextLevelCurrExp(), c.curr) << c.exp;
        EXPECT_EQ(dm().getMainCastleNextLevelReqExp(), c.req) << c.exp;
    }
}

TEST_F(Buildings, WithoutADecorationTableTheCastleIsAtTheTop) {
    // With no row to match, the answer is the same as past the last row: level 30 with nothing
    // left to gain.
    writeTable("decoration", "");
    EXPECT_EQ(dm().getMainCastleLevel(), 30);
    EXPECT_EQ(dm().getMainCastleNextLevelReqExp(), 0);
}

TEST_F(Buildings, StatuesAreFoundByTheirIndexOrTheirPlace) {
    auto& p = player();
    p.statues->clear();
    // Indexes 0, 5 and 1 differ on purpose from the places 0, 1 and 2.
    auto big = statue(p, 0, 3);
    auto second = statue(p, 5, 1);
    auto third = statue(p, 1, 2);
    // The index wins over the place: place 1 holds the statue with index 5, yet 1 finds the third
    // one.
    EXPECT_EQ(dm().getStatueByIndex(1), third);
    EXPECT_EQ(dm().getStatueByIndex(5), second);
    EXPECT_EQ(dm().getStatueByIndex(0), big);
    EXPECT_EQ(dm().getStatueByIndex(2), third) << "no statue has index 2: the third in the list";
    // 3 is neither an index nor a place in a list of three, so the lookup by place throws.
    EXPECT_THROW(dm().getStatueByIndex(3), std::out_of_range);
    EXPECT_THROW(dm().getStatueByIndex(-1), std::out_of_range);
}

TEST_F(Buildings, SmallStatuesMustReachTenTimesTheBigOnesLevel) {
    struct Case {
        std::vector<int> small;
        int bigLv;
        bool allAtMax;
    } cases[] = {
        {{20, 25, 19}, 2, false}, {{20, 25, 20}, 2, true}, {{}, 2, true}, {{0}, 0, true}, {{9}, 1, false},
    };
    // For a big level of 2 the bar is 20, so a single 19 fails the lot. An empty list passes, and
    // at big level 0 a small statue at 0 is already enough.
    for (const auto& c : cases) {
        player().statues->clear();
        // Its level of 0 would fail the cases with a bar above 0 if it were counted.
        statue(player(), 0, 0);  // the big statue itself is never tested
        // The size before the push gives indexes from 1 upwards, leaving 0 to the big statue.
        for (int lv : c.small) statue(player(), int(player().statues->size()), lv);
        EXPECT_EQ(dm().chekAllSmallStatueMaxLv(c.bigLv), c.allAtMax) << ::testing::PrintToString(c.small);
    }
}
