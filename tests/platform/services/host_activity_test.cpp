#include "log_capture.h"
#include "platform/engine/engine.h"
#include "platform/services/fake_services.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A scene object that writes down the host's answers it receives.
struct Listener : Component {
    std::vector<std::string>* heard = nullptr;
    void listen(std::initializer_list<const char*> names) {
        for (const char* n : names) answer(n, [this, n = std::string(n)](const std::string& arg) { heard->push_back(n + "(" + arg + ")"); });
    }
};

class HostWorld : public ::testing::Test {
protected:
    HostWorld() {
        EngineOptions o;
        o.makeServices = makeDesktopServices;
        engine_ = std::make_unique<Engine>(o);
        host_ = std::dynamic_pointer_cast<DesktopHost>(engine_->services().host);
        auto& shop = engine_->createObject("ShopListener").addComponent<Listener>();
        shop.heard = &heard_;
        shop.listen({"PaySuccess", "PayFail", "Products", "RestoreSuccess", "RestoreFailed", "ExitSummit"});
        auto& bridge = engine_->createObject("AccountBridge").addComponent<Listener>();
        bridge.heard = &heard_;
        bridge.listen({"WQLoginSuccess", "LoginSuccess", "CheckPermissionSuccess", "SwitchToOpenScene", "ShareResult"});
        for (const char* a : {"PaySuccess", "PayFail", "Products", "RestoreSuccess", "RestoreFailed", "ExitSummit"})
            host_->route(a, "ShopListener");
        for (const char* a : {"WQLoginSuccess", "LoginSuccess", "CheckPermissionSuccess", "SwitchToOpenScene", "ShareResult"})
            host_->route(a, "AccountBridge");
    }
    std::vector<std::string> heard_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<DesktopHost> host_;
};

}  // namespace

TEST_F(HostWorld, TheDesktopHostAnswersByNameOnTheMainThreadNextFrame) {
    host_->setProducts({{"app.gem50", "¥6"}, {"app.fond", "¥98"}});
    host_->call("GetPurchases");
    host_->call("onPay", {"app.gem50"});
    host_->call("GetProducts");
    host_->call("GetPurchases");
    host_->call("loginBtnTapped", {""});
    host_->call("checkAllPermission", {"cn"});
    host_->call("ShareApp", {"look", "Share Trellick", "/data/screenshot.png"});
    EXPECT_TRUE(heard_.empty());  // nothing arrives inside the call
    engine_->step();
    EXPECT_EQ(heard_, (std::vector<std::string>{"RestoreFailed()", "PaySuccess(app.gem50)",
                                                "Products(app.gem50,¥6,app.fond,¥98,)", "RestoreSuccess(app.gem50)",
                                                "WQLoginSuccess(desktop-account)", "CheckPermissionSuccess()",
                                                "ShareResult(Finished)"}));
    // Gift codes are the game's own check on this machine.
    EXPECT_TRUE(host_->offers("ShareApp"));
    EXPECT_FALSE(host_->offers("checkRedeem"));
}

TEST_F(HostWorld, AnswersCanBeChangedForATest) {
    host_->setAnswer("onPay", [](const std::vector<std::string>& args) {
        return std::vector<HostAnswer>{{"PayFail", args.at(0)}};
    });
    host_->setAnswer("loginBtnTapped", std::vector<HostAnswer>{});
    host_->call("onPay", {"app.gem300"});
    host_->call("loginBtnTapped", {""});
    host_->answerNow({"SwitchToOpenScene", ""});
    engine_->step();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PayFail(app.gem300)", "SwitchToOpenScene()"}));
}

TEST_F(HostWorld, UnknownCallsAndUnroutedAnswersAreLoggedAndDeliverNothing) {
    LogCapture log;
    host_->call("launchRocket", {"now"});
    host_->route("PaySuccess", "NoSuchObject");
    host_->call("BuyProduct", {"app.gem50"});
    host_->call("CheckVideoAdsReady");  // its answer has no route here
    engine_->step();
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(log.has("unknown method launchRocket"));
    EXPECT_TRUE(log.has("PaySuccess reached nobody"));
    EXPECT_TRUE(log.has("ALI_SetVideoAdsReady has no receiving object"));
    EXPECT_EQ(host_->query("systemLanguage", ""), "");
}

TEST_F(HostWorld, QuittingCallsEndTheRunAfterTheirAnswer) {
    host_->call("exitWQ", {""});
    EXPECT_FALSE(engine_->quitRequested());
    engine_->step();
    EXPECT_EQ(heard_, (std::vector<std::string>{"ExitSummit()"}));
    EXPECT_TRUE(engine_->quitRequested());
}

TEST(FakeHostActivity, AnswersOnlyWhatATestSetsAndKeepsTheCalls) {
    EngineOptions o;
    o.makeServices = fakeServiceFactory();
    Engine engine(o);
    auto fakes = fakesOf(engine.services());
    std::vector<std::string> heard;
    auto& redeem = engine.createObject("KVRedeem").addComponent<Listener>();
    redeem.heard = &heard;
    redeem.listen({"CheckRedeemSuccess"});
    fakes.host->route("CheckRedeemSuccess", "KVRedeem");
    EXPECT_FALSE(fakes.host->offers("checkRedeem"));
    fakes.host->call("checkRedeem", {"vantorel", "CODE1"});
    fakes.host->setAnswer("checkRedeem", std::vector<HostAnswer>{{"CheckRedeemSuccess", "2"}});
    EXPECT_TRUE(fakes.host->offers("checkRedeem"));
    fakes.host->call("checkRedeem", {"vantorel", "CODE2"});
    engine.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"CheckRedeemSuccess(2)"}));
    auto calls = fakes.host->calls("checkRedeem");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"vantorel", "CODE2"}));

    fakes.host->setAvailable(false);
    EXPECT_FALSE(fakes.host->available());
    EXPECT_FALSE(fakes.host->offers("checkRedeem"));
    fakes.host->call("checkRedeem", {"vantorel", "CODE3"});
    EXPECT_EQ(fakes.host->calls().size(), 2u);
}
