#include "game_registry.h"

#include "platform/engine/engine.h"

void registerGame(platform::Engine& /*engine*/) {}
