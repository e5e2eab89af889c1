#pragma once
// The in-app store: a catalogue registered once, purchases by product id, localised
// price texts, restore. Outcomes of purchases and restores arrive at the listener on a
// worker thread of the store; hand them to the main thread.
// A completed purchase carries a transaction id and a signed receipt. It stays open until
// the game calls finish(transactionId): every start offers the open ones again, so a
// purchase paid for but not yet delivered is never lost. A finished one never comes back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

struct Product {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string priceText;  // localised, such as "¥6.00"
    bool available = true;
};

enum class PurchaseStatus { Completed, Cancelled, Failed };

struct PurchaseOutcome {
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string productId;
    std::string transactionId;  // empty unless completed
    bool restored = false;      // re-delivered by restore()
    std::string reason;         // why it did not complete
    std::string receipt = {};   // the store's signature over product and transaction
};

class Store {
public:
    using InitDone = std::function<void(bool ok, const std::string& reason)>;
    using Listener = std::function<void(const PurchaseOutcome&)>;
    using RestoreDone = std::function<void(bool ok, const std::string& reason)>;

    virtual ~Store() = default;

    // Completions (init, restore) run on a worker thread.
    virtual void initialize(std::vector<ProductDefinition> catalogue, InitDone done) = 0;
    virtual bool initialized() const = 0;
    virtual void setListener(Listener listener) = 0;

    virtual std::optional<Product> product(const std::string& id) const = 0;
    virtual std::string priceText(const std::string& id) const = 0;  // empty when unknown

    // False, with a log line and no outcome, when the store is not initialised or the
    // product is unknown or unavailable; otherwise the outcome follows at the listener.
    virtual bool purchase(const std::string& productId) = 0;
    // Owned non-consumables and subscriptions come back at the listener as restored
    // purchases, then done(true); done(false) where the store cannot restore.
    virtual void restore(RestoreDone done) = 0;

    // The game has delivered (or refused for good) this transaction: close it.
    virtual void finish(const std::string& transactionId) = 0;
    // True when the receipt is the store's own for this outcome's product and transaction.
    virtual bool verify(const PurchaseOutcome& outcome) const = 0;
    // Completed and not yet finished, oldest first: what every start offers again.
    virtual std::vector<PurchaseOutcome> unfinished() const = 0;
};

}  // namespace platform
