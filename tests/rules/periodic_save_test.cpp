/*
 * Steps the engine through frames of a fixed length and watches when the game saves, by counting
 * log lines and looking for the data file and its backup. The saver's countdown runs on real time
 * across scenes, pausing or losing focus saves at once, and nothing runs without a player record.
 * The same frame stepping also checks the counted play time.
 */
#include "support/rules_world.h"

#include "rules/CalculateOnlineTime.h"
#include "rules/KVSaveDataPerMin.h"
#include "rules/ZNPlayScenes.h"

#include <filesystem>

namespace {
class PeriodicSave : public StartupTest {
protected:
    // The scenes must be registered before a test can load them by name.
    PeriodicSave() { registerPlayScenes(engine()); }

    // Frames of 0.25 s add up exactly in binary, so 240 of them are 60 s with no rounding at the
    // edge.
    void frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) engine().step(seconds);
    }
    bool exists(std::string_view file) const { return std::filesystem::exists(dir.path() / std::string(file)); }
    int saves() const { return logged("GDE: saved"); }
};
}  // namespace

TEST_F(PeriodicSave, SavesEverySixtyRealSecondsAndBacksUpEvery401WhateverTheBattleSpeed) {
    engine().scenes().loadScene("GameScene");
    engine().time().setTimeScale(3.0f);
    // 59.75 s of real time. At time scale 3 a countdown on game time would have saved after 20 s.
    frames(239, 0.25);
    EXPECT_FALSE(exists("gde_mod_data.bytes"));
    frames(1, 0.25);
    EXPECT_TRUE(exists("gde_mod_data.bytes")) << "60 s of real time";
    EXPECT_EQ(saves(), 1);
    // Together with the 240 frames above this makes 1603, one short of the 1604 that give 401 s.
    frames(1600 - 240 + 3, 0.25);  // 400.75 s
    EXPECT_FALSE(exists("gde_mod_data.bytes_back"));
    frames(1, 0.25);
    EXPECT_TRUE(exists("gde_mod_data.bytes_back")) << "401 s, not 400";
    // Saves fell at 60, 120, 180, 240, 300 and 360 s; the next is due at 420.
    EXPECT_EQ(saves(), 6);
}

TEST_F(PeriodicSave, TheCountdownRunsOnAcrossChangesOfScene) {
    // Forty seconds in the town and forty in a level, twice: the minute is reached in
    // the first level, the second in the town that follows.
    const char* scenes[] = {"HomeScene", "GameScene", "HomeScene", "GameScene"};
    int savesAfter[4] = {};
    for (int i = 0; i < 4; ++i) {
        engine().scenes().loadScene(scenes[i]);
        // 160 frames are 40 s, so the totals after each scene are 40, 80, 120 and 160 s.
        frames(160, 0.25);
        savesAfter[i] = saves();
    }
    EXPECT_EQ(savesAfter[0], 0);
    EXPECT_EQ(savesAfter[1], 1) << "60 s of play across the town and a level";
    EXPECT_EQ(savesAfter[2], 2);
    EXPECT_EQ(savesAfter[3], 2);
}

TEST_F(PeriodicSave, PauseAndLostFocusSaveOnceAndComingBackDoesNot) {
    engine().scenes().loadScene("HomeScene");
    // Half a second is far from the first periodic save, so the counts below come from pause and
    // focus alone.
    frames(2, 0.25);
    engine().applicationPause(true);
    EXPECT_EQ(saves(), 1);
    engine().applicationPause(false);
    engine().applicationFocus(false);
    EXPECT_EQ(saves(), 2);
    engine().applicationFocus(true);
    EXPECT_EQ(saves(), 2);
}

TEST_F(PeriodicSave, NothingMovesWhileTheDataManagerHoldsNoPlayer) {
    engine().scenes().registerScene(
        "Bare", [](platform::Engine& e) { e.createObject("Saver").addComponent<KVSaveDataPerMin>(); });
    engine().scenes().loadScene("Bare");
    frames(2000, 0.25);  // 500 s
    engine().applicationPause(true);
    EXPECT_EQ(saves(), 0);
    EXPECT_FALSE(exists("gde_mod_data.bytes_back"));
    // The saver must look for the data manager without bringing one into being.
    EXPECT_FALSE(ZNDataManager::InstanceIfExists());

    // This copy keeps the player record alive while the manager holds none.
    auto player = dm().playerData;
    dm().playerData.reset();
    frames(2000, 0.25);
    EXPECT_EQ(saves(), 0);
    dm().playerData = player;
    // Had the 500 s without a player counted, the save would come on the first of these frames.
    frames(239, 0.25);
    EXPECT_EQ(saves(), 0) << "the countdown starts when the player record is there";
    frames(1, 0.25);
    EXPECT_EQ(saves(), 1);
}

TEST_F(PeriodicSave, PlayTimeCountsRealSecondsAndDropsTheOvershootOfLongFrames) {
    struct Case {
        double frame;
        float timeScale;
        int frames;
        int seconds;
    } cases[] = {
        {0.25, 1.0f, 40, 10},
        {0.25, 3.0f, 40, 10},
        {0.4, 1.0f, 30, 10},  // a long frame counts as a third of a second
        {0.3, 1.0f, 40, 10},  // 1.2 s per counted second
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // Each case gets a newly booted engine, so the play scenes have to be registered again.
        boot();
        registerPlayScenes(engine());
        engine().scenes().loadScene("HomeScene");
        const int before = player().onlineTime();
        const int todayBefore = settings().onlineTimeToday();
        engine().time().setTimeScale(c.timeScale);
        frames(c.frames, c.frame);
        EXPECT_EQ(player().onlineTime() - before, c.seconds);
        EXPECT_EQ(settings().onlineTimeToday() - todayBefore, c.seconds);
    }
}
