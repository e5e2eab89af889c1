// The rides: prices, buying from the elf store, and their use from the ride panel
// toward the best level, with the cool-down kept across a restart.
#include "elf_store_world.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/levels/KVRidePanel.h"
#include "town/rebirth/KVSingleRide.h"

#include <gtest/gtest.h>

namespace {
const std::string kPanel = "HomeCanvas/RidePanel/";

bool rideHas(const std::vector<std::string>& all, const std::string& m) {
    return std::find(all.begin(), all.end(), m) != all.end();
}
// Owning comes first and each further step is one upgrade, so upLv counts the upgrades made after
// the purchase.
void own(ElfStoreWorld& t, ZNRideType type, int upLv = 0) {
    t.dm().setRideOwned(type);
    for (int i = 0; i < upLv; ++i) t.dm().addRideLevel(type);
}
// The level select's ride button.
void openRides(ElfStoreWorld& t) {
    // Calling the handler spares the way through the level select, whose ride button is not shown
    // in every kingdom. The frames after it give the panel time to come up.
    t.at("HomeCanvas/RidePanel").getComponent<KVRidePanel>()->rideBtnTapped();
    t.world.advance(0.6f);
}
// The best level is 500 in these kingdoms (level 26: no drift for the kingdom card).
constexpr int kLevel = 26;
void at(ElfStoreWorld& t, int maxPass, int best, int coins) {
    t.player().set_newBestLevel(best);
    t.dm().SetMaxPassLevel(maxPass);
    t.dm().SetCoin(Number(coins));
}
} // namespace

// A ride's upgrade price depends on its base price and present level: a base of 100000 costs
// 100010 to upgrade at level 1 and 200021 at level 2. The range line rounds 137 to its block of
// ten, 131-140.
TEST(Rides, PricesAndTheRangeLine) {
    EXPECT_EQ(KVSingleRide::getUpLvPrice(Number(100000), 1), Number(100010));
    EXPECT_EQ(KVSingleRide::getUpLvPrice(Number(100000), 2), Number(200021));
    PlayWorld world;
    // The literal is split after the escapes because a hex escape takes in every hex digit that
    // follows; joined up, the digits of 131 would become part of it.
    EXPECT_EQ(KVRidePanel::rangeLine(137, 500),
              ZNGameManager::T("C7PassLv1") + "\xEF\xBC\x9A" "131-140\n" + ZNGameManager::T("C7PassLv2") + "500");
}

TEST(Rides, BoughtAndUpgradedInTheStoreUpToTheCap) {
    ElfStoreWorld t;
    // Exactly the price of the first ride, so the purchase must leave zero stones.
    t.dm().addElfStoneNum(Number(100000));
    t.openStore();
    t.world.tap(std::string(ElfStoreWorld::kStore) + "Btn2");
    const std::string cell = std::string(ElfStoreWorld::kStore) + "Tab2Panel/Ride0/Button";
    EXPECT_EQ(t.world.text(cell + "/Price"), Number(100000).ToString());
    t.world.tap(cell);
    t.world.advance(0.5f);
    EXPECT_EQ(t.text("HomeCanvas/ElfItemDetail/RideUseText"), ZNGameManager::T("RideWhereWhen"))
        << "a ride bought ahead says where and when it is ridden";
    t.world.tap("HomeCanvas/ElfItemDetail/BuyButton");
    EXPECT_TRUE(rideHas(t.messages(), ZNGameManager::T("PurchaseSuccess")));
    EXPECT_TRUE(t.player().ride1()->isOwned());
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(0));
    // Once bought, the same cell quotes the upgrade from level 1, and the detail panel's label
    // changes along with it.
    EXPECT_EQ(t.world.text(cell + "/Price"), Number(100010).ToString());
    EXPECT_EQ(t.text("HomeCanvas/ElfItemDetail/UpgradeText"), ZNGameManager::T("Upgrade"));

    ElfStoreWorld capped;
    // Nine upgrades bring the ride to the cap, where MAX stands in place of a price. Cells count
    // from 0, so ride2 is found under Ride1.
    own(capped, ZNRideType::ride2, 9);
    capped.openStore();
    capped.world.tap(std::string(ElfStoreWorld::kStore) + "Btn2");
    EXPECT_EQ(capped.world.text(std::string(ElfStoreWorld::kStore) + "Tab2Panel/Ride1/Button/Price"), ZNGameManager::T("MAX"));
}

