/*
 * Registers the start-up scenes with the engine by calling the registerScene of each scene class
 * in turn.
 */
#include "shell/startup/StartScenes.h"

#include "shell/startup/KVLogoScene.h"
#include "shell/startup/KVStartScene.h"
#include "shell/startup/KVStoryScene.h"

void registerStartScenes(platform::Engine& engine) {
    KVLogoScene::registerScene(engine);
    KVOpenScene::registerScene(engine);
    KVStartScene::registerScene(engine);
    KVStoryScene::registerScene(engine);
}
