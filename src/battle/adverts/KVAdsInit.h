#pragma once
// The advertising module the game manager carries: it starts the adverts service once a
// run, with the application key of the settings, and answers the host activity's advert
// messages. The rewards themselves are handed out by KVAdsController.
#include "platform/engine/component.h"

#include <atomic>
#include <memory>
#include <string>

namespace platform {
class Engine;
class HostActivity;
}

class KVAdsInit : public platform::Component {
public:
    static constexpr const char* kAppKeySetting = "ads.appKey";

    static void registerTemplate(platform::Engine& engine);
    void initADsSDK();

    KVAdsInit();
    void Awake() override;

    // Requests to the host activity's adverts; skipped, with a log line, without one.
    void ALI_CheckVideoAdsReady();
    void ALI_ShowInsertAds();
    void ALI_ShowVideoAds(const std::string& blockID);

    // Host activity answers, by name.
    void ALI_AdsComplete();
    void ALI_AdsFail(const std::string& why);
    void ALI_SetVideoAdsReady() { isVideoReady = true; }
    void ALI_SetVideoAdsNotReady() { isVideoReady = false; }
    bool ALI_GetVideoAdsReady() const { return isVideoReady; }

    bool isVideoReady = false;

protected:
    void Start() override;

private:
    // The host activity, looked up on the first call and kept.
    bool hostFound();
    std::shared_ptr<platform::HostActivity> host_;
};
