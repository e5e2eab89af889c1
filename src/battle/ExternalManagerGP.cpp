/*
 * Forwards achievements, scores and screen requests to the engine's games service, and does
 * nothing when the engine has none. Both screens share showScreen, which receives the service
 * method to call as a member pointer.
 */
#include "battle/ExternalManagerGP.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"

namespace {
platform::GamesService* games(platform::Engine& e) { return e.services().games.get(); }
} // namespace

void ExternalManagerGP::SubmitAchievement(const std::string& achievementId, double progress) {
    if (auto* g = games(engine())) g->reportProgress(achievementId, progress);
}

void ExternalManagerGP::ReportScore(const std::string& leaderboardId, long long score) {
    if (auto* g = games(engine())) g->reportScore(leaderboardId, score);
}

// A screen needs the player signed in; until then the tap starts the sign-in.
void ExternalManagerGP::showScreen(void (platform::GamesService::*show)()) {
    auto* g = games(engine());
    if (!g) return;
    // A tap that starts the sign-in opens no screen even if it succeeds: the callback just logs,
    // so the player must tap again.
    if (g->signedIn())
        (g->*show)();
    else
        g->signIn([](bool ok) { platform::logInfo("games service sign-in ", ok ? "done" : "failed"); });
}

void ExternalManagerGP::ShowLeaderboard() { showScreen(&platform::GamesService::showLeaderboards); }
void ExternalManagerGP::ShowAchievements() { showScreen(&platform::GamesService::showAchievements); }
