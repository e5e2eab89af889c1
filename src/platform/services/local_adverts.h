#pragma once
// The desktop's adverts: a local test advert for each known placement. Loading is
// instant; a show asks the advert screen (the window layer sets it, with its countdown;
// headless the advert is skipped to its end at once), and the reward and close events
// follow on the service's worker thread.
#include "platform/services/adverts.h"
#include "platform/services/worker.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace platform {

class LocalAdverts : public Adverts {
public:
    // Shows the advert and calls closed(watched to the end) once, from any thread.
    using AdvertScreen = std::function<void(AdKind, const std::string& placement, std::function<void(bool)> closed)>;

    LocalAdverts();
    ~LocalAdverts() override;

    void initialize(const std::string& appKey) override;
    bool initialized() const override;
    void setListener(AdvertListener listener) override;
    void checkIntegration() override;
    void load(AdKind kind) override;
    bool ready(AdKind kind) const override;
    bool show(AdKind kind, const std::string& placement) override;

    void setAdvertScreen(AdvertScreen screen);
    void addPlacement(AdKind kind, std::string name);
    void waitIdle() { worker_->waitIdle(); }

protected:
    void forgetLoaded(AdKind kind);
    virtual bool loadSucceeds(AdKind) { return true; }
    virtual bool watchedToEnd(AdKind, bool screenSaid) { return screenSaid; }

private:
    void closed(AdKind kind, const std::string& placement, bool watched);
    void failShow(AdKind kind, const std::string& placement, const std::string& why);
    AdvertListener listener() const;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::map<AdKind, bool> ready_;
    std::map<AdKind, std::set<std::string>> placements_;
    AdvertListener listener_;
    AdvertScreen screen_;
    std::unique_ptr<Worker> worker_;
};

// Adverts for tests: ready or not, watched to the end or skipped, on demand.
class FakeAdverts final : public LocalAdverts {
public:
    void setLoadFails(bool fails);
    void setSkipped(bool skipped);  // the player closes the advert before its end
    void setReady(AdKind kind);     // as if a load had finished
    void setNotReady(AdKind kind);  // nothing loaded, and no load will succeed

protected:
    bool loadSucceeds(AdKind) override;
    bool watchedToEnd(AdKind, bool screenSaid) override;

private:
    mutable std::mutex fakeMutex_;
    bool loadFails_ = false, skipped_ = false;
};

}  // namespace platform
