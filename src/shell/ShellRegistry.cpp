#include "shell/ShellRegistry.h"

#include "platform/engine/engine.h"
#include "platform/services/local_cloud_store.h"
#include "platform/services/services.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/cloud/KVInviteRules.h"
#include "shell/cloud/KVTorVenCloudStore.h"
#include "shell/game/ZNGameManager.h"
#include "rules/KVSaveDataPerMin.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/popouts/KVSaveNotice.h"
#include "shell/popouts/Toast.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutTemplates.h"
#include "shell/game/YWSoundManager.h"

void registerShell(platform::Engine& engine) {
    YWLoadingSceneController::registerScene(engine);
    registerPopoutTemplates(engine);
    YWSoundManager::registerHolder(engine);
    Toast::registerTemplate(engine);
    KVSaveManager::bindHooks(engine);
    KVSaveNotice::install(engine);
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
