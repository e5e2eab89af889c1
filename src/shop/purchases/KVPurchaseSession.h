#pragma once
// The one purchase in flight, for the run: from the buy until its outcome. While it
// runs the purchase panel shows its cover and refuses other buys, so a double tap asks
// the store once.
#include "platform/engine/engine.h"

#include <string>

struct KVPurchaseSession {
    std::string product;  // empty when none is in flight

    static KVPurchaseSession& current() { return platform::Engine::current().state<KVPurchaseSession>(); }
    static bool busy() { return !current().product.empty(); }
    static void purchaseStarted(const std::string& id) { current().product = id; }
    // Any outcome of the product in flight ends it; an outcome of another (a replay of
    // an earlier run) leaves it.
    static void purchaseEnded(const std::string& id) {
        if (current().product == id) current().product.clear();
    }
};
