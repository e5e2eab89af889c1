#include "platform/services/game_centre.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

namespace platform {

LocalGameCentre::LocalGameCentre(const std::string& file) {
    auto text = files::readAll(file);
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object() && doc.contains("playerId") && doc["playerId"].is_string())
        playerId_ = doc["playerId"].get<std::string>();
    else
        logWarning("game centre: ", file, " holds no player id");
}

bool LocalGameCentre::signedIn() const {
    std::lock_guard lock(mutex_);
    return !playerId_.empty();
}

std::string LocalGameCentre::playerId() const {
    std::lock_guard lock(mutex_);
    return playerId_;
}

void FakeGameCentre::signIn(std::string playerId) {
    std::lock_guard lock(mutex_);
    playerId_ = std::move(playerId);
}

void FakeGameCentre::signOut() {
    std::lock_guard lock(mutex_);
    playerId_.clear();
}

}  // namespace platform
