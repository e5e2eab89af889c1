#pragma once
// The desktop's games service: one local player whose id, best scores and achievement
// progress are kept in `file`. Sign-in succeeds unless told otherwise; the leaderboard
// and achievement screens go to a hook the window layer sets (headless: the log).
//
// The desktop has no platform to vouch for the player, so the installation is its own
// witness: its Ed25519 key (identity_token.h) is made at the first sign-in and kept
// beside `file` as "games_identity.pem". An installation whose key is gone cannot prove
// its old account again; it signs in as a new account and says so in the log.
#include "platform/services/games_service.h"
#include "platform/services/identity_token.h"
#include "platform/services/main_thread.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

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
    std::string identityToken(const std::string& nonce) const override;
    void reportScore(const std::string& leaderboardId, long long score, Done done = {}) override;
    void reportProgress(const std::string& achievementId, double percent, Done done = {}) override;
    void showLeaderboards() override;
    void showAchievements() override;

    void setScreenHook(ScreenHook hook);
    void setSignInResult(bool succeeds);
    // The clock the tokens' expiry follows.
    void setClock(std::function<std::chrono::system_clock::time_point()> now);
    // True when this run found the installation's key gone and made a new account.
    bool accountReplaced() const;
    // The player this device signs in as (kept in the file), and the key it proves that
    // with: a copy of another installation's data folder brings both.
    void setUserId(std::string id);
    void setInstallationKey(InstallationKey key);
    std::map<std::string, long long> scores() const;
    std::map<std::string, double> achievements() const;
    int screensShown() const;

private:
    void load();
    void loadKey();
    void persist();  // with mutex_ held
    void ensureCredential();  // with mutex_ held
    std::filesystem::path keyFile() const;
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
    std::optional<InstallationKey> key_;
    std::string boundKey_;  // the public key the account was first signed in with
    bool accountReplaced_ = false;
    std::function<std::chrono::system_clock::time_point()> now_;
    int screensShown_ = 0;
};

// For tests: in memory, answers on the current engine's main thread.
class FakeGamesService final : public LocalGamesService {
public:
    FakeGamesService() : LocalGamesService({}, postToCurrentEngine()) {}
};

}  // namespace platform
