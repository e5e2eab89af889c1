#include "shell/ShellRegistry.h"

#include "platform/engine/engine.h"
#include "shell/KVAndroidBackController.h"
#include "shell/Toast.h"
#include "shell/YWLoadingSceneController.h"
#include "shell/YWPopoutTemplates.h"
#include "shell/YWSoundManager.h"

void registerShell(platform::Engine& engine) {
    YWLoadingSceneController::registerScene(engine);
    registerPopoutTemplates(engine);
    YWSoundManager::registerHolder(engine);
    Toast::registerTemplate(engine);
    // The back key works from a scene's first frame, also in one the game started in
    // directly (--scene HomeScene), which no change of scene went through.
    engine.scenes().addSceneBuiltListener([](platform::Engine&, const std::string&) {
        KVAndroidBackController::Instance();
    });
}
