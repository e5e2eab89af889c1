#include "game_registry.h"

#include "data/ZNPlayScenes.h"
#include "platform/engine/engine.h"

void registerGame(platform::Engine& engine) {
    // Last: it only fills in play scenes no folder has registered.
    registerPlayScenes(engine);
}
