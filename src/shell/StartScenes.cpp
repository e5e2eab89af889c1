/*
 * Registers the four scenes of the game's start by passing the engine to each scene class's
 * registerScene.
 */
#include "shell/StartScenes.h"

#include "shell/KVLogoScene.h"
#include "shell/KVStartScene.h"
#include "shell/KVStoryScene.h"

void registerStartScenes(platform::Engine& engine) {
    KVLogoScene::registerScene(engine);
    KVOpenScene::registerScene(engine);
    KVStartScene::registerScene(engine);
    KVStoryScene::registerScene(engine);
}
