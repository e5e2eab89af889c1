#pragma once
// The platform's game centre: whether its local player is signed in, and the player's id.
// Nothing in the game starts its sign-in; the platform does.
#include <mutex>
#include <string>

namespace platform {

class GameCentre {
public:
    virtual ~GameCentre() = default;
    virtual bool signedIn() const = 0;
    virtual std::string playerId() const = 0;  // empty while signed out
};

// The desktop form: the player named in a small file of the data folder
// ({"playerId": "..."}), read when made; no file or no id is a player signed out.
class LocalGameCentre : public GameCentre {
public:
    explicit LocalGameCentre(const std::string& file);
    bool signedIn() const override;
    std::string playerId() const override;

protected:
    LocalGameCentre() = default;
    mutable std::mutex mutex_;
    std::string playerId_;
};

// For tests: signed in and out on demand.
class FakeGameCentre final : public LocalGameCentre {
public:
    void signIn(std::string playerId);
    void signOut();
};

}  // namespace platform
