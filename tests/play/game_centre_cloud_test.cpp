// The game centre's cloud-save panel: refused while signed out (after the question), an
// upload without play time or version that the account page can read, and a download
// that does not decode changing nothing.
#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVCloudStoreManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// The question before a transfer and the notice after it are separate popouts, so each has its own
// button path.
const char* kGameCentreCloudConfirm = "PopoutConfirmCon/AlertWindow/ConfirmButton";
const char* kGameCentreCloudOkay = "PopoutConfirm/AlertWindow/OkayButton";
const std::string kGameCentreCloudPanel = "CloudCanvas/GameCentreCloud/";

struct GameCentre {
    PlayWorld world;
    // Initialised from world, so it must stay declared below it.
    platform::FakeServices fakes = world.fakes();
    GameCentre() {
        // The result is dropped: the call is there so that the data manager exists before the
        // panel is built.
        ZNDataManager::Instance();
        world.advance(0.5f);
        auto canvas = platform::ui::canvas(world.engine(), "CloudCanvas", 800);
        KVCloudStoreManager::build(canvas.object());
        world.advance(0.5f);
    }
    // Handling a reply may send another request, so waiting and playing alternate: six rounds, 1.2
    // seconds of game time.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            fakes.cloud->waitIdle();
            world.advance(0.2f);
        }
    }
    std::string message() { return world.text("PopoutConfirm/AlertWindow/MessageText"); }
    // The callback writes to a local by reference, so the wait must come before the return.
    std::vector<platform::CloudRecord> records(const std::string& id) {
        std::vector<platform::CloudRecord> out;
        fakes.cloud->find("gameData", "userName", platform::CloudValue(id),
                          [&](const platform::CloudResult&, std::vector<platform::CloudRecord> r) { out = r; });
        fakes.cloud->waitIdle();
        return out;
    }
};
} // namespace

TEST(GameCentreCloud, SignedOutTheQuestionComesFirstThenTheRefusal) {
    GameCentre t;
    t.world.tap(kGameCentreCloudPanel + "DownloadBtn");
    t.world.advance(0.5f);
    EXPECT_FALSE(t.world.shows("PopoutConfirm")) << "the question first";
    t.world.tap(kGameCentreCloudConfirm);
    t.world.advance(0.5f);
    EXPECT_EQ(t.message(), ZNGameManager::T("NOT_LOGIN_GAME_CENTER"));
    // The refusal comes before any search is sent to the store.
    EXPECT_EQ(t.fakes.cloud->requestCount(platform::CloudOp::Find), 0);
}

TEST(GameCentreCloud, UploadsWithoutPlayTimeOrVersionAndABadDownloadChangesNothing) {
    GameCentre t;
    // The upload is stored under this id, which is the userName that records() looks for.
    t.fakes.gameCentre->signIn("gc-42");
    t.world.tap(kGameCentreCloudPanel + "UploadBtn");
    t.world.tap(kGameCentreCloudConfirm);
    t.settle();
    EXPECT_EQ(t.message(), ZNGameManager::T("UPLOAD_DATA_SUCCESS_HINT"));
    // The next outcome is read from the same popout, so this notice is closed first.
    t.world.tap(kGameCentreCloudOkay);
    t.world.advance(0.5f);
    auto stored = t.records("gc-42");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].getString("GDEData"), GDEDataManager::GetSavedData());
    EXPECT_FALSE(stored[0].has("onlineTime"));
    EXPECT_FALSE(stored[0].has("version"));

    // The copy keeps its userName, so the download meets the broken save under the same account.
    auto r = stored[0];
    r.set("GDEData", "zz not a save");
    t.fakes.cloud->save(r, [](const platform::CloudResult&, platform::CloudRecord) {});
    t.fakes.cloud->waitIdle();
    const std::string before = GDEDataManager::GetSavedData();
    t.world.tap(kGameCentreCloudPanel + "DownloadBtn");
    t.world.tap(kGameCentreCloudConfirm);
    t.settle();
    EXPECT_EQ(t.message(), ZNGameManager::T("OP_FAIL"));
    EXPECT_EQ(GDEDataManager::GetSavedData(), before);
    // A failed download must not leave saving on hold either.
    EXPECT_FALSE(GDEDataManager::savesHeld());
}
