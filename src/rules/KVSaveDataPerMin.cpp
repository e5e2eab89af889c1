/*
 * Counts down to the periodic save and backup each frame, and saves at once on losing focus or
 * pausing. A periodic save also starts a coroutine that runs the registered upload after a delay.
 * The countdowns and the upload hook are kept in the engine's state, so they outlive this
 * component.
 */
#include "rules/KVSaveDataPerMin.h"

#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"

bool KVSaveDataPerMin::dataReady() {
    const ZNDataManager* dm = ZNDataManager::InstanceIfExists();
    return dm && dm->playerData;
}

KVSaveDataPerMin::Countdown& KVSaveDataPerMin::countdown(platform::Engine& engine) {
    return engine.state<Countdown>();
}

// A countdown starts again from its full length: the overshoot of a long frame is dropped.
void KVSaveDataPerMin::Update() {
    const float dt = engine().time().unscaledDeltaTime();
    Countdown& c = countdown(engine());
    if (dataReady()) {
        c.t -= dt;
        if (c.t <= 0) {
            c.t = kSaveInterval;
            GDEDataManager::Save();
            startCoroutine(IESaveToCloudStoreAuto());
        }
        c.backupt -= dt;
    }
    // backupt falls only while the data is ready, so this cannot come due before then.
    if (c.backupt <= 0) {
        c.backupt = kBackupInterval;
        GDEDataManager::SaveBackup();
    }
}

void KVSaveDataPerMin::OnApplicationFocus(bool focused) {
    if (!focused && dataReady()) GDEDataManager::Save();
}

void KVSaveDataPerMin::OnApplicationPause(bool paused) {
    if (paused && dataReady()) GDEDataManager::Save();
}

platform::Sequence KVSaveDataPerMin::IESaveToCloudStoreAuto() {
    co_await platform::waitSeconds(3.0f);
    // With no upload registered the function is empty and nothing runs.
    if (auto& upload = cloudUpload(engine())) upload();
}

std::function<void()>& KVSaveDataPerMin::cloudUpload(platform::Engine& engine) {
    struct Hook {
        std::function<void()> fn;
    };
    // Hook exists to give this function its own slot in the state, which is looked up by type.
    return engine.state<Hook>().fn;
}
