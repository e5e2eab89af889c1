#include "shell/ShellRegistry.h"

#include "shell/Toast.h"
#include "shell/YWLoadingSceneController.h"
#include "shell/YWPopoutTemplates.h"
#include "shell/YWSoundManager.h"

void registerShell(platform::Engine& engine) {
    YWLoadingSceneController::registerScene(engine);
    registerPopoutTemplates(engine);
    YWSoundManager::registerHolder(engine);
    Toast::registerTemplate(engine);
}
