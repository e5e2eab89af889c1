#include "rules/KVSaveDataPerMin.h"

#include "data/GDEDataManager.h"
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"

bool KVSaveDataPerMin::dataReady() {
    const ZNDataManager* dm = ZNDataManager::InstanceIfExists();
    return dm && dm->playerData;
}

// A countdown starts again from its full length: the overshoot of a long frame is dropped.
void KVSaveDataPerMin::Update() {
    const float dt = engine().time().unscaledDeltaTime();
    if (dataReady()) {
        t -= dt;
        if (t <= 0) {
            t = kSaveInterval;
            GDEDataManager::Save();
            startCoroutine(IESaveToCloudStoreAuto());
        }
        backupt -= dt;
    }
    if (backupt <= 0) {
        backupt = kBackupInterval;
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
    if (auto& upload = cloudUpload(engine())) upload();
}

std::function<void()>& KVSaveDataPerMin::cloudUpload(platform::Engine& engine) {
    struct Hook {
        std::function<void()> fn;
    };
    return engine.state<Hook>().fn;
}
