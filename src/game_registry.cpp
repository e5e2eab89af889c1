#include "game_registry.h"

#include "platform/engine/engine.h"
#include "shell/ShellRegistry.h"

void registerGame(platform::Engine& engine) { registerShell(engine); }
