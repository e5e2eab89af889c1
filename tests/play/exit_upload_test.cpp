#include "data/GDEDataManager.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// The publisher edition in the first-run story of a reborn kingdom, signed in as one
// account. (In the story the back key only asks about quitting.)
struct Exit {
    PlayWorld world{"TORVEN"};
    platform::FakeServices fakes = world.fakes();
    explicit Exit(int dimension = 1) {
        world.standInScene("new");
        world.load("new");
        ZNGameManager::Instance().lastWQLoginAccount = "wq-1001";
        ZNDataManager::Instance().ChangeGem(37);
        ZNDataManager::Instance().SetDimension(dimension);
        back(); // the start-up scenes make it
        world.advance(0.5f);
    }
    KVAndroidBackController& back() { return KVAndroidBackController::Instance(); }
    // Back key, "quit", then "OK" on the upload notice.
    void askToQuitAndUpload() {
        world.pressBack();
        world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
        world.advance(1);
        world.tap("PopoutConfirm/AlertWindow/OkayButton");
    }
    // Lets the cloud store's thread finish and the main thread see its answer.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            fakes.cloud->waitIdle();
            world.advance(0.2f);
        }
    }
    std::vector<platform::CloudRecord> stored() {
        std::vector<platform::CloudRecord> out;
        fakes.cloud->find(
            "gameData", "userName", platform::CloudValue(std::string("wq-1001")),
            [&](const platform::CloudResult&, std::vector<platform::CloudRecord> r) { out = r; });
        fakes.cloud->waitIdle();
        return out;
    }
};
} // namespace

TEST(ExitUpload, QuitsOnlyOnceTheSaveIsStored) {
    Exit t;
    t.askToQuitAndUpload();
    EXPECT_TRUE(ZNGameManager::Instance().isUploadingWQData);
    t.settle();
    auto records = t.stored();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getInt("gem"), ZNDataManager::Instance().GetGem());
    EXPECT_EQ(records[0].getString("GDEData"), GDEDataManager::GetSavedData());
    EXPECT_EQ(records[0].getInt("mainMissionProgress"), 12001);
    EXPECT_EQ(records[0].getString("version"), VANTORELS_VERSION);
    EXPECT_EQ(t.fakes.host->calls("exitWQ").size(), 1u);
    EXPECT_FALSE(t.back().isExiting);
    EXPECT_FALSE(ZNGameManager::Instance().isUploadingWQData);
}

// With no publisher account the record would go under an empty name that every player
// shares: nothing is sent and the game stays.
TEST(ExitUpload, NoAccountNoUpload) {
    Exit t;
    ZNGameManager::Instance().lastWQLoginAccount.clear();
    t.askToQuitAndUpload();
    t.settle();
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), 0);
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Save), 0);
    EXPECT_TRUE(t.fakes.host->calls("exitWQ").empty());
    EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("OP_FAIL"));
}

// A failed or refused upload is reported and the game stays open, so nothing is lost.
TEST(ExitUpload, AFailedUploadSaysSoAndStays) {
    struct Case {
        const char* what;
        platform::CloudOp op;
        bool refuse;
    } cases[] = {{"find fails", platform::CloudOp::Find, false},
                 {"save fails", platform::CloudOp::Save, false},
                 {"store refuses", platform::CloudOp::Find, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Exit t;
        if (c.refuse)
            t.fakes.cloud->refuseToStart(c.op);
        else
            t.fakes.cloud->failNext(c.op);
        t.askToQuitAndUpload();
        t.settle();
        EXPECT_TRUE(t.fakes.host->calls("exitWQ").empty());
        ASSERT_TRUE(t.world.shows("PopoutConfirm"));
        EXPECT_EQ(t.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("OP_FAIL"));
        EXPECT_FALSE(t.back().isExiting);
        EXPECT_FALSE(ZNGameManager::Instance().isUploadingWQData);
        t.fakes.cloud->refuseToStart(c.op, false);

        // Asking again works once the store does.
        t.world.tap("PopoutConfirm/AlertWindow/OkayButton");
        t.world.advance(1);
        t.askToQuitAndUpload();
        t.settle();
        EXPECT_EQ(t.fakes.host->calls("exitWQ").size(), 1u);
    }
}

TEST(ExitUpload, BeforeTheFirstRebirthTheStoryQuitsWithoutUploading) {
    Exit t(0);
    t.world.pressBack();
    t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    t.world.advance(1);
    EXPECT_EQ(t.fakes.host->calls("exitWQ").size(), 1u);
    EXPECT_TRUE(t.stored().empty());
}

TEST(ExitUpload, SayingNoChangesNothing) {
    Exit t;
    t.world.pressBack();
    EXPECT_TRUE(t.back().isExiting);
    t.world.tap("PopoutConfirmCon/AlertWindow/CancelButton");
    t.world.advance(1);
    EXPECT_FALSE(t.world.shows("PopoutConfirmCon"));
    EXPECT_FALSE(t.back().isExiting);
    EXPECT_TRUE(t.fakes.host->calls("exitWQ").empty());
    EXPECT_TRUE(t.stored().empty());
}
