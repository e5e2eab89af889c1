#pragma once
// The bridge to the platform's games service for the store-platform edition: achievement
// progress, leaderboard scores and the service's own screens. A screen asked for while
// the player is signed out starts a sign-in instead.
#include "platform/engine/component.h"

#include <string>

namespace platform {
class GamesService;
}

class ExternalManagerGP : public platform::Component {
  public:
    // Progress in percent (100: done). Dropped with a log line while signed out.
    void SubmitAchievement(const std::string& achievementId, double progress);
    void ReportScore(const std::string& leaderboardId, long long score);
    void ShowLeaderboard();
    void ShowAchievements();

  private:
    void showScreen(void (platform::GamesService::*show)());
};
