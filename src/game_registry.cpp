#include "game_registry.h"

#include "data/ZNPlayScenes.h"
#include "platform/engine/engine.h"
#include "shell/ShellRegistry.h"

void registerGame(platform::Engine& engine) {
    registerShell(engine);
    // Last: it only fills in play scenes no folder has registered.
    registerPlayScenes(engine);
}
