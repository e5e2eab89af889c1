/*
 * Builds the advert module on request, starts the adverts service and carries messages between the
 * game and a host activity. The constructor binds the host's answers by name, Awake routes those
 * names to this object, and Start runs the service setup. Requests to the host first pass
 * hostFound. A completed host advert ends in KVAdsController::rewarded, which decides whether a
 * reward is due.
 */
#include "battle/adverts/KVAdsInit.h"

#include "battle/adverts/KVAdsController.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/settings_store.h"
#include "platform/services/services.h"
#include "shell/game/ZNGameManager.h"

void KVAdsInit::registerTemplate(platform::Engine& engine) {
    engine.resources().registerTemplate(ZNGameManager::kAdsModuleTemplate,
                                        [](platform::Engine& e, platform::Object* parent) -> platform::Object& {
                                            platform::Object& o = e.createObject(ZNGameManager::kAdsModuleName, parent);
                                            o.addComponent<KVAdsInit>();
                                            return o;
                                        });
}

namespace {
// These names must match the ones bound in the constructor: a name missing here is bound but not
// routed by Awake.
constexpr const char* kHostAnswers[] = {"ALI_AdsComplete", "ALI_AdsFail", "ALI_SetVideoAdsReady",
                                        "ALI_SetVideoAdsNotReady"};
}  // namespace

KVAdsInit::KVAdsInit() {
    answer("ALI_AdsComplete", [this](const std::string&) { ALI_AdsComplete(); });
    answer("ALI_AdsFail", [this](const std::string& why) { ALI_AdsFail(why); });
    answer("ALI_SetVideoAdsReady", [this](const std::string&) { ALI_SetVideoAdsReady(); });
    answer("ALI_SetVideoAdsNotReady", [this](const std::string&) { ALI_SetVideoAdsNotReady(); });
}

void KVAdsInit::Awake() {
    if (auto& host = engine().services().host)
        for (const char* a : kHostAnswers) host->route(a, gameObject().name());
}

void KVAdsInit::Start() { initADsSDK(); }

// Availability is asked until it first holds; after that the kept pointer is used without asking
// again.
bool KVAdsInit::hostFound() {
    if (!host_) {
        auto& host = engine().services().host;
        if (host && host->available()) host_ = host;
    }
    if (!host_) platform::logWarning("adverts: no host activity; host advert call skipped");
    return host_ != nullptr;
}

void KVAdsInit::ALI_CheckVideoAdsReady() {
    if (hostFound()) host_->call("CheckVideoAdsReady", {""});
}

void KVAdsInit::ALI_ShowInsertAds() {
    if (hostFound()) host_->call("ShowInsertAds", {""});
}

void KVAdsInit::ALI_ShowVideoAds(const std::string& blockID) {
    if (hostFound()) host_->call("ShowVideoAds", {blockID});
}

void KVAdsInit::initADsSDK() {
    auto& gm = ZNGameManager::Instance();
    KVAdsController::Instance();  // listens to the service's events
    // Despite its name, the flag is true once setup has run. It lives in the game manager, so a
    // second module does not repeat the setup. The controller is created before this check and
    // before any loading.
    if (gm.isFirstTimeInitAds) return;
    gm.isFirstTimeInitAds = true;
    auto& adverts = *engine().services().adverts;
    if (!adverts.initialized()) adverts.initialize(engine().settings().getString(kAppKeySetting));
    adverts.checkIntegration();
    adverts.load(platform::AdKind::Rewarded);
    adverts.load(platform::AdKind::Interstitial);
}

void KVAdsInit::ALI_AdsComplete() {
    // Stands for the service's reward event, with the same one-reward-per-advert check.
    KVAdsController::Instance().rewarded();
}

void KVAdsInit::ALI_AdsFail(const std::string& why) { platform::logInfo("adverts: host advert failed: ", why); }
