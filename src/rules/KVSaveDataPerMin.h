#pragma once
// The periodic save of a scene the player plays in: the save every 60 s and the backup
// every 401 s, both in unscaled time so battle speed and a paused game neither hasten
// nor stop them, and a save when the application loses focus or is paused. Nothing
// moves before the data manager holds its player record. The countdowns belong to the
// run, not to the scene: each play scene makes its own saver, and a player who moves
// between the town and a level more often than once a minute is still saved.
#include "platform/engine/component.h"

#include <functional>

class KVSaveDataPerMin : public platform::Component {
public:
    static constexpr float kSaveInterval = 60.0f;
    static constexpr float kBackupInterval = 401.0f;

    struct Countdown {
        float t = kSaveInterval;         // seconds to the next save
        float backupt = kBackupInterval;  // seconds to the next backup
    };
    // The run's countdowns, shared by the savers of every scene.
    static Countdown& countdown(platform::Engine& engine);

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // The publisher edition's upload after each periodic save, 3 s after it. The shell
    // registers what it does (the edition and account tests and the upload itself).
    platform::Sequence IESaveToCloudStoreAuto();
    static std::function<void()>& cloudUpload(platform::Engine& engine);

private:
    static bool dataReady();
};