TEST(Rides, AUseSkipsLevelsForCoinsAndCoolsDownAcrossARestart) {
    ElfStoreWorld t(kLevel);
    own(t, ZNRideType::ride1);
    // One use of ride1 costs 1,000,000 coins and skips 10 levels. 2,500,000 pays for two, so the
    // refused second tap is due to the cool-down and not to a lack of coins.
    at(t, 1, 500, 2500000);
    openRides(t);
    EXPECT_EQ(t.text(kPanel + "Ride0/PassLv"), ZNGameManager::T("C7PassLv6") + "10");
    t.world.tap(kPanel + "Ride0/PassButton");
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 11);
    EXPECT_EQ(t.dm().GetCoin(), Number(1500000));
    EXPECT_TRUE(rideHas(t.messages(), ZNGameManager::T("UseSuccess")));
    EXPECT_TRUE(t.shown(kPanel + "Ride0/CdTrans"));
    t.world.tap(kPanel + "Ride0/PassButton");
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 11) << "cooling";

    t.enter(); // a restart of the town: the last use is in the settings store
    openRides(t);
    EXPECT_TRUE(t.shown(kPanel + "Ride0/CdTrans"));
    // One second beyond two hours puts the clock past the end of the cool-down, and opening the
    // panel again shows the ride as ready.
    t.world.engine().testClock()->advance(std::chrono::hours(2) + std::chrono::seconds(1));
    openRides(t);
    EXPECT_FALSE(t.shown(kPanel + "Ride0/CdTrans"));
    t.world.tap(kPanel + "Ride0/PassButton");
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 21);
}

TEST(Rides, ASkipPastTheBestLevelAsksAndStopsThere) {
    ElfStoreWorld t(kLevel);
    own(t, ZNRideType::ride3);
    // Only five levels remain to the best, fewer than ride3 skips, so the tap raises a question
    // first.
    at(t, 495, 500, 5000000);
    openRides(t);
    t.world.tap(kPanel + "Ride2/PassButton");

    EXPECT_EQ(t.world.text("PopoutConfirmCon/AlertWindow/MessageText"), ZNGameManager::T("C7PassLv8"));
    // Nothing changes until the player confirms.
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 495);
    t.world.tap(ElfStoreWorld::kConfirm);
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 500);
    // The full 5,000,000 is taken although only five levels were gained.
    EXPECT_EQ(t.dm().GetCoin(), Number(0));
}

TEST(Rides, AtTheBestLevelAUseIsRefusedWithoutCostOrCoolDown) {
    ElfStoreWorld t(kLevel);
    own(t, ZNRideType::ride1);
    // The coins cover exactly one use, so the refusal can only come from standing at the best
    // level.
    at(t, 500, 500, 1000000);
    openRides(t);
    t.world.tap(kPanel + "Ride0/PassButton");
    EXPECT_TRUE(rideHas(t.messages(), ZNGameManager::T("RideAtBestLevel")));
    EXPECT_FALSE(t.world.shows("PopoutConfirmCon")) << "nothing to ask";
    EXPECT_EQ(t.dm().GetCoin(), Number(1000000));
    EXPECT_FALSE(t.shown(kPanel + "Ride0/CdTrans"));
    // The fallback comes back, which shows that no time of use was stored; a stored one would
    // start a cool-down at the next opening.
    EXPECT_EQ(t.world.engine().settings().getString("ride1PassRefreshTime", "none"), "none");
}

TEST(Rides, RefusalsForARideNotOwnedOrCoinsShort) {
    ElfStoreWorld t(kLevel);
    own(t, ZNRideType::ride2);
    at(t, 1, 500, 10);
    openRides(t);
    // A ride not owned shows this text where an owned one has its coin price.
    EXPECT_EQ(t.text(kPanel + "Ride0/PassButton/Coins"), ZNGameManager::T("C7PassLv7"));
    t.world.tap(kPanel + "Ride0/PassButton");
    t.world.tap(kPanel + "Ride1/PassButton");
    // The messages are read once, after both taps, so the first must still be up when the second
    // appears. Ride0 fails for ownership, Ride1 because 10 coins are too few.
    const auto said = t.messages();
    EXPECT_TRUE(rideHas(said, ZNGameManager::T("C7ForgeText9")));
    EXPECT_TRUE(rideHas(said, ZNGameManager::T("CoinsNotEnough")));
    EXPECT_EQ(t.dm().GetMaxPassLevel(), 1);
}
