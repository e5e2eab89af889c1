#pragma once
// Turns a won level into the games-service reports of the store-platform edition: the
// achievement of a milestone level and the leaderboard of levels; opens the service's
// achievement and leaderboard screens. Other editions report nothing.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <string>

namespace platform {
class Engine;
}
class ExternalManagerGP;

class KVAchieveLead : public platform::Component {
  public:
    // The game's code on the games service: a setting of the build, under this key.
    static constexpr const char* kCodeSetting = "GamesServiceCode";
    static constexpr const char* kCodeDefault = "AbCdEfGh";

    platform::Ref<ExternalManagerGP> externalManager;

    static KVAchieveLead* of(platform::Engine& engine);
    // The level scene's object "AchieveLead" with the lead over its bridge.
    static KVAchieveLead& addToScene(platform::Engine& engine);
    // The won-level reports of the battle go to the lead of the scene.
    static void bindBattleHooks(platform::Engine& engine);

    void submitAchievement(int level);
    void reportScore(int level);
    // "CgkI" + the game's code + "EAIQ" + the level's index; empty for other levels.
    std::string getAchievementIDByLevel(int level) const;
    std::string leaderboardID() const;
    void leaderboardBtnTapped() { showLeaderborad(); }
    void showLeaderborad();
    void achieveBtnTapped() { showAchievement(); }
    void showAchievement();
    void OnAuthFinished(bool success, const std::string& playerId);

  private:
    std::string identifier(const char* index) const;
    platform::Sequence IESubmitAchievement(int level);
    platform::Sequence IEReportScore(int level);
};
