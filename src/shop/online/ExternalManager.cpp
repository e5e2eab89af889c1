/*
 * Puts a debug check in front of the inherited store, sharing and games-service calls. The flag is
 * read from the game manager at each call, so a change takes effect at once. Calls that pass go on
 * to the base bridge, except the achievements screen, which goes directly to the games service.
 */
#include "shop/online/ExternalManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "shell/game/ZNGameManager.h"

namespace {
bool debugRun() { return ZNGameManager::Instance().isDebug; }
}  // namespace

ExternalManager::ExternalManager() {
    // The handler is empty on purpose of the route set in Awake: a language message is accepted
    // and changes nothing.
    answer("language", [](const std::string&) {});
}

void ExternalManager::Awake() {
    ExternalManagerGP::Awake();
    if (auto& h = engine().services().host) h->route("language", gameObject().name());
}

void ExternalManager::ShowLeaderboard() {
    if (!debugRun()) ExternalManagerGP::ShowLeaderboard();
}

void ExternalManager::ShowAchievements() {
    if (debugRun()) return;
    // The games service may be absent, and then the call does nothing.
    if (auto& g = engine().services().games) g->showAchievements();
}

void ExternalManager::Leaderboard(int score, const std::string& leaderboardId) {
    if (!debugRun()) ReportScore(score, leaderboardId);
}

void ExternalManager::ShareApp(const std::string& message, const std::string& filePath) {
    if (!debugRun()) ExternalManagerGP::ShareApp(message, filePath);
}

void ExternalManager::BuyProduct(const std::string& id) {
    if (!debugRun()) ExternalManagerGP::BuyProduct(id);
}

void ExternalManager::GetProducts() {
    if (!debugRun()) ExternalManagerGP::GetProducts();
}

void ExternalManager::RestoreTransaction() {
    if (!debugRun()) ExternalManagerGP::RestoreTransaction();
}
