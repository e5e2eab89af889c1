// A kingdom past level 40 puts away the first-charge gift the town opens for it, opens
// the store from the top bar, looks through its tabs and buys a gem pack from the test store.
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "support/town_offers.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// Walks the store by object paths under one prefix and checks which parts are visible and how many
// gems a purchase adds. The ending slash lets open take an empty part for the store itself.
constexpr const char* kPurchasePanelRunStore = "HomeCanvas/InPurchaseStore/";
bool open(PlayWorld& w, const std::string& part) {
    // A missing object and one hidden by a parent both count as not open.
    auto* o = w.engine().find(std::string(kPurchasePanelRunStore) + part);
    return o && o->activeInHierarchy();
}
} // namespace

TEST(PurchasePanelRun, FromTheTopBarThroughTheTabsToAPaidPack) {
    PlayWorld w;
    auto& dm = ZNDataManager::Instance();
    dm.SetMaxPassLevel(40);
    dm.playerData->set_SumMaxPassLevel(40);
    // Fixes the date before the town loads, so the day of the run cannot change what is offered.
    w.engine().testClock()->setLocal({2026, 7, 1, 10, 0, 0});
    w.load("HomeScene");
    w.advance(1.0f);
    EXPECT_TRUE(dm.settingData->ChargeGiftFirstShow());
    closeFirstChargeGift(w);

    w.tap("HomeCanvas/TopBar/StoreButton");
    w.advance(0.5f);
    ASSERT_TRUE(open(w, ""));
    w.tap(std::string(kPurchasePanelRunStore) + "Tab2Button");
    w.advance(0.2f);
    EXPECT_TRUE(open(w, "Tab2Panel/List/Content/DailyGem"));
    w.tap(std::string(kPurchasePanelRunStore) + "Tab3Button");
    w.advance(0.2f);
    EXPECT_TRUE(open(w, "Tab3Panel/List/Content/Coin100"));
    EXPECT_FALSE(open(w, "Tab2Panel"));
    w.tap(std::string(kPurchasePanelRunStore) + "Tab1Button");
    w.advance(0.2f);

    const int gems = dm.GetGem();
    w.tap(std::string(kPurchasePanelRunStore) + "PackList/Packs/Gem50Button");
    // Each round lets the test store answer and gives the game two frames to act on it, since a
    // purchase may take more than one exchange.
    for (int i = 0; i < 4; ++i) {
        w.fakes().store->waitIdle();
        w.frames(2);
    }
    // The gain is measured from the count read just before the tap: 100 gems would become 460.
    EXPECT_EQ(dm.GetGem(), gems + 360);
    w.tap("PopoutGemRewardConfirmCon/AlertWindow/OkayButton");
    w.advance(1.0f);
    EXPECT_NE(w.text(std::string(kPurchasePanelRunStore) + "PackList/Packs/Gem50Button/Title").find("Hot"), std::string::npos);
    w.tap(std::string(kPurchasePanelRunStore) + "CloseButton");
    w.advance(1.0f);
    EXPECT_FALSE(open(w, ""));
}
