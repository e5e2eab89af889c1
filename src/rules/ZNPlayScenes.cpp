/*
 * Registers builders for the two play scenes; when one runs, it creates an object that wakes the
 * data manager and another that carries the savers.
 */
#include "rules/ZNPlayScenes.h"

#include "platform/engine/engine.h"
#include "rules/CalculateOnlineTime.h"
#include "rules/KVSaveDataPerMin.h"
#include "rules/ZNDataManager.h"

namespace {
// Makes the data manager as the scene wakes, as the full scenes' own scripts will.
class PlaySceneData : public platform::Component {
public:
    void Awake() override { ZNDataManager::Instance(); }
};

void buildPlayScene(platform::Engine& e, const char* name) {
    e.createObject(name).addComponent<PlaySceneData>();
    addPlaySceneSavers(e);
}
}  // namespace

void addPlaySceneSavers(platform::Engine& engine) {
    platform::Object& o = engine.createObject("SaveDataPerMin");
    o.addComponent<KVSaveDataPerMin>();
    o.addComponent<CalculateOnlineTime>();
}

void registerPlayScenes(platform::Engine& engine) {
    // The builder runs later and captures only the pointer; that is enough because the names are
    // string literals, which outlive the loop.
    for (const char* name : {"HomeScene", "GameScene"})
        if (!engine.scenes().hasScene(name))
            engine.scenes().registerScene(name, [name](platform::Engine& e) { buildPlayScene(e, name); });
}
