#include "town/TownRegistry.h"

#include "platform/engine/engine.h"
#include "town/HomeSceneParts.h"
#include "town/KVRebornInfo.h"
#include "town/ZNHomeHooks.h"
#include "town/ZNHomeScene.h"

void registerTown(platform::Engine& engine) {
    engine.scenes().registerScene("HomeScene", buildHomeScene);
    ZNHomeHooks::of(engine).initRebornInfoPanel.bind([](ZNHomeScene& home) {
        if (auto* widget = home.engine().findObjectOfType<KVRebornInfo>()) widget->initRebornInfoPanel();
    });
}
