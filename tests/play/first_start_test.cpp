// The first start on an empty data folder and every start after it, through the
// scenes the player plays in.
#include "data/GDEDataManager.h"
#include "game_registry.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Starts whole engines on one temporary folder, without PlayWorld, and compares the saved game
// across a restart. start() registers the game on a new engine each time, and the folder belongs
// to the fixture, so it outlives the engines that use it. The same round is played for the town
// and for a level.
class FirstStart : public ::testing::Test {
protected:
    std::unique_ptr<platform::Engine> start() {
        platform::EngineOptions o;
        o.dataDir = dir.path();
        auto e = std::make_unique<platform::Engine>(o);
        registerGame(*e);
        return e;
    }
    bool saveExists() const { return std::filesystem::exists(dir.path() / "gde_mod_data.bytes"); }
    TempDir dir;
};
}  // namespace

TEST_F(FirstStart, SeventySecondsOfTheTownLeaveASaveThatTheNextStartLoads) {
    for (const char* scene : {"HomeScene", "GameScene"}) {
        SCOPED_TRACE(scene);
        // The second scene's round must be a first start too, so the save of the first round is
        // removed.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        auto e = start();
        ASSERT_TRUE(e->scenes().loadScene(scene));
        // At 60 frames a second this is about 58 seconds; the 700 frames below bring it to 70.
        e->runFrames(3500);
        EXPECT_FALSE(saveExists()) << "nothing is written before the first minute";
        e->runFrames(700);
        ASSERT_TRUE(saveExists());
        ZNDataManager& dm = ZNDataManager::Instance();
        EXPECT_EQ(dm.GetCoin(), Number(1000));
        EXPECT_EQ(dm.playerData->relics->size(), 50u);
        const int played = dm.GetPlayerOnlineTime();
        EXPECT_GE(played, 60) << "a second of play time may take a frame more";
        dm.AddCoin(5);
        e->applicationPause(true);
        const std::string game = GDEDataManager::GetSavedData();
        // The old engine is destroyed before start() runs; assigning alone would build the new one
        // while the old still lived.
        e.reset();

        e = start();
        ASSERT_TRUE(e->scenes().loadScene(scene));
        // A single frame is too short to add a second to the play time compared below.
        e->step();
        EXPECT_EQ(GDEDataManager::GetSavedData(), game) << "the same game, and seeding found nothing to add";
        EXPECT_EQ(ZNDataManager::Instance().GetCoin(), Number(1005));
        EXPECT_EQ(ZNDataManager::Instance().GetPlayerOnlineTime(), played);
    }
}
