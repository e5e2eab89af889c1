#pragma once
// What the game knows of its purchases, kept in the settings record so that it lands in
// the same save as the goods: the purchases it started (product, chosen career, novice
// gift, path, time), written as soon as a buy is asked, and the ids of the transactions
// already delivered, kept for good. A completion is delivered only against a started
// purchase (or as a restore) and only when its id is not yet known.
//
// A started purchase is bound to its transaction when the completion first arrives, so
// that one paid and not yet delivered keeps its own choices whatever is bought after it.
// One not yet bound is the player's latest wish for that product: a new buy of the
// product replaces it, and a start at which the store holds no open transaction of the
// product drops it (that buy never reached the payment).
#include "platform/services/store.h"

#include <optional>
#include <string>
#include <vector>

class KVPurchaseLedger {
public:
    struct Started {
        std::string product;  // full product id
        int career = -1;      // the chosen career of a new-class pack; -1 when none
        int giftType = -1;    // the novice gift being bought; -1 when none
        std::string path;     // "store" or "host"
        std::string time;     // "yyyyMMddHHmmss"
        std::string transaction = {};  // the store's id once its completion arrived
    };

    // Records the purchase and saves at once. Unbound, it replaces the unbound ones of the
    // product; bound, it replaces the entry of that transaction.
    static void start(Started entry);
    // The purchase a completion of this product and transaction belongs to: the one bound
    // to that transaction, else the one of the product started last and not yet bound.
    static std::optional<Started> startedOf(const std::string& product, const std::string& transactionId = {});
    static bool hasStarted(const std::string& product) { return startedOf(product).has_value(); }
    // Binds the purchase startedOf chooses to the transaction (no save).
    static void bind(const std::string& product, const std::string& transactionId);
    // Drops the purchase startedOf chooses (no save: the caller saves).
    static void dropStarted(const std::string& product, const std::string& transactionId = {});
    // At start, once the store is ready: drops the store path's purchases that the store
    // holds no open transaction for, except an unbound one of `inFlight` (a buy of this run).
    // Saves when it dropped any.
    static void dropUnpaid(const std::vector<platform::PurchaseOutcome>& open, const std::string& inFlight);
    static std::vector<Started> allStarted();

    static bool delivered(const std::string& transactionId);
    // Notes the id (no save: it goes into the save that carries the goods).
    static void recordDelivered(const std::string& transactionId);

    static std::string encode(const Started& entry);
    static std::optional<Started> decode(const std::string& text);
};
