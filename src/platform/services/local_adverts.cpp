/*
 * Plays the part of an advert service with flags alone: a load marks its kind ready, a show uses
 * that mark up, and events reach the listener as jobs on the worker. show hands the screen a
 * callback that leads to closed, or goes there directly when no screen is set. mutex_ guards the
 * flags, placements, listener and screen, and is released before the listener or the screen is
 * called. FakeAdverts changes outcomes by overriding the two hooks, loadSucceeds and watchedToEnd.
 */
#include "platform/services/local_adverts.h"

#include "platform/engine/log.h"

#include <atomic>

namespace platform {
namespace {
const char* kindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

LocalAdverts::LocalAdverts() : worker_(std::make_unique<Worker>("adverts")) {
    placements_[AdKind::Rewarded].insert(kRewardedPlacement);
    placements_[AdKind::Interstitial].insert(kInterstitialPlacement);
}

// Posted jobs use listener_ and mutex_ through this, so the worker goes before the other members.
LocalAdverts::~LocalAdverts() { worker_.reset(); }

void LocalAdverts::initialize(const std::string& appKey) {
    std::lock_guard lock(mutex_);
    initialized_ = true;
    logInfo("adverts: started the local test adverts", appKey.empty() ? " (no application key given)" : "");
}

bool LocalAdverts::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalAdverts::setListener(AdvertListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Hands out a copy, so a callback runs without mutex_ held and may call back into the service
// without a deadlock.
AdvertListener LocalAdverts::listener() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

void LocalAdverts::checkIntegration() {
    std::lock_guard lock(mutex_);
    logInfo("adverts: local test adverts, ", initialized_ ? "started" : "not started", ", ",
            placements_[AdKind::Rewarded].size() + placements_[AdKind::Interstitial].size(), " placements");
}

void LocalAdverts::setAdvertScreen(AdvertScreen screen) {
    std::lock_guard lock(mutex_);
    screen_ = std::move(screen);
}

void LocalAdverts::addPlacement(AdKind kind, std::string name) {
    std::lock_guard lock(mutex_);
    placements_[kind].insert(std::move(name));
}

void LocalAdverts::load(AdKind kind) {
    // Worked out before the lock is taken, since initialized() locks the same non-recursive mutex.
    // A successful load sends no event; callers see it through ready().
    bool ok = initialized() && loadSucceeds(kind);
    if (ok) {
        std::lock_guard lock(mutex_);
        ready_[kind] = true;
        return;
    }
    std::string why = initialized() ? "no advert to load" : "adverts are not started";
    worker_->post([this, kind, why] {
        if (auto l = listener(); l.loadFailed) l.loadFailed(kind, why);
    });
}

bool LocalAdverts::ready(AdKind kind) const {
    std::lock_guard lock(mutex_);
    auto it = ready_.find(kind);
    return it != ready_.end() && it->second;
}

void LocalAdverts::failShow(AdKind kind, const std::string& placement, const std::string& why) {
    logWarning("adverts: cannot show ", kindName(kind), " advert '", placement, "': ", why);
    worker_->post([this, kind, placement, why] {
        if (auto l = listener(); l.showFailed) l.showFailed(kind, placement, why);
    });
}

bool LocalAdverts::show(AdKind kind, const std::string& placement) {
    AdvertScreen screen;
    std::string why;
    {
        std::lock_guard lock(mutex_);
        if (!placements_[kind].count(placement)) why = "unknown placement";
        else if (!initialized_) why = "adverts are not started";
        else if (!ready_[kind]) why = "no advert is loaded";
        else {
            // Cleared under the same lock that tested it, so two threads cannot both show one
            // loaded advert; the next show needs a new load.
            ready_[kind] = false;
            screen = screen_;
        }
    }
    if (!why.empty()) {
        failShow(kind, placement, why);
        return false;
    }
    if (!screen) {
        closed(kind, placement, true);  // headless: skipped to its end at once
        return true;
    }
    // The screen may answer more than once (a double tap); only the first counts.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    // Copies of this callback share one flag through the shared_ptr, and exchange returns the
    // earlier value, so just the first call sees false.
    screen(kind, placement, [this, kind, placement, answered](bool watched) {
        if (!answered->exchange(true)) closed(kind, placement, watched);
    });
    return true;
}

// The reward is decided on the calling thread and reported on the worker. Both events go in one
// job, which keeps the reward ahead of the close; an interstitial earns none.
void LocalAdverts::closed(AdKind kind, const std::string& placement, bool watched) {
    bool reward = kind == AdKind::Rewarded && watchedToEnd(kind, watched);
    worker_->post([this, kind, placement, reward] {
        auto l = listener();
        if (reward && l.rewarded) l.rewarded(placement);
        if (l.closed) l.closed(kind, placement);
    });
}

void FakeAdverts::setLoadFails(bool fails) {
    std::lock_guard lock(fakeMutex_);
    loadFails_ = fails;
}

void FakeAdverts::setSkipped(bool skipped) {
    std::lock_guard lock(fakeMutex_);
    skipped_ = skipped;
}

void FakeAdverts::setReady(AdKind kind) {
    if (!initialized()) initialize("");
    load(kind);
}

void LocalAdverts::forgetLoaded(AdKind kind) {
    std::lock_guard lock(mutex_);
    ready_[kind] = false;
}

// The failure flag covers both kinds, while forgetLoaded clears one, so an advert of the other
// kind that is already loaded stays ready.
void FakeAdverts::setNotReady(AdKind kind) {
    setLoadFails(true);
    forgetLoaded(kind);
}

bool FakeAdverts::loadSucceeds(AdKind) {
    std::lock_guard lock(fakeMutex_);
    return !loadFails_;
}

bool FakeAdverts::watchedToEnd(AdKind, bool screenSaid) {
    std::lock_guard lock(fakeMutex_);
    // A skip outweighs the screen's word, and also the true that show passes when there is no
    // screen.
    return screenSaid && !skipped_;
}

}  // namespace platform
