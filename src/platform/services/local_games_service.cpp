/*
 * Keeps one player's account, best scores and achievement progress in a JSON file, with the key
 * that speaks for the account beside it in games_identity.pem. Construction loads what is there;
 * signing in then makes sure that an id and a key exist and belong together, and identityToken
 * uses both to answer a caller's nonce. State is guarded by one mutex, which load, loadKey,
 * ensureCredential and persist do not take themselves: apart from the constructor, their callers
 * must hold it. Results go back through post_ once the lock is released.
 */
#include "platform/services/local_games_service.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/services/identity_token.h"
#include "platform/services/password_hash.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Readable by this user alone from its first byte on, then moved into place whole.
bool writePrivate(const std::filesystem::path& file, const std::string& text) {
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the old file in a single step. A failed write leaves the old file as it was.
    auto temp = file;
    temp += ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A short write counts as a failure and is not continued. The fsync comes before the rename so
    // that a crash cannot leave the final name on data that never reached the disk.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close() stands on the left of && so that the descriptor is released even when the write has
    // already failed.
    ok = ::close(fd) == 0 && ok;
    std::error_code ec, ignored;
    if (ok) std::filesystem::rename(temp, file, ec);
    ok = ok && !ec;
    if (!ok) std::filesystem::remove(temp, ignored);
    return ok;
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path file, PostToMain post)
    : file_(std::move(file)), post_(std::move(post)) {
    load();
}

void LocalGamesService::load() {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = files::readAll(file_);
    // With exceptions turned off, bad syntax gives a discarded value and an unreadable file gives
    // null. Neither is an object, so both take the same path into the catch below.
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    try {
        if (!doc.is_object()) throw std::runtime_error("not an object");
        std::string id = doc.at("userId").get<std::string>();
        auto scores = doc.at("scores").get<std::map<std::string, long long>>();
        auto achievements = doc.at("achievements").get<std::map<std::string, double>>();
        // Absent in files of before the key: such an account takes its first key as its own.
        std::string bound = doc.contains("publicKey") ? doc.at("publicKey").get<std::string>() : std::string();
        // Members are assigned only after every field has been read, so a file with one bad field
        // leaves nothing half loaded.
        userId_ = std::move(id);
        boundKey_ = std::move(bound);
        scores_ = std::move(scores);
        achievements_ = std::move(achievements);
    } catch (const std::exception&) {
        auto aside = file_;
        aside += ".unreadable";
        // Moved away because the next persist() would otherwise overwrite it.
        std::filesystem::rename(file_, aside, ec);
        logError("games service: ", file_.filename().string(), " cannot be read; kept as ", aside.filename().string());
    }
    // Runs even when the state was unreadable: a key that survived is then bound to the fresh id
    // at the next sign-in.
    loadKey();
}

std::filesystem::path LocalGamesService::keyFile() const {
    return file_.empty() ? std::filesystem::path() : file_.parent_path() / "games_identity.pem";
}

void LocalGamesService::loadKey() {
    auto file = keyFile();
    std::error_code ec;
    // No key file is normal before the first sign-in, which generates one.
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    auto text = files::readAll(file);
    if (text) key_ = InstallationKey::fromPem(*text);
    if (key_) return;
    auto aside = file;
    aside += ".unreadable";
    std::filesystem::rename(file, aside, ec);
    logError("games service: ", file.filename().string(), " cannot be read; kept as ", aside.filename().string());
}

