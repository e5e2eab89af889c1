#include "shell/ShellRegistry.h"

#include "platform/engine/engine.h"
#include "platform/services/local_cloud_store.h"
#include "platform/services/services.h"
#include "shell/KVAndroidBackController.h"
#include "shell/KVGooglePlayManager.h"
#include "shell/KVInviteRules.h"
#include "shell/KVTorVenCloudStore.h"
#include "shell/ZNGameManager.h"
#include "rules/KVSaveDataPerMin.h"
#include "shell/KVSaveManager.h"
#include "shell/Toast.h"
#include "shell/YWLoadingSceneController.h"
#include "shell/YWPopoutTemplates.h"
#include "shell/YWSoundManager.h"

void registerShell(platform::Engine& engine) {
    YWLoadingSceneController::registerScene(engine);
    registerPopoutTemplates(engine);
    YWSoundManager::registerHolder(engine);
    Toast::registerTemplate(engine);
    KVSaveManager::bindHooks(engine);
    KVGooglePlayManager::addToEveryScene(engine);
    KVSaveDataPerMin::cloudUpload(engine) = [&engine] {
        if (ZNGameManager::Instance().channelType != ZNConstants::ChannelType::TORVEN) return;
        if (KVGooglePlayManager::currentWQAccount().empty()) return;
        if (auto* check = engine.findObjectOfType<KVTorVenCloudStore>()) check->uploadData();
    };
    // A store kept on this machine is its own server: it enforces the invite rules itself.
    if (auto* local = dynamic_cast<platform::LocalCloudStore*>(engine.services().cloud.get()))
        KVInviteRules::define(*local);
    // The back key works from a scene's first frame, also in one the game started in
    // directly (--scene HomeScene), which no change of scene went through.
    engine.scenes().addSceneBuiltListener([](platform::Engine&, const std::string&) {
        KVAndroidBackController::Instance();
    });
}
