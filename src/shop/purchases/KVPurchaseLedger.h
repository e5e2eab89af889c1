#pragma once
// What the game knows of its purchases, kept in the settings record so that it lands in
// the same save as the goods: the purchases it started (product, chosen career, novice
// gift, path, time), written as soon as a buy is asked, and the ids of the transactions
// already delivered, kept for good. A completion is delivered only against a started
// purchase (or as a restore) and only when its id is not yet known.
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
    };

    // Records the purchase and saves at once.
    static void start(Started entry);
    // The oldest started purchase of this product, if any.
    static std::optional<Started> startedOf(const std::string& product);
    static bool hasStarted(const std::string& product) { return startedOf(product).has_value(); }
    // Drops the oldest started purchase of this product (no save: the caller saves).
    static void dropStarted(const std::string& product);
    static std::vector<Started> allStarted();

    static bool delivered(const std::string& transactionId);
    // Notes the id (no save: it goes into the save that carries the goods).
    static void recordDelivered(const std::string& transactionId);

    static std::string encode(const Started& entry);
    static std::optional<Started> decode(const std::string& text);
};
