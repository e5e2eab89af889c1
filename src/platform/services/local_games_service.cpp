#include "platform/services/local_games_service.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/services/identity_token.h"
#include "platform/services/password_hash.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

LocalGamesService::LocalGamesService(std::filesystem::path file, PostToMain post)
    : file_(std::move(file)), post_(std::move(post)) {
    load();
}

void LocalGamesService::load() {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = files::readAll(file_);
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    try {
        if (!doc.is_object()) throw std::runtime_error("not an object");
        std::string id = doc.at("userId").get<std::string>();
        auto scores = doc.at("scores").get<std::map<std::string, long long>>();
        auto achievements = doc.at("achievements").get<std::map<std::string, double>>();
        userId_ = std::move(id);
        scores_ = std::move(scores);
        achievements_ = std::move(achievements);
    } catch (const std::exception&) {
        auto aside = file_;
        aside += ".unreadable";
        std::filesystem::rename(file_, aside, ec);
        logError("games service: ", file_.filename().string(), " cannot be read; kept as ", aside.filename().string());
    }
}

void LocalGamesService::persist() {
    if (file_.empty()) return;
    nlohmann::json doc = {{"userId", userId_}, {"scores", scores_}, {"achievements", achievements_}};
    files::writeAtomic(file_, doc.dump(1));
}

void LocalGamesService::answer(const Done& done, bool ok) {
    if (done) post_([done, ok] { done(ok); });
}

void LocalGamesService::signIn(Done done) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        ok = signInSucceeds_;
        if (ok) {
            signedIn_ = true;
            if (userId_.empty()) {
                userId_ = "local-" + randomHex(6);
                persist();
            }
        }
    }
    logInfo("games service: sign-in ", ok ? "succeeded" : "failed");
    answer(done, ok);
}

void LocalGamesService::signOut() {
    std::lock_guard lock(mutex_);
    signedIn_ = false;
}

bool LocalGamesService::signedIn() const {
    std::lock_guard lock(mutex_);
    return signedIn_;
}

std::string LocalGamesService::userId() const {
    std::lock_guard lock(mutex_);
    return signedIn_ ? userId_ : std::string();
}

std::string LocalGamesService::userName() const {
    std::lock_guard lock(mutex_);
    return signedIn_ ? std::string("Local Player") : std::string();
}

std::string LocalGamesService::identityToken() const {
    std::lock_guard lock(mutex_);
    if (!signedIn_ || identityKey_.empty()) return {};
    auto now = now_ ? now_() : std::chrono::system_clock::now();
    long long unix = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return issueIdentityToken(identityKey_, userId_, unix + kIdentityTokenMaxLife);
}

void LocalGamesService::setIdentityKey(std::string key, std::function<std::chrono::system_clock::time_point()> now) {
    std::lock_guard lock(mutex_);
    identityKey_ = std::move(key);
    now_ = std::move(now);
}

void LocalGamesService::setUserId(std::string id) {
    std::lock_guard lock(mutex_);
    userId_ = std::move(id);
    persist();
}

void LocalGamesService::reportScore(const std::string& leaderboardId, long long score, Done done) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        ok = signedIn_ && !leaderboardId.empty();
        if (ok) {
            auto& best = scores_[leaderboardId];
            best = std::max(best, score);
            persist();
        }
    }
    if (!ok) logWarning("games service: score for '", leaderboardId, "' dropped (not signed in or no leaderboard)");
    answer(done, ok);
}

void LocalGamesService::reportProgress(const std::string& achievementId, double percent, Done done) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        ok = signedIn_ && !achievementId.empty();
        if (ok) {
            auto& progress = achievements_[achievementId];
            progress = std::max(progress, std::clamp(percent, 0.0, 100.0));
            persist();
        }
    }
    if (!ok) logWarning("games service: progress for '", achievementId, "' dropped (not signed in or no achievement)");
    answer(done, ok);
}

void LocalGamesService::show(Screen screen) {
    ScreenHook hook;
    {
        std::lock_guard lock(mutex_);
        ++screensShown_;
        hook = hook_;
    }
    if (hook) return hook(screen);
    if (screen == Screen::Leaderboards)
        for (const auto& [id, best] : scores()) logInfo("games service: leaderboard ", id, ": best ", best);
    else
        for (const auto& [id, done] : achievements()) logInfo("games service: achievement ", id, ": ", done, "%");
}

void LocalGamesService::showLeaderboards() { show(Screen::Leaderboards); }
void LocalGamesService::showAchievements() { show(Screen::Achievements); }

void LocalGamesService::setScreenHook(ScreenHook hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

void LocalGamesService::setSignInResult(bool succeeds) {
    std::lock_guard lock(mutex_);
    signInSucceeds_ = succeeds;
}

std::map<std::string, long long> LocalGamesService::scores() const {
    std::lock_guard lock(mutex_);
    return scores_;
}

std::map<std::string, double> LocalGamesService::achievements() const {
    std::lock_guard lock(mutex_);
    return achievements_;
}

int LocalGamesService::screensShown() const {
    std::lock_guard lock(mutex_);
    return screensShown_;
}

}  // namespace platform
