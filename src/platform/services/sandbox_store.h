#pragma once
// The desktop's store: a local sandbox that sells the catalogue for nothing. A purchase
// asks the confirm screen (the window layer sets it; headless it confirms at once) and
// completes on the store's worker thread. Owned non-consumables and subscriptions are
// remembered in `file` so that restore gives them back.
#include "platform/services/store.h"
#include "platform/services/worker.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace platform {

class SandboxStore : public Store {
public:
    // Shows the screen for this product and calls answer(true: buy) once, from any thread.
    using ConfirmScreen = std::function<void(const Product&, std::function<void(bool)> answer)>;

    explicit SandboxStore(std::filesystem::path file = {});
    ~SandboxStore() override;

    void initialize(std::vector<ProductDefinition> catalogue, InitDone done) override;
    bool initialized() const override;
    void setListener(Listener listener) override;
    std::optional<Product> product(const std::string& id) const override;
    std::string priceText(const std::string& id) const override;
    bool purchase(const std::string& productId) override;
    void restore(RestoreDone done) override;

    void setConfirmScreen(ConfirmScreen screen);
    // Localised price texts by product id; products without one show an empty text.
    void setPriceTexts(std::map<std::string, std::string> prices);
    void setAvailable(const std::string& id, bool available);
    std::set<std::string> owned() const;
    void waitIdle() { worker_->waitIdle(); }

protected:
    // Asked on the main thread when a purchase is confirmed: replaces its outcome.
    virtual std::optional<PurchaseOutcome> forcedOutcome(const std::string&) { return std::nullopt; }
    virtual std::optional<std::string> forcedInitFailure() { return std::nullopt; }

private:
    void finish(const Product& product, bool confirmed);
    void deliver(PurchaseOutcome outcome);
    void loadOwned();
    bool writeOwned(const std::set<std::string>& owned);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, Product> products_;
    std::vector<std::string> order_;
    std::map<std::string, std::string> prices_;
    std::set<std::string> unavailable_;
    std::set<std::string> owned_;
    Listener listener_;
    ConfirmScreen confirm_;
    bool initialized_ = false;
    long long nextTransaction_ = 1;
    std::unique_ptr<Worker> worker_;
};

// The store for tests: the sandbox in memory, confirming at once, with outcomes on demand.
class FakeStore final : public SandboxStore {
public:
    void failNext(PurchaseStatus status, std::string reason = "failed on purpose");
    void failInitialize(std::string reason);
    std::vector<std::string> purchasesAsked() const;

protected:
    std::optional<PurchaseOutcome> forcedOutcome(const std::string& id) override;
    std::optional<std::string> forcedInitFailure() override;

private:
    mutable std::mutex fakeMutex_;
    std::vector<PurchaseOutcome> next_;
    std::optional<std::string> initFailure_;
    std::vector<std::string> asked_;
};

}  // namespace platform
