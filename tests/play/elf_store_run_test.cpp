// A reborn kingdom spends its elf stones: a relic from the rebirth widget's store shows
// its bonus on the effect line, the coin keep carries the coins through the next
// rebirth, and a ride bought before it skips ten levels and stays cooling after a
// restart.
#include "platform/engine/object.h"
#include "platform/engine/quit_signal.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "support/town_offers.h"
#include "support/play_world.h"
#include "support/temp_dir.h"
#include "town/levels/KVRidePanel.h"

#include <gtest/gtest.h>

namespace {
// One save is carried through a purchase round, a rebirth and a restart on the same folder.
// rebornKingdom() fills the data before the town loads, buyFromDetail() makes each purchase
// through the item's detail panel, and openRides() and cooling() serve both sessions. The amounts
// are linked: the stones are meant to run out exactly, and the coins have to survive the rebirth
// to pay for the ride.
constexpr const char* kStore = "HomeCanvas/ElfStorePanel/";
constexpr const char* kDetail = "HomeCanvas/ElfItemDetail/";
constexpr const char* kRide = "HomeCanvas/RidePanel/Ride0/";

ZNDataManager& dm() { return ZNDataManager::Instance(); }

// Dimension 1, kingdom level 40, at the end of the first chapter with stones and coins.
void rebornKingdom() {
    auto& s = *dm().settingData;
    auto& p = *dm().playerData;
    s.set_FirstTimeShowVersionContent201901(1);
    s.set_FirstTimeShowRelicStore(1);
    s.set_FirstTimeShowShare(1);
    s.set_openSceneAnimPlayed(1);
    s.set_tut_reborn(1);
    s.set_GetElfStoneCompensation(1);
    dm().SetDimension(1);
    p.set_kingdomLv(39);
    p.set_newBestLevel(780);
    p.set_unlockedChapter(0);
    dm().SetMaxPassLevel(100);
    // Exactly the price of the relic, the coin keep and the ride together, since the test expects
    // 0 stones afterwards. A change to any of the three prices has to be matched here.
    dm().addElfStoneNum(Number(115020));
    dm().SetCoin(Number(2000000));
}

// The detail panel is closed again after the purchase, so the next cell can be tapped.
void buyFromDetail(PlayWorld& w, const std::string& cell) {
    w.tap(cell);
    w.advance(0.5f);
    w.tap(std::string(kDetail) + "BuyButton");
    w.tap(std::string(kDetail) + "CloseButton");
    w.advance(0.5f);
}

// The level select's ride button.
void openRides(PlayWorld& w) {
    w.object("HomeCanvas").find("RidePanel")->getComponent<KVRidePanel>()->rideBtnTapped();
    w.advance(0.6f);
}
// Only asks whether the object exists, not whether it is active.
bool cooling(PlayWorld& w) { return w.engine().find(std::string(kRide) + "CdTrans") != nullptr; }
} // namespace

TEST(ElfStoreRun, ARelicTheCoinKeepAndARideThroughARebirthAndARestart) {
    TempDir dir;
    {
        PlayWorld w(PlayWorld::Options{{}, dir.path(), {}});
        rebornKingdom();
        w.load("HomeScene");
        w.advance(1);
        closeFirstChargeGift(w);
        w.tap("HomeCanvas/TopMenu/TopDownButton");
        w.advance(1);
        w.tap("HomeCanvas/TopMenu/Viewport/ElfStoreButton");
        w.advance(0.5f);

        buyFromDetail(w, std::string(kStore) + "Goods/Content/Relic0/Button");
        EXPECT_EQ(dm().getHpPerc(), 5);
        EXPECT_NE(w.text(std::string(kStore) + "EffectText").find("<color=#fb2c2c>5</color>"), std::string::npos);
        // The tool and the ride are on the second tab, so it has to be opened before their cells
        // are tapped.
        w.tap(std::string(kStore) + "Btn2");
        buyFromDetail(w, std::string(kStore) + "Tab2Panel/Tool4/Button");
        buyFromDetail(w, std::string(kStore) + "Tab2Panel/Ride0/Button");
        EXPECT_TRUE(dm().playerData->keepCoin());
        // The panel counts rides from 0 and the player's data from 1: Ride0 is ride1().
        EXPECT_TRUE(dm().playerData->ride1()->isOwned());
        EXPECT_EQ(dm().getElfStoneNum(), Number(0));
        w.tap(std::string(kStore) + "CloseButton");
        w.advance(0.5f);

        w.tap("HomeCanvas/Map/Content/Ground/ReactiveDoor/Door");
        w.advance(0.5f);
        w.tap("HomeCanvas/RelicPanel/ConfirmButton");
        w.reach("new", 20);
        // Four story pages, each given three seconds before its tap, lead back to the town.
        for (int page = 1; page <= 4; ++page) {
            w.advance(3.0f);
            w.tap("NewCanvas/TapArea");
        }
        w.reach("HomeScene", 20);
        w.advance(1.0f);
        ASSERT_EQ(dm().GetDimension(), 2);
        EXPECT_EQ(dm().GetCoin(), Number(2000000)) << "kept";
        EXPECT_EQ(dm().getHpPerc(), 5) << "relics outlast a rebirth";

        // Read after the rebirth, so the ten levels are measured from wherever the new dimension
        // starts.
        const int from = dm().GetMaxPassLevel();
        openRides(w);
        w.tap(std::string(kRide) + "PassButton");
        EXPECT_EQ(dm().GetMaxPassLevel(), from + 10);
        // The ride costs half of the 2000000 coins that were kept.
        EXPECT_EQ(dm().GetCoin(), Number(1000000));
        EXPECT_TRUE(cooling(w));
        platform::quitRun(w.engine());
        w.frames(5);
    }
    PlayWorld w(PlayWorld::Options{{}, dir.path(), {}});
    w.load("HomeScene");
    w.advance(1);
    // Read from the reloaded save. The tap below must change neither this level nor the 1000000
    // coins, which shows that a cooling ride refuses and takes no payment.
    const int level = dm().GetMaxPassLevel();
    openRides(w);
    EXPECT_TRUE(cooling(w)) << "the last use is kept with the settings";
    w.tap(std::string(kRide) + "PassButton");
    EXPECT_EQ(dm().GetMaxPassLevel(), level);
    EXPECT_EQ(dm().GetCoin(), Number(1000000));
}
