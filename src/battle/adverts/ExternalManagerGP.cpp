/*
 * Passes the game's requests on to the engine's host, games and device services, each of which may
 * be absent; a call to an absent host or games service does nothing. Host calls go out as a method
 * name with string arguments, and a share result comes back through the route set in Awake.
 * Restores are tracked in state kept on the engine, so the static askRestore and takeRestoreAnswer
 * work without an instance: the first opens two expected answers and the second uses them up.
 */
#include "battle/adverts/ExternalManagerGP.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "shell/startup/KVSetupLanguage.h"

#include <utility>

namespace {
platform::Services& services() { return platform::Engine::current().services(); }

void host(const std::string& method, std::vector<std::string> args = {}) {
    if (auto& h = services().host) h->call(method, args);
}

// Both flags start false, so an answer that comes before any request matches nothing. They are
// flags and not counters: asking twice before an answer still leaves one card and one fund answer
// to take.
struct OutstandingRestore {
    bool card = false, fund = false;
};
}  // namespace

ExternalManagerGP::ExternalManagerGP() {
    // The name must stay equal to the one routed in Awake, since the two together bring the host's
    // result to ShareResult.
    answer("ShareResult", [this](const std::string& text) { ShareResult(text); });
}

void ExternalManagerGP::Awake() {
    if (auto& h = services().host) h->route("ShareResult", gameObject().name());
}

void ExternalManagerGP::askRestore(platform::Engine& engine) {
    auto& host = engine.services().host;
    if (!host) {
        platform::logWarning("host: no host activity; restore not asked");
        return;
    }
    auto& o = engine.state<OutstandingRestore>();
    // Set before the host is called, so an answer that arrives during the call is already
    // expected.
    o.card = o.fund = true;
    host->call("GetPurchases");
}

bool ExternalManagerGP::takeRestoreAnswer(platform::Engine& engine, RestoreAnswer answer) {
    auto& o = engine.state<OutstandingRestore>();
    bool matched = false;
    switch (answer) {
    // The exchange reads and clears the flag in one step, so a second card answer returns false
    // while the fund answer stays open.
    case RestoreAnswer::Card: matched = std::exchange(o.card, false); break;
    case RestoreAnswer::Fund: matched = std::exchange(o.fund, false); break;
    case RestoreAnswer::Failure:
        // A failure closes whatever is still open. After a card answer has been taken, a failure
        // still matches through the fund flag, and a second failure matches nothing.
        matched = o.card || o.fund;
        o.card = o.fund = false;
        break;
    }
    return matched;
}

void ExternalManagerGP::loginGp() {
    if (auto& g = services().games) g->signIn([](bool ok) { platform::logInfo("games service: sign-in ", ok ? "done" : "failed"); });
}

// Without a sign-in this only starts one, whose result is just logged; the leaderboard does not
// open by itself afterwards and has to be asked for again. ShowAchievements works the same way.
void ExternalManagerGP::ShowLeaderboard() {
    auto& g = services().games;
    if (!g) return;
    if (g->signedIn()) g->showLeaderboards();
    else loginGp();
}

void ExternalManagerGP::ShowAchievements() {
    auto& g = services().games;
    if (!g) return;
    if (g->signedIn()) g->showAchievements();
    else loginGp();
}

void ExternalManagerGP::SubmitAchievement(const std::string& id) {
    if (auto& g = services().games) g->reportProgress(id, 100.0);
}

void ExternalManagerGP::ReportScore(int score, const std::string& leaderboardId) {
    if (auto& g = services().games) g->reportScore(leaderboardId, score);
}

void ExternalManagerGP::ShareApp(const std::string& message, const std::string& filePath) {
    host("ShareApp", {message, "Share Trellick", filePath});
}
void ExternalManagerGP::BuyProduct(const std::string& id) { host("BuyProduct", {id}); }
void ExternalManagerGP::GetProducts() { host("GetProducts"); }
void ExternalManagerGP::RestoreTransaction() { askRestore(engine()); }
void ExternalManagerGP::AndroidQuitGame() { host("QuitGame"); }

void ExternalManagerGP::CommentApp() {
    host("RateApp", {engine().settings().getString(kRatePackageSetting, "")});
}

// The device may report plain "Chinese", which gets the simplified text. Any other language, and a
// missing device service, falls through to English.
std::string ExternalManagerGP::permissionText(const std::string& lang) {
    if (lang == "Chinese" || lang == KVSetupLanguage::kChineseSimplified) return "需要读写外部设备权限才能正常使用游戏功能! 是否开启？";
    if (lang == KVSetupLanguage::kChineseTraditional) return "需要讀寫外部設備許可權才能正常使用遊戲功能！是否開啟？";
    return "Please enable Write to External Storage permission to make the game function properly.";
}

void ExternalManagerGP::GetPermision() {
    auto& d = services().device;
    host("GetPermission", {permissionText(d ? d->systemLanguage() : std::string()),
                           "android.permission.WRITE_EXTERNAL_STORAGE"});
}

void ExternalManagerGP::ShareResult(const std::string& text) { platform::logInfo("share: ", text); }
