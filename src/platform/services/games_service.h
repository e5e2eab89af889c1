#pragma once
// The platform's games service: sign-in, the local user's id, leaderboard scores,
// achievement progress and the service's own screens. Sign-in completions run on the
// main thread (through the engine's inbox).
#include <functional>
#include <string>

namespace platform {

class GamesService {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~GamesService() = default;
    virtual void signIn(Done done) = 0;
    virtual void signOut() = 0;
    virtual bool signedIn() const = 0;
    virtual std::string userId() const = 0;      // empty while signed out
    virtual std::string userName() const = 0;    // empty while signed out
    // A short-lived proof of the signed-in user's id over the cloud store's nonce, which
    // the store accepts once (CloudStore::logInWith); empty while signed out. May be
    // called on any thread.
    virtual std::string identityToken(const std::string& nonce) const = 0;

    // Reports are dropped with a log line while signed out; done (may be empty) runs
    // on the main thread.
    virtual void reportScore(const std::string& leaderboardId, long long score, Done done = {}) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Done done = {}) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

}  // namespace platform
