// Leaving the game saves it, however the player leaves; and a save that cannot be read
// is never replaced by a new game without a word.
#include "data/GDEDataManager.h"
#include "data/GDESaveCopies.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/quit_signal.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "support/temp_dir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<platform::Engine> start(const TempDir& dir) {
    platform::EngineOptions o;
    o.dataDir = dir.path();
    auto e = std::make_unique<platform::Engine>(o);
    registerGame(*e);
    return e;
}

}  // namespace

TEST(QuitSaves, ClosingTheWindowOrAQuitSignalTenSecondsIntoTheTownSaves) {
    platform::catchQuitSignals();
    for (int how : {0, SIGTERM, SIGINT}) {  // 0: the window's close button
        SCOPED_TRACE(how);
        TempDir dir;
        auto e = start(dir);
        ASSERT_TRUE(e->scenes().loadScene("HomeScene"));
        e->runFrames(600);
        ZNDataManager::Instance().AddCoin(5);
        ASSERT_FALSE(std::filesystem::exists(dir / "gde_mod_data.bytes")) << "the first minute is not over";
        if (how == 0) platform::quitRun(*e);  // what the window's close button does
        else std::raise(how);
        e->runFrames(5);
        EXPECT_TRUE(e->quitRequested());
        e.reset();

        e = start(dir);
        ASSERT_TRUE(e->scenes().loadScene("HomeScene"));
        e->step();
        EXPECT_EQ(ZNDataManager::Instance().GetCoin(), Number(1005));
    }
}

TEST(QuitSaves, TheBackKeysQuitAnswerOnTheTitleSaves) {
    PlayWorld w;
    w.load("Open");
    KVAndroidBackController::Instance();
    w.advance(0.5f);  // past the back key's first cool-down
    ZNDataManager::Instance().AddCoin(5);
    std::filesystem::remove(w.dataDir() / "gde_mod_data.bytes");
    w.pressBack();
    w.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    EXPECT_TRUE(w.fakes().device->quitAsked());
    EXPECT_TRUE(w.engine().quitRequested());
    ASSERT_TRUE(std::filesystem::exists(w.dataDir() / "gde_mod_data.bytes"));
    w.engine().settings().deleteAll();  // the file alone
    GDEDataManager::LoadModData();
    EXPECT_EQ(GDEDataManager::GetString("playerData", "n_coin", ""), "1005");
}

// The notice chosen at a pause is kept even when the game is killed in the background
// before anything else saves, so the next pause moves on to the next notice.
TEST(QuitSaves, APauseThenAKillKeepsTheNoticeFlags) {
    TempDir dir;
    auto e = start(dir);
    ASSERT_TRUE(e->scenes().loadScene("HomeScene"));
    e->runFrames(5);
    ZNDataManager::Instance().settingData->set_enablePush(true);
    e->applicationPause(true);
    e.reset();  // killed: no quit, no further save

    e = start(dir);
    ASSERT_TRUE(e->scenes().loadScene("HomeScene"));
    e->step();
    auto& s = *ZNDataManager::Instance().settingData;
    EXPECT_TRUE(s.enablePush());
    EXPECT_TRUE(s.PushPermission());
    EXPECT_TRUE(s.PushNoti10());
    EXPECT_FALSE(s.PushNoti20());
    e->applicationPause(true);
    e.reset();

    e = start(dir);
    ASSERT_TRUE(e->scenes().loadScene("HomeScene"));
    e->step();
    EXPECT_TRUE(ZNDataManager::Instance().settingData->PushNoti20()) << "the second pause took the 20-minute notice";
}

TEST(LostSave, TheTitleSaysSoAndWhereTheUnreadableCopiesAreBeforeANewGame) {
    PlayWorld w;
    w.engine().settings().setString("PlayerPrefsSaveData", "0A-1B");
    for (const char* name : {"gde_mod_data.bytes", "gde_mod_data.bytes_back"})
        ASSERT_TRUE(platform::files::writeAtomic(w.dataDir() / name, "damaged"));
    ASSERT_TRUE(GDEDataManager::Init("gde_data"));
    ASSERT_TRUE(GDESaveCopies::LostSaveAtLoad());
    w.load("Open");
    w.advance(0.5f);
    ASSERT_TRUE(w.shows("PopoutConfirm"));
    const std::string message = w.text("PopoutConfirm/AlertWindow/MessageText");
    EXPECT_NE(message.find(w.dataDir().string()), std::string::npos) << message;
    EXPECT_EQ(message.find("{0}"), std::string::npos);
    w.tap("PopoutConfirm/AlertWindow/OkayButton");
    w.load("Open");
    w.advance(0.5f);
    EXPECT_FALSE(w.shows("PopoutConfirm") && w.text("PopoutConfirm/AlertWindow/MessageText") == message)
        << "once a run";
}
