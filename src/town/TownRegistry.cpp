#include "town/TownRegistry.h"

#include "platform/engine/engine.h"
#include "town/HomeSceneParts.h"

void registerTown(platform::Engine& engine) { engine.scenes().registerScene("HomeScene", buildHomeScene); }
