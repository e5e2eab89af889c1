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

void ExternalManagerGP::ShowLeaderboard() {
    auto* g = games(engine());
    if (!g) return;
    if (g->signedIn())
        g->showLeaderboards();
    else
        g->signIn([](bool ok) { platform::logInfo("games service sign-in ", ok ? "done" : "failed"); });
}

void ExternalManagerGP::ShowAchievements() {
    auto* g = games(engine());
    if (!g) return;
    if (g->signedIn())
        g->showAchievements();
    else
        g->signIn([](bool ok) { platform::logInfo("games service sign-in ", ok ? "done" : "failed"); });
}
