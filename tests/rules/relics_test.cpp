/*
 * Checks that buying relics, rides and special tools through the data manager changes the right
 * player records and nothing else. The tests act through dm() and read the outcome through
 * player(), in places again after saveAndReadBack(). For relics and rides, a purchase sets
 * ownership at level 0 and a separate call raises the level. Ids or enum values that match nothing
 * must leave the records as they were.
 */
#include "support/rules_world.h"

namespace {
class Relics : public SeededEconomyTest {};

using RideType = ZNRideType;
using ToolType = ZNToolType;

std::vector<int> ids(const std::vector<std::shared_ptr<GDERelicData>>& relics) {
    std::vector<int> out;
    for (const auto& r : relics) out.push_back(r->id());
    return out;
}

// -1 stands for a relic that is not owned, so one just bought at level 0 can be told from one
// never bought.
std::vector<int> levels(const GDEPlayerData& p) {
    std::vector<int> out;
    for (const auto& r : *p.relics) out.push_back(r->isOwned() ? r->upLv() : -1);
    return out;
}
}  // namespace

TEST_F(Relics, AFirstPurchaseOwnsOneRelicAndEachUpgradeRaisesItsLevel) {
    seedRelics(6);
    dm().setRelicOwned(10003);
    EXPECT_EQ(levels(player()), (std::vector<int>{-1, -1, 0, -1, -1, -1}));
    for (int upgrade = 1; upgrade <= 2; ++upgrade) {
        // Buying an owned relic again must neither reset nor raise it: the level comes from
        // addRelicOwnedLevel alone, reading 1 after the first pass and 2 after the second.
        dm().setRelicOwned(10003);
        dm().addRelicOwnedLevel(10003);
        EXPECT_EQ(levels(player()), (std::vector<int>{-1, -1, upgrade, -1, -1, -1}));
    }
    // An id no relic has changes nothing.
    dm().setRelicOwned(99999);
    dm().addRelicOwnedLevel(99999);
    EXPECT_EQ(levels(player()), (std::vector<int>{-1, -1, 2, -1, -1, -1}));

    saveAndReadBack();
    EXPECT_EQ(levels(player()), (std::vector<int>{-1, -1, 2, -1, -1, -1}));
    // Compares addresses, so getRelics() must hand out the player's own list member and not a
    // copy.
    EXPECT_EQ(&dm().getRelics(), &player().relics);
}

TEST_F(Relics, OwnedAndNotOwnedListsKeepTheListOrder) {
    seedRelics(0);
    EXPECT_TRUE(dm().getRelicsOwned().empty());
    EXPECT_TRUE(dm().getRelicsNotOwned().empty());
    seedRelics(6);
    dm().setRelicOwned(10004);
    dm().setRelicOwned(10001);
    EXPECT_EQ(ids(dm().getRelicsOwned()), (std::vector<int>{10001, 10004}));
    // The list of relics not owned stops at three: 10006 is not owned either but is left out here,
    // and shows up once the three before it are bought.
    EXPECT_EQ(ids(dm().getRelicsNotOwned()), (std::vector<int>{10002, 10003, 10005}));
    for (int id : {10002, 10003, 10005}) dm().setRelicOwned(id);
    EXPECT_EQ(ids(dm().getRelicsNotOwned()), (std::vector<int>{10006}));
}

TEST_F(Relics, RidesAreOwnedOnceAndLevelPerUpgrade) {
    dm().setRideOwned(RideType::ride2);
    EXPECT_TRUE(player().ride2()->isOwned());
    EXPECT_EQ(player().ride2()->upLv(), 0);
    for (int i = 0; i < 2; ++i) {
        dm().setRideOwned(RideType::ride2);
        dm().addRideLevel(RideType::ride2);
    }
    EXPECT_EQ(player().ride2()->upLv(), 2);
    EXPECT_FALSE(player().ride1()->isOwned());
    EXPECT_FALSE(player().ride3()->isOwned());
    EXPECT_EQ(player().ride2()->Key(), "RelicRide2");

    dm().setRideOwned(RideType(3));
    dm().addRideLevel(RideType(-1));
    saveAndReadBack();
    EXPECT_TRUE(player().ride2()->isOwned());
    EXPECT_EQ(player().ride2()->upLv(), 2);
    EXPECT_FALSE(player().ride1()->isOwned());
}

// A save whose player record holds no ride gets the record under the ride's key, and
// an upgrade before any purchase finds nothing to raise.
TEST_F(Relics, ASaveWithoutARideRecordGetsOne) {
    // player() dereferences dm().playerData, so from here on it reads this new record.
    dm().playerData = std::make_shared<GDEPlayerData>("oldPlayer");
    ASSERT_FALSE(player().ride3());
    dm().addRideLevel(RideType::ride3);
    ASSERT_FALSE(player().ride3());
    dm().setRideOwned(RideType::ride3);
    ASSERT_TRUE(player().ride3());
    EXPECT_EQ(player().ride3()->Key(), "RelicRide3");
    EXPECT_TRUE(player().ride3()->isOwned());
    // The player's saved field holds the ride record's key, which links the two.
    EXPECT_EQ(GDEDataManager::GetString("oldPlayer", "ride3", ""), "RelicRide3");
}

TEST_F(Relics, EachToolSetsItsOwnFlag) {
    using Flag = bool (GDEPlayerData::*)() const;
    const std::pair<ToolType, Flag> kFlags[] = {
        {ToolType::keepJob, &GDEPlayerData::keepJob},     {ToolType::keepForge, &GDEPlayerData::keepForge},
        {ToolType::keepDeco, &GDEPlayerData::keepDeco},   {ToolType::keepKnightsLv, &GDEPlayerData::keepKnightsLv},
        {ToolType::keepCoin, &GDEPlayerData::keepCoin},   {ToolType::upStarKey, &GDEPlayerData::upStarKey},
    };
    for (const auto& [tool, flag] : kFlags) {
        // The inner loop expects every flag but this tool's to be false, so a flag left set by the
        // previous pass would fail it.
        restart();
        dm().setSpecialToolOwned(tool);
        dm().setSpecialToolOwned(tool);  // a second purchase clears nothing
        for (const auto& [other, otherFlag] : kFlags)
            EXPECT_EQ((player().*otherFlag)(), other == tool) << int(tool) << " and " << int(other);
        EXPECT_EQ(player().addKnightNum(), 0) << int(tool);
    }
}

TEST_F(Relics, EachMoreKnightsToolMakesRoomForThreeMore) {
    player().league()->set_maxKnightNum(3);
    dm().setSpecialToolOwned(ToolType::addKnightNum);
    dm().setSpecialToolOwned(ToolType::addKnightNum);
    // addKnightNum counts tools, not knights: two tools give 2, while the limit goes from 3 to 3 +
    // 2 * 3 = 9.
    EXPECT_EQ(player().addKnightNum(), 2);
    EXPECT_EQ(player().league()->maxKnightNum(), 9);
    EXPECT_EQ(dm().getMaxKnightHireNum(), 9);

    dm().setSpecialToolOwned(ToolType(7));
    EXPECT_EQ(player().addKnightNum(), 2);
    EXPECT_EQ(player().league()->maxKnightNum(), 9);
    EXPECT_FALSE(player().keepJob());
}
