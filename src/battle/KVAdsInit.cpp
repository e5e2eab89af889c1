/*
 * Sets the advert service up once and puts this component on an object made from a registered
 * template. Start runs initADsSDK, which creates the controller, starts the service if needed and
 * loads both kinds of advert. The ALI_ methods feed results reported by the host into the same
 * controller or into the log.
 */
#include "battle/KVAdsInit.h"

#include "battle/KVAdsController.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/settings_store.h"
#include "platform/services/services.h"
#include "shell/ZNGameManager.h"

void KVAdsInit::registerTemplate(platform::Engine& engine) {
    engine.resources().registerTemplate(ZNGameManager::kAdsModuleTemplate,
                                        [](platform::Engine& e, platform::Object* parent) -> platform::Object& {
                                            platform::Object& o = e.createObject(ZNGameManager::kAdsModuleName, parent);
                                            o.addComponent<KVAdsInit>();
                                            return o;
                                        });
}

void KVAdsInit::Start() { initADsSDK(); }

void KVAdsInit::initADsSDK() {
    auto& gm = ZNGameManager::Instance();
    KVAdsController::Instance();  // listens to the service's events
    // Despite its name the flag is true once the set-up has run, so a second object made from the
    // template stops here. The controller is fetched above this check and so exists in either
    // case.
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
