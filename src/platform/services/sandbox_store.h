#pragma once
// The desktop's store: a local sandbox that sells the catalogue for nothing. A purchase
// asks the confirm screen (the window layer sets it; headless it confirms at once) and
// completes on the store's worker thread. Receipts are HMAC-SHA256 under the store's key.
// `file` keeps the owned non-consumables and subscriptions (restore gives them back) and
// the open transactions: a completion is written there before it is told, so a crash
// after payment leaves it open, and the next start offers it again.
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

    explicit SandboxStore(std::filesystem::path file = {}, std::string key = "sandbox");
    ~SandboxStore() override;

    void initialize(std::vector<ProductDefinition> catalogue, InitDone done) override;
    bool initialized() const override;
    void setListener(Listener listener) override;
    std::optional<Product> product(const std::string& id) const override;
    std::string priceText(const std::string& id) const override;
    bool purchase(const std::string& productId) override;
    void restore(RestoreDone done) override;
    void finish(const std::string& transactionId) override;
    bool verify(const PurchaseOutcome& outcome) const override;

    void setConfirmScreen(ConfirmScreen screen);
    // Localised price texts by product id; products without one show an empty text.
    void setPriceTexts(std::map<std::string, std::string> prices);
    void setAvailable(const std::string& id, bool available);
    std::set<std::string> owned() const;
    std::vector<PurchaseOutcome> unfinished() const override;
    // Every transaction completed so far, finished or not (for the crash tests).
    int completedCount() const;
    void waitIdle() { worker_->waitIdle(); }

protected:
    // Asked on the main thread when a purchase is confirmed: replaces its outcome.
    virtual std::optional<PurchaseOutcome> forcedOutcome(const std::string&) { return std::nullopt; }
    virtual std::optional<std::string> forcedInitFailure() { return std::nullopt; }
    // False keeps a completion open and untold (it comes at the next start).
    virtual bool tellsCompletion() { return true; }
    std::string sign(const std::string& productId, const std::string& transactionId) const;
    void deliver(PurchaseOutcome outcome);

private:
    void complete(const Product& product, bool confirmed);
    void load();
    // Writes the file as it would be with these values; the caller then takes them.
    bool write(const std::set<std::string>& owned, const std::vector<PurchaseOutcome>& open, long long next) const;

    std::filesystem::path file_;
    std::string key_;
    mutable std::mutex mutex_;
    std::map<std::string, Product> products_;
    std::vector<std::string> order_;
    std::map<std::string, std::string> prices_;
    std::set<std::string> unavailable_;
    std::set<std::string> owned_;
    std::vector<PurchaseOutcome> open_;
    std::string runTag_;  // keeps ids unique where no file remembers the count
    Listener listener_;
    ConfirmScreen confirm_;
    bool initialized_ = false;
    long long nextTransaction_ = 1;
    std::unique_ptr<Worker> worker_;
};

// The store for tests: the sandbox (in memory unless given a file), confirming at once,
// with outcomes on demand, replays and forgeries.
class FakeStore final : public SandboxStore {
public:
    explicit FakeStore(std::filesystem::path file = {}) : SandboxStore(std::move(file), "fake-store-key") {}

    void failNext(PurchaseStatus status, std::string reason = "failed on purpose");
    void failInitialize(std::string reason);
    std::vector<std::string> purchasesAsked() const;
    // While held, completions are recorded as open but not told until the next start.
    void holdBack(bool hold);
    // Tells a completion again, as a store that delivers twice would.
    void replay(const PurchaseOutcome& outcome) { deliver(outcome); }
    // Tells a completion the store never made, with a receipt it did not sign.
    void forge(const std::string& productId, std::string transactionId = "forged-1");
    // The ids passed to finish(), in order.
    std::vector<std::string> finishedIds() const;
    void finish(const std::string& transactionId) override;

protected:
    std::optional<PurchaseOutcome> forcedOutcome(const std::string& id) override;
    std::optional<std::string> forcedInitFailure() override;
    bool tellsCompletion() override;

private:
    mutable std::mutex fakeMutex_;
    std::vector<PurchaseOutcome> next_;
    std::optional<std::string> initFailure_;
    std::vector<std::string> asked_;
    std::vector<std::string> finished_;
    bool hold_ = false;
};

}  // namespace platform
