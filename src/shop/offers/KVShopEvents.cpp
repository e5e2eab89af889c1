/*
 * Sends the shop's events through the engine's analytics service and fills values into translated
 * texts. Attribution and revenue are plain events with an empty label or an amount as label.
 */
#include "shop/offers/KVShopEvents.h"

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "shell/game/ZNGameManager.h"

#include <cstdio>

namespace {
// Null without an engine or service; the callers then send nothing.
platform::Analytics* analytics() {
    auto* e = platform::Engine::currentOrNull();
    return e ? e->services().analytics.get() : nullptr;
}
}  // namespace

namespace KVShopEvents {

void event(const std::string& id, const std::string& label) {
    if (auto* a = analytics()) a->event(id, label);
}

void attribution(const std::string& name) { event(name, ""); }

void revenue(const std::string& name, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    event(name, text);
}

void pay(int yuan, int coinCount) {
    constexpr int kSourceStore = 8;
    if (auto* a = analytics()) a->pay(yuan, kSourceStore, coinCount);
}

std::string filled(const std::string& term, const std::string& value) {
    std::string text = ZNGameManager::T(term);
    // The search goes on behind the inserted value, so a value that itself contains "{0}" cannot
    // cause an endless loop.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

}  // namespace KVShopEvents
