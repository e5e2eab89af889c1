#pragma once
// The desktop's games service: one local player whose id, best scores and achievement
// progress are kept in `file`. Sign-in succeeds unless told otherwise; the leaderboard
// and achievement screens go to a hook the window layer sets (headless: the log).
#include "platform/services/games_service.h"
#include "platform/services/main_thread.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

namespace platform {

class LocalGamesService : public GamesService {
public:
    enum class Screen { Leaderboards, Achievements };
    using ScreenHook = std::function<void(Screen)>;

    LocalGamesService(std::filesystem::path file, PostToMain post);

    void signIn(Done done) override;
    void signOut() override;
    bool signedIn() const override;
    std::string userId() const override;
    std::string userName() const override;
    std::string identityToken() const override;
    void reportScore(const std::string& leaderboardId, long long score, Done done = {}) override;
    void reportProgress(const std::string& achievementId, double percent, Done done = {}) override;
    void showLeaderboards() override;
    void showAchievements() override;

    void setScreenHook(ScreenHook hook);
    void setSignInResult(bool succeeds);
    // The key shared with the cloud store, and the clock the tokens' expiry follows.
    void setIdentityKey(std::string key, std::function<std::chrono::system_clock::time_point()> now = {});
    // The player this device signs in as (kept in the file).
    void setUserId(std::string id);
    std::map<std::string, long long> scores() const;
    std::map<std::string, double> achievements() const;
    int screensShown() const;

private:
    void load();
    void persist();  // with mutex_ held
    void answer(const Done& done, bool ok);
    void show(Screen screen);

    std::filesystem::path file_;
    PostToMain post_;
    mutable std::mutex mutex_;
    bool signedIn_ = false;
    bool signInSucceeds_ = true;
    std::string userId_;
    std::map<std::string, long long> scores_;
    std::map<std::string, double> achievements_;
    ScreenHook hook_;
    std::string identityKey_;
    std::function<std::chrono::system_clock::time_point()> now_;
    int screensShown_ = 0;
};

// For tests: in memory, answers on the current engine's main thread.
class FakeGamesService final : public LocalGamesService {
public:
    // Signs its tokens with the key the fake cloud store takes (fake_cloud_store.h).
    FakeGamesService() : LocalGamesService({}, postToCurrentEngine()) { setIdentityKey("fake-identity-key"); }
};

}  // namespace platform