// Brings the id, the key and the key the account is bound to into agreement. The order matters: a
// lost key first clears the id, and the steps below then fill whatever is empty. Scores and
// achievements are not touched, so a replacement account carries on with them.
void LocalGamesService::ensureCredential() {
    // An account with an id but no bound key is not a loss; it skips this branch and adopts the
    // current or newly made key further down.
    bool keyLost = !userId_.empty() && !boundKey_.empty() && (!key_ || key_->publicKeyHex() != boundKey_);
    if (keyLost) {
        // The old account stays bound to the key that is gone: nothing here can speak for
        // it any more, so this installation starts an account of its own.
        std::string old = userId_;
        userId_.clear();
        key_.reset();
        accountReplaced_ = true;
        logWarning("games service: this installation's key (games_identity.pem) is missing or not the one account ",
                   old, " was made with; signing in as a new account. The old account's cloud save is not reachable "
                   "from here.");
    }
    bool changed = false;
    if (!key_) {
        key_ = InstallationKey::generate();
        changed = true;
        auto file = keyFile();
        if (!file.empty() && !writePrivate(file, key_->pem()))
            logError("games service: the installation's key cannot be written to ", file.string());
    }
    if (userId_.empty()) {
        userId_ = "local-" + randomHex(6);
        changed = true;
    }
    // True after a new key was made and also for an account that had no bound key yet.
    if (boundKey_ != key_->publicKeyHex()) {
        boundKey_ = key_->publicKeyHex();
        changed = true;
    }
    // A sign-in that finds everything in agreement writes nothing.
    if (changed) persist();
}

void LocalGamesService::persist() {
    if (file_.empty()) return;
    nlohmann::json doc = {
        {"userId", userId_}, {"publicKey", boundKey_}, {"scores", scores_}, {"achievements", achievements_}};
    files::writeAtomic(file_, doc.dump(1));
}

void LocalGamesService::answer(const Done& done, bool ok) {
    // Callers reach this after their locked block, so even a post_ that ran the task at once would
    // let the callback use the service without deadlock.
    if (done) post_([done, ok] { done(ok); });
}

void LocalGamesService::signIn(Done done) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        ok = signInSucceeds_;
        if (ok) {
            // A refused sign-in skips this and leaves the earlier signed-in state as it was.
            signedIn_ = true;
            ensureCredential();
        }
    }
    logInfo("games service: sign-in ", ok ? "succeeded" : "failed");
    answer(done, ok);
}

void LocalGamesService::signOut() {
    std::lock_guard lock(mutex_);
    // The id and key are kept, so the next sign-in returns to the same account.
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

std::string LocalGamesService::identityToken(const std::string& nonce) const {
    std::lock_guard lock(mutex_);
    if (!signedIn_ || !key_ || nonce.empty()) return {};
    auto now = now_ ? now_() : std::chrono::system_clock::now();
    long long unix = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // A few minutes are plenty for one log-in; the nonce makes the token single-use anyway.
    return issueIdentityToken(*key_, userId_, unix + 300, nonce);
}

void LocalGamesService::setClock(std::function<std::chrono::system_clock::time_point()> now) {
    std::lock_guard lock(mutex_);
    now_ = std::move(now);
}

void LocalGamesService::setInstallationKey(InstallationKey key) {
    std::lock_guard lock(mutex_);
    key_ = std::move(key);
    // Binding the new key to the current account here keeps the next sign-in from seeing a
    // mismatch and replacing the account.
    boundKey_ = key_->publicKeyHex();
    auto file = keyFile();
    if (!file.empty() && !writePrivate(file, key_->pem()))
        logError("games service: the installation's key cannot be written to ", file.string());
    persist();
}

bool LocalGamesService::accountReplaced() const {
    std::lock_guard lock(mutex_);
    return accountReplaced_;
}

void LocalGamesService::setUserId(std::string id) {
    std::lock_guard lock(mutex_);
    userId_ = std::move(id);
    boundKey_.clear();  // a player chosen here takes this installation's key at its first log-in
    // With no key loaded the binding stays empty, which ensureCredential reads as an account still
    // to be bound, not as a lost key.
    if (key_) boundKey_ = key_->publicKeyHex();
    persist();
}

void LocalGamesService::reportScore(const std::string& leaderboardId, long long score, Done done) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        ok = signedIn_ && !leaderboardId.empty();
        if (ok) {
            // A new leaderboard starts at 0, so a first score below that is kept as 0. Reports of
            // 50 and then 30 leave 50, and the second still answers true.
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
            // Clamped before the comparison, so 140 counts as 100. Progress never goes back: 40
            // after 60 leaves 60.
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
        // Copied so that the hook runs unlocked. The logging path needs the lock free too, since
        // scores() and achievements() take it themselves and return copies to loop over.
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
