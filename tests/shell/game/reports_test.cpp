// What the game reports outside: attribution names of purchases and adverts, the
// publisher edition's role reports, and the choice of the local notice at each pause.
#include "platform/services/fake_services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/EventTrackHelper.h"
#include "shell/game/KVPushManager.h"
#include "shell/game/KVSubmitController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
using Ev = EventTrackHelper::EventType;
using Ads = ZNConstants::AdsRewardType;
// The data is looked up anew on each call, so a test that builds several worlds one after another
// does not hold on to the data of an earlier one.
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }

TEST(Reports, PurchaseAndAdvertAttributionNames) {
    PlayWorld w;
    auto& e = w.engine();
    struct Case {
        const char* product;
        // The name comes from a table, not from the digits of the product id: gem300 is reported
        // as 450Diamonds. A product without an entry, such as star5, still gets a name, with None
        // in the middle.
        Ev kind;
        const char* name;
    } cases[] = {{"com.quillfenstudio.vantorels.fond", Ev::success, "buy_ChapterFund_success"},
                 {"com.quillfenstudio.vantorels.gem300", Ev::fail, "buy_450Diamonds_fail"},
                 {"com.quillfenstudio.vantorels.star5", Ev::click, "buy_None_click"}};
    for (const auto& c : cases) EXPECT_EQ(EventTrackHelper::GetPruchID(e, c.product, c.kind), c.name);
    // The gift product's name depends on the current gift type, which is written through the
    // returned reference and so must be set before the name is asked for.
    EventTrackHelper::NovinceGiftType(e) = ZNConstants::NovinceGiftType::NovinceGiftType2;
    EXPECT_EQ(EventTrackHelper::GetPruchID(e, "com.quillfenstudio.vantorels.gift", Ev::click), "buy_NewbiePack2_click");

    // A click gives two names, with the advert's own one last, which is why the checks below read
    // back().
    EXPECT_EQ(EventTrackHelper::trackAdsEvent(e, Ads::LuckyWheel, Ev::click),
              (std::vector<std::string>{"rwdall_click", "ads_LuckWheel_click"}));
    EXPECT_EQ(EventTrackHelper::trackAdsEvent(e, Ads::Gem5, Ev::fail).back(), "ads_Main_Free10Diamonds_fail_ad_not_ready");
    // A failure carries its reason, chosen from the network state at the time of the call:
    // reachable gives ad_not_ready, unreachable gives network_unconnected.
    w.fakes().device->setNetworkReachable(false);
    EXPECT_EQ(EventTrackHelper::trackAdsEvent(e, Ads::Gem5, Ev::fail).back(),
              "ads_Main_Free10Diamonds_fail_network_unconnected");
    // Gem100 yields no names at all, so a caller may not assume that the list has a last element.
    EXPECT_TRUE(EventTrackHelper::trackAdsEvent(e, Ads::Gem100, Ev::click).empty());
}

TEST(Reports, RoleReportsGoOnlyFromThePublisherEditionForACreatedRole) {
    struct Case {
        const char* edition;
        const char* account;
        size_t sent;
    } cases[] = {{"GP", "wq-9", 0}, {"TORVEN", "", 0}, {"TORVEN", "wq-9", 1}};
    // Edition and account both count: of the three rows, the one with TORVEN and wq-9 expects a
    // report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition + std::string(" '") + c.account + "'");
        PlayWorld w(c.edition);
        player().set_WQAccount(c.account);
        player().set_kingdomName("Avalon");
        KVSubmitController::Instance().enterGameSubmit();
        const auto calls = w.fakes().host->calls("enterGameSubmit");
        // The size must be right before calls[0] is read; rows that expect no report leave the
        // loop on the next line.
        ASSERT_EQ(calls.size(), c.sent);
        if (!c.sent) continue;
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"0", "wq-9", "Avalon", player().roleCreateUnixTime()}));
        // The creation time is kept before the exit report, so that a second report which wrote it
        // again would show.
        const std::string created = player().roleCreateUnixTime();
        KVSubmitController::Instance().exitGameSubmit();
        EXPECT_EQ(player().roleCreateUnixTime(), created) << "written once";
    }
}

TEST(Reports, EachPauseWithNoticesOnTakesTheNextNotice) {
    PlayWorld w;
    auto& push = KVPushManager::Instance();
    // With notices off a pause leaves all three marks unset, so the sequence below still begins at
    // its first step.
    settings().set_enablePush(false);
    push.OnApplicationPause(true);
    EXPECT_FALSE(settings().PushPermission() || settings().PushNoti10() || settings().PushNoti20());
    settings().set_enablePush(true);
    // The first counted pause sets PushPermission and PushNoti10 together, and the second sets
    // PushNoti20. With both used up, the daily choice has moved on to NOTI_3.
    push.OnApplicationPause(true);
    EXPECT_TRUE(settings().PushPermission() && settings().PushNoti10());
    EXPECT_FALSE(settings().PushNoti20());
    push.OnApplicationPause(true);
    EXPECT_TRUE(settings().PushNoti20());
    EXPECT_EQ(push.pushNotiDaily().second, ZNGameManager::T("NOTI_3"));
}
} // namespace
