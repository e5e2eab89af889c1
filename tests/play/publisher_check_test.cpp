// The publisher edition's start-up check on the title: keep, take or start anew by the
// signed-in publisher account, never losing a save and never acting on a failed request.
#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/startup/KVStartScene.h"
#include "shell/cloud/KVTorVenCloudStore.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

using Decision = KVTorVenCloudStore::Decision;

// Pins the rule as a table over decide alone, with no scene or cloud. Against a local time of 100,
// a cloud time of 159 leads by 59 and loses, while 160 leads by 60 and wins. A save bound to wq-2
// gives way even to a cloud time of 0, and the newer flag outweighs a lead of 899.
TEST(PublisherCheck, TheCloudCopyIsTakenFromSixtySecondsMoreOrForAnotherAccount) {
    struct Case {
        // In the last case the local time plus 60 is 13 above INT_MAX. Wrapped to 32 bits it would
        // turn negative and the cloud would seem far ahead, though its real lead is 47.
        long long cloud, local;
        const char* bound;
        bool newer;
        Decision expected;
    };
    const Case cases[] = {
        {159, 100, "wq-1", false, Decision::KeepLocal},
        {160, 100, "wq-1", false, Decision::TakeCloud},
        {0, 100, "wq-2", false, Decision::TakeCloud},
        {999, 100, "wq-1", true, Decision::NewerVersion},
        // Near the 32-bit limit the sum must not wrap round.
        {INT_MAX, INT_MAX - 47, "wq-1", false, Decision::KeepLocal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KVTorVenCloudStore::decide(c.cloud, c.local, "wq-1", c.bound, c.newer), c.expected)
            << c.cloud << " " << c.local << " " << c.bound;
}

namespace {
struct Title {
    // world must stay declared before fakes, which is initialised from it.
    PlayWorld world{"TORVEN"};
    platform::FakeServices fakes = world.fakes();
    KVTorVenCloudStore* check = nullptr;
    Title() {
        world.load("Open");
        world.advance(1);
        KVGooglePlayManager::currentWQAccount() = "wq-new";
        check = world.engine().findObjectOfType<KVTorVenCloudStore>();
    }
    GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
    // An answer may lead the check to send another request, so waiting for the cloud and running
    // the game alternate six times, 1.2 s of game time in all.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            fakes.cloud->waitIdle();
            world.advance(0.2f);
        }
    }
};
} // namespace

TEST(PublisherCheck, AnotherAccountsSaveIsKeptUnderItsNameBeforeANewKingdomBegins) {
    Title t;
    ASSERT_NE(t.check, nullptr);
    t.player().set_WQAccount("wq-old");
    t.player().set_kingdomName("Oldmark");
    // Puts the old account's kingdom on disk before the check runs, so there is a save to keep
    // under its name.
    ZNDataManager::Instance().ChangeGem(77); // saves at once
    t.check->downloadData();
    t.settle();
    auto kept = KVTorVenCloudStore::accountBackupPath("wq-old");
    EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    EXPECT_EQ(t.player().kingdomName(), "");
    EXPECT_EQ(t.player().WQAccount(), "wq-new");
    // The new kingdom has no name yet, so the way into the game stays shut while the name panel is
    // up.
    EXPECT_FALSE(t.check->canEnterGameFlag);
    EXPECT_TRUE(t.check->startScene->kingdomNamePanel->activeSelf()) << "a new kingdom's name is asked for";
}

TEST(PublisherCheck, NoNetworkChangesNothingAndTheCheckRunsAgain) {
    Title t;
    t.player().set_WQAccount("wq-old");
    t.player().set_kingdomName("Oldmark");
    // A failed search must not pass for an empty result: with nothing found, the test above
    // expects this same save to make way for a new kingdom.
    t.fakes.cloud->failNext(platform::CloudOp::Find);
    t.check->downloadData();
    t.settle();
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("OP_FAIL"));
    EXPECT_EQ(t.player().WQAccount(), "wq-old");
    EXPECT_EQ(t.player().kingdomName(), "Oldmark");
    EXPECT_FALSE(t.check->canEnterGameFlag);
}

TEST(PublisherCheck, ACloudCopyThatDoesNotDecodeIsRefusedAndTheSaveStaysUnbound) {
    Title t;
    t.player().set_WQAccount("wq-old");
    t.player().set_kingdomName("Oldmark");
    platform::CloudRecord r("gameData");
    // The record belongs to the signed-in account, so it is the unreadable GDEData that stops it
    // from being taken.
    r.set("userName", "wq-new");
    r.set("GDEData", "not hex at all");
    r.set("onlineTime", 5000);
    t.fakes.cloud->save(r, [](const platform::CloudResult&, platform::CloudRecord) {});
    t.check->downloadData();
    t.settle();
    t.world.advance(6);
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("OP_FAIL"));
    EXPECT_FALSE(t.check->canEnterGameFlag);
    // Binding the save to wq-new after a refused copy would make later checks treat Oldmark as
    // that account's own kingdom.
    EXPECT_EQ(t.player().WQAccount(), "wq-old");
    EXPECT_EQ(t.player().kingdomName(), "Oldmark");
}
