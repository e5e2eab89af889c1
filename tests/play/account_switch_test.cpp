// Switching the publisher account during play: the current account's save goes up
// first, then the title; one switch at a time, and a failed upload keeps the player here.
#include "platform/engine/engine.h"
#include "platform/services/fake_cloud_store.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
const char* kAccountSwitchOkay = "PopoutConfirm/AlertWindow/OkayButton";

struct Switch {
    PlayWorld world;
    platform::FakeServices fakes = world.fakes();
    Switch() {
        // Set before the scene loads, so the home scene starts with a publisher account already
        // logged in.
        ZNGameManager::Instance().lastWQLoginAccount = "wq-700";
        world.load("HomeScene");
        world.advance(1);
    }
    // Alternates store and game steps, since the upload takes more than one request and each
    // answer is handled in a later frame.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            fakes.cloud->waitIdle();
            world.advance(0.2f);
        }
    }
    // Sends the switch by object and method name. True means only that the message was received,
    // not that a switch began.
    bool request() { return world.engine().sendMessage(KVGooglePlayManager::kObjectName, "SwitchToOpenScene", ""); }
    std::string scene() { return world.engine().scenes().activeScene()->name(); }
};
} // namespace

TEST(AccountSwitch, UploadsTheAccountsSaveOnceThenGoesToTheTitle) {
    Switch t;
    ASSERT_TRUE(t.request());
    t.world.advance(0.6f);
    // Arrives while the first request's popup is open. It is delivered but must not queue a second
    // popup, which would show once the first is closed.
    EXPECT_TRUE(t.request()) << "the manager answers";
    t.world.advance(0.6f);
    t.world.tap(kAccountSwitchOkay);
    t.world.advance(0.6f);
    EXPECT_FALSE(t.world.shows(kAccountSwitchOkay)) << "the second request was ignored";
    EXPECT_TRUE(ZNGameManager::Instance().isUploadingWQData);
    t.settle();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Save), 1);
    t.world.advance(3);
    EXPECT_EQ(t.scene(), "Open");
}

TEST(AccountSwitch, AFailedUploadStaysWithOpFailAndTakesANewRequest) {
    Switch t;
    // Fails the lookup that comes before the save, so the upload stops at its first step.
    t.fakes.cloud->failNext(platform::CloudOp::Find);
    t.request();
    t.world.advance(0.6f);
    t.world.tap(kAccountSwitchOkay);
    t.settle();
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("OP_FAIL"));
    EXPECT_FALSE(ZNGameManager::Instance().isUploadingWQData);
    // This okay closes the error message; it must not lead on to the title.
    t.world.tap(kAccountSwitchOkay);
    t.world.advance(0.6f);
    EXPECT_EQ(t.scene(), "HomeScene");
    t.request();
    t.world.advance(0.6f);
    EXPECT_TRUE(t.world.shows(kAccountSwitchOkay)) << "a new switch is accepted";
}
