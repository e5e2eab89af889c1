/*
 * Plays rewarded adverts and hands each reward to the screen registered for its type. A watch call
 * checks its limits and goes to playRewardedAds, which notes the type and sets pending_ before the
 * advert is shown. The service's events are only posted to the engine's inbox; from there
 * rewarded() clears pending_, loads the next advert and runs the handler, while a close or a
 * failed show just clears pending_. A handler therefore has to be registered before the advert
 * ends, or the reward is logged and dropped.
 */
#include "battle/KVAdsController.h"

#include "foundations/DateTime.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/YWPopoutController.h"
#include "shell/ZNGameManager.h"

namespace {
void refuse(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
}  // namespace

void KVAdsController::SingletonAwake() {
    auto& adverts = *engine().services().adverts;
    platform::Engine* e = &engine();
    std::weak_ptr<const bool> life = lifeToken();
    platform::AdvertListener listener;
    // The lambda captures the engine and a life token instead of this, and looks the controller up
    // again when the posted work runs, so an event that comes after the controller is gone finds
    // no instance and does nothing.
    listener.rewarded = [e, life](const std::string&) {
        e->inbox().post(life, [] {
            if (auto* ads = InstanceIfExists()) ads->rewarded();
        });
    };
    // A closed or failed advert ends its wait; a reward always arrives before its close.
    auto ended = [e, life] {
        e->inbox().post(life, [] {
            if (auto* ads = InstanceIfExists()) ads->pending_ = false;
        });
    };
    listener.closed = [ended](platform::AdKind, const std::string&) { ended(); };
    listener.showFailed = [ended](platform::AdKind, const std::string&, const std::string&) { ended(); };
    adverts.setListener(std::move(listener));
    if (!adverts.initialized()) adverts.initialize("");
    adverts.load(platform::AdKind::Rewarded);
}

void KVAdsController::setRewardHandler(AdsRewardType type, std::function<void()> handler) {
    handlers_[type] = std::move(handler);
}

// The map keeps a handler and whatever it captured until this call or a later registration, so a
// screen that captures itself has to clear its handler before it goes away.
void KVAdsController::clearRewardHandler(AdsRewardType type) { handlers_.erase(type); }

bool KVAdsController::playRewardedAds(AdsRewardType type) {
    auto& adverts = *engine().services().adverts;
    if (!adverts.ready(platform::AdKind::Rewarded)) {
        platform::logInfo("adverts: no rewarded advert ready yet");
        adverts.load(platform::AdKind::Rewarded);
        return false;
    }
    ZNGameManager::Instance().type = type;
    pendingType_ = type;
    // Set before the show call, so an event that comes during it already finds the flag; a show
    // that is refused takes it back.
    pending_ = true;
    if (!adverts.show(platform::AdKind::Rewarded, platform::kRewardedPlacement)) {
        pending_ = false;
        return false;
    }
    return true;
}

void KVAdsController::rewarded() {
    // One reward per shown advert, whatever the service repeats.
    if (!pending_) return;
    // Cleared before the handler runs: a handler that starts another advert sets pending_ again,
    // and clearing it afterwards would lose that second reward.
    pending_ = false;
    engine().services().adverts->load(platform::AdKind::Rewarded);
    auto it = handlers_.find(pendingType_);
    if (it == handlers_.end() || !it->second) {
        platform::logInfo("adverts: no screen takes the reward ", int(pendingType_));
        return;
    }
    it->second();
}

int KVAdsController::adsHireCoolDownLeft() {
    const auto& player = *ZNDataManager::Instance().playerData;
    const std::string stored = player.adsHireCDTime().empty() ? std::string(DateTime::emptyMoment)
                                                               : player.adsHireCDTime();
    const auto last = DateTime::parseMoment(stored);
    if (!last) return 0;
    const double elapsed = (ZNDataManager::getMyCurrTime() - *last).totalSeconds();
    if (elapsed >= kAdsHireCoolDownSeconds) return 0;
    if (elapsed < 0) return kAdsHireCoolDownSeconds - int(elapsed);
    // Cutting off the fraction rounds the remaining time up: 45.9 seconds elapsed gives 300 - 45 =
    // 255, and 299.5 still gives 1.
    return kAdsHireCoolDownSeconds - int(elapsed);
}

void KVAdsController::watchAdsForHire() {
    auto& dm = ZNDataManager::Instance();
    if (!dm.checkIfCanHireKnight()) return refuse("GuildFull");
    if (dm.playerData->adsHireTimes() >= kMaxAdsHireTimes) return refuse("DAILY_HIRE_DONE");
    if (adsHireCoolDownLeft() > 0) return;
    playRewardedAds(AdsRewardType::AdsHire);
}

void KVAdsController::watchAdsForKnightsRefresh() { playRewardedAds(AdsRewardType::KnightsRefresh); }
