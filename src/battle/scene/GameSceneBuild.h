#pragma once
// The battle scene "GameScene", built in code: field, seats, action bar, level bar,
// interface and the holders of the layers between levels.
#include "shell/game/HXHook.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform
class ZNBattleManager;

// Where the later parts of the battle scene plug in while it is built.
struct GameSceneHooks {
    // The potion panel under the scene's interface canvas; it binds the turn engine's
    // potion hooks and the cancel button.
    HXHook<ZNBattleManager&, platform::Object&> potionPanel{"potion panel"};
    static GameSceneHooks& of(platform::Engine& engine);
};

void buildGameScene(platform::Engine& engine);
void registerGameScene(platform::Engine& engine);
