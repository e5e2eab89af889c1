// The host bridge end to end in the town: the scene's own receiver and payment bridge,
// the host's answers delivered by name on the main thread, each acted on once and only
// when the game asked for it.
#include "platform/engine/object.h"
#include "shell/game/ZNGameManager.h"
#include "shop/online/ExternalManager.h"
#include "shop/online/HXNativeBridge.h"
#include "shop/purchases/KVIPAManager.h"
#include "shop/purchases/KVPurchaseLedger.h"
#include "shop/purchases/Purchaser.h"
#include "shop/purchases/ShopListener.h"
#include "shop_world.h"

#include <gtest/gtest.h>

namespace {
using platform::HostAnswer;
using Args = const std::vector<std::string>&;

struct HostBridge : ::testing::Test {
    ShopWorld w;
    platform::FakeHostActivity& host() { return *w.world->fakes().host; }
    platform::Object& listenerObject() { return w.world->object("ShopListener"); }
    KVIPAManager& ipa() { return *listenerObject().getComponent<KVIPAManager>(); }
    ShopListener& listener() { return *listenerObject().getComponent<ShopListener>(); }
    ExternalManager& external() { return *w.world->object("ExternalManager").getComponent<ExternalManager>(); }
    void SetUp() override {
        w.enter();
        answerPayments("PaySuccess");
    }
    void answerPayments(const std::string& answer) {
        host().setAnswer("onPay", [answer](Args a) { return std::vector<HostAnswer>{{answer, a.at(0)}}; });
    }
    void hostSays(const std::string& name, const std::string& arg = {}) {
        host().answerNow({name, arg});
        w.world->frames(2);
    }
};

TEST_F(HostBridge, APaymentIsAskedOnceAndDeliveredOnce) {
    auto& dm = w.dm();
    const std::string gem50 = Purchaser::productId("gem50");
    const int gems = dm.GetGem();
    ipa().BuyProductID(gem50);
    ipa().BuyProductID(gem50);  // a double tap while the first is in flight
    EXPECT_EQ(host().calls("onPay").size(), 1u);
    w.world->frames(2);
    EXPECT_EQ(dm.GetGem(), gems + 360);
    EXPECT_EQ(dm.playerData->playerChargeNum(), 6);

    hostSays("PaySuccess", gem50);  // the host tells it again
    hostSays("PaySuccess", Purchaser::productId("gem300"));  // never bought
    EXPECT_EQ(dm.GetGem(), gems + 360);
    EXPECT_EQ(dm.playerData->playerChargeNum(), 6);

    // A failed payment ends the purchase without goods; the next buy is asked again.
    answerPayments("PayFail");
    ipa().BuyProductID(gem50);
    w.world->frames(2);
    EXPECT_FALSE(KVPurchaseLedger::hasStarted(gem50));
    hostSays("PaySuccess", gem50);  // too late: nothing is waiting for it
    EXPECT_EQ(dm.GetGem(), gems + 360);
    ipa().BuyProductID(gem50);
    EXPECT_EQ(host().calls("onPay").size(), 3u);
}

TEST_F(HostBridge, RestoreAnswersCountOnlyForARestoreAskedFor) {
    auto& dm = w.dm();
    auto& settings = *dm.settingData;
    dm.SetSubscibeState(false);
    settings.set_fondPurchaseState(false);
    hostSays("RestoreSuccess", "app.subscribe");
    hostSays("RestoreFondSuccess");
    EXPECT_FALSE(dm.GetSubscibeState()) << "nobody asked";
    EXPECT_FALSE(settings.fondPurchaseState());

    host().setAnswer("GetPurchases", std::vector<HostAnswer>{{"RestoreSuccess", "app.subscribe"}, {"RestoreFondSuccess", ""}});
    w.panel().resumeSubscirbe();
    w.world->frames(2);
    EXPECT_TRUE(dm.GetSubscibeState());
    EXPECT_TRUE(settings.fondPurchaseState());

    dm.SetSubscibeState(false);
    settings.set_fondPurchaseState(false);
    hostSays("RestoreSuccess", "app.subscribe");  // the same restore answered twice
    hostSays("RestoreFondSuccess");
    EXPECT_FALSE(dm.GetSubscibeState());
    EXPECT_FALSE(settings.fondPurchaseState());

    // A restore that fails, asked for, leaves a running card running.
    dm.SetSubscibeState(true);
    dm.saveSubscribeBuyTime();
    host().setAnswer("GetPurchases", std::vector<HostAnswer>{{"RestoreFailed", ""}});
    w.panel().resumeSubscirbe();
    w.world->frames(2);
    EXPECT_TRUE(dm.GetSubscibeState());
}

TEST_F(HostBridge, ThePublisherEditionReportsTheExitAndUploadsAfterAPayment) {
    auto& gm = ZNGameManager::Instance();
    gm.channelType = ZNConstants::ChannelType::TORVEN;
    w.dm().playerData->set_WQAccount("wq-1");
    w.dm().playerData->set_kingdomName("Avalon");
    hostSays("ExitSummit");
    ASSERT_EQ(host().calls("exitGameSubmit").size(), 1u);
    EXPECT_EQ(host().calls("exitGameSubmit")[0].args.at(1), "wq-1");

    hostSays("PaySuccess", "app.nothing");  // even an id nobody sells
    w.world->advance(1.5f);
    EXPECT_FALSE(w.world->logged("no cloud save to upload to"));
    w.world->advance(1.0f);
    EXPECT_TRUE(w.world->logged("no cloud save to upload to"));
    gm.channelType = ZNConstants::ChannelType::GP;
}

TEST_F(HostBridge, TheHostBridgeLeavesStoreAndSharingOutOfADebugRun) {
    auto& gm = ZNGameManager::Instance();
    auto games = w.world->fakes().games;
    const char* skipped[] = {"ShareApp", "BuyProduct", "GetProducts", "GetPurchases"};
    for (bool debug : {true, false}) {
        gm.isDebug = debug;
        games->signOut();
        const int shown = games->screensShown();
        auto& e = external();
        e.ShareApp("look", "/tmp/shot.png");
        e.BuyProduct("app.gem50");
        e.GetProducts();
        e.RestoreTransaction();
        e.AndroidQuitGame();
        e.ShowAchievements();  // opens without a sign-in check
        for (const char* m : skipped) EXPECT_EQ(host().calls(m).size(), debug ? 0u : 1u) << m << " debug " << debug;
        EXPECT_EQ(games->screensShown() - shown, debug ? 0 : 1);
    }
    EXPECT_EQ(host().calls("QuitGame").size(), 2u);
    gm.isDebug = false;

    // The product list the host answers fills the prices by position.
    host().setAnswer("GetProducts", std::vector<HostAnswer>{{"Products", "app.gem50,¥6,app.fond,,"}});
    listener().itemsID = {"app.gem50", "app.fond", "app.summon"};
    external().GetProducts();
    w.world->frames(2);
    EXPECT_EQ(listener().GetPrice(0), "¥6");
    EXPECT_EQ(listener().GetPrice(1), std::nullopt);  // an empty price
    EXPECT_EQ(listener().GetPrice(2), std::nullopt);
    EXPECT_EQ(listener().GetPrice(3), std::nullopt);

    EXPECT_EQ(HXNativeBridge::Instance().call("systemLanguage", ""), "");
    host().setQuery("systemLanguage", [](const std::string&) { return "ct"; });
    EXPECT_EQ(HXNativeBridge::Instance().call("systemLanguage", ""), "ct");
}

}  // namespace
