#include "platform/services/services.h"

#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/quit_signal.h"
#include "platform/services/curl_http.h"
#include "platform/services/fake_services.h"
#include "platform/services/password_hash.h"
#include "platform/services/server_cloud_store.h"

#include <cctype>
#include <fstream>

namespace platform {
namespace {

// Settings of the desktop forms, with their defaults.
constexpr const char* kCloudDelaySetting = "cloud.delayMs";
constexpr int kCloudDelayDefault = 150;
constexpr const char* kHostAccountSetting = "host.accountId";
constexpr const char* kHostAccountDefault = "desktop-account";
// "local" keeps the cloud records in the data folder; "server" speaks to cloud.serverUrl.
constexpr const char* kCloudBackendSetting = "cloud.backend";
constexpr const char* kCloudServerUrlSetting = "cloud.serverUrl";
constexpr const char* kCloudAppIdSetting = "cloud.appId";
constexpr const char* kCloudAppIdDefault = "vantorels";
// The key the sandbox store signs its receipts with, made at random on first use. It
// lives in a file of its own: a settings file that is reset or kept aside must not take
// it, or every receipt still open stops verifying. Earlier builds kept it in the settings,
// where it is read once to carry it over and then left for them.
constexpr const char* kStoreKeyFile = "store_sandbox.key";
constexpr const char* kStoreKeySetting = "store.sandboxKey";

// Even in a folder that could not be written at start: each write tries again, so the
// files come back with the disk's room.
std::filesystem::path fileIn(const Engine& engine, const char* name) {
    return engine.dataFolder().path().empty() ? std::filesystem::path() : engine.dataFolder().file(name);
}

// The desktop's phone: codes land in a file in the data folder for the player to read.
void writeSmsOutbox(const std::filesystem::path& file, const std::string& phone, const std::string& code) {
    if (file.empty()) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << "to " << phone << ": your verification code is " << code << '\n';
}

std::string storeKey(Engine& engine) {
    auto file = fileIn(engine, kStoreKeyFile);
    if (!file.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            auto text = files::readAll(file);
            std::string key = text ? *text : std::string();
            while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
            if (!key.empty()) return key;
            logWarning("store: ", kStoreKeyFile, " is empty; the key is taken from the settings or made anew");
        }
    }
    auto& settings = engine.settings();
    std::string key = settings.getString(kStoreKeySetting, "");
    if (key.empty()) key = randomHex(32);
    if (!file.empty() && files::writeAtomic(file, key + "\n")) return key;
    // Where the file cannot be written the settings keep it, as they did.
    if (settings.getString(kStoreKeySetting, "") != key) {
        settings.setString(kStoreKeySetting, key);
        settings.save();
    }
    return key;
}

std::shared_ptr<CloudStore> desktopCloud(Engine& engine, const std::shared_ptr<Http>& http) {
    auto& settings = engine.settings();
    if (settings.getString(kCloudBackendSetting, "local") == "server") {
        ServerCloudOptions so{settings.getString(kCloudServerUrlSetting, ""),
                              settings.getString(kCloudAppIdSetting, kCloudAppIdDefault)};
        if (so.serverUrl.empty()) logWarning("cloud store: ", kCloudServerUrlSetting, " is not set; requests will fail");
        return std::make_shared<ServerCloudStore>(http, std::move(so));
    }
    LocalCloudOptions o;
    auto folder = fileIn(engine, "cloud");
    o.folder = folder;
    o.delay = std::chrono::milliseconds(std::max(0, engine.settings().getInt(kCloudDelaySetting, kCloudDelayDefault)));
    o.now = [&engine] { return engine.clock().now(); };
    auto outbox = fileIn(engine, "sms_outbox.txt");
    o.deliverSms = [outbox](const std::string& phone, const std::string& code) { writeSmsOutbox(outbox, phone, code); };
    return std::make_shared<LocalCloudStore>(std::move(o));
}

}  // namespace

std::shared_ptr<Services> makeDesktopServices(Engine& engine) {
    auto s = std::make_shared<Services>();
    auto quit = [&engine] { quitRun(engine); };
    s->http = std::make_shared<CurlHttp>();
    s->cloud = desktopCloud(engine, s->http);
    s->analytics = std::make_shared<JsonLinesAnalytics>(fileIn(engine, "analytics.jsonl"), [&engine] { return engine.clock().now(); });
    s->store = std::make_shared<SandboxStore>(fileIn(engine, "store_sandbox.json"), storeKey(engine));
    s->adverts = std::make_shared<LocalAdverts>();
    auto games = std::make_shared<LocalGamesService>(fileIn(engine, "games_service.json"), postTo(engine));
    games->setClock([&engine] { return engine.clock().now(); });
    s->games = games;
    s->host = std::make_shared<DesktopHost>(
        postTo(engine),
        [&engine](const std::string& object, const std::string& method, const std::string& arg) {
            return engine.sendMessage(object, method, arg);
        },
        engine.settings().getString(kHostAccountSetting, kHostAccountDefault), quit);
    s->notices = std::make_shared<LocalNotices>();
    s->gameCentre = std::make_shared<LocalGameCentre>(fileIn(engine, "game_centre.json").string());
    s->device = std::make_shared<LocalDevice>(LocalDeviceOptions{engine.options().headless, VANTORELS_VERSION, {}, quit});
    return s;
}

std::shared_ptr<Services> makeFakeServices() {
    auto s = std::make_shared<Services>();
    s->http = std::make_shared<FakeHttp>();
    s->cloud = std::make_shared<FakeCloudStore>();
    s->analytics = std::make_shared<FakeAnalytics>();
    s->store = std::make_shared<FakeStore>();
    s->adverts = std::make_shared<FakeAdverts>();
    s->games = std::make_shared<FakeGamesService>();
    s->host = std::make_shared<FakeHostActivity>();
    s->notices = std::make_shared<FakeNotices>();
    s->device = std::make_shared<FakeDevice>();
    s->gameCentre = std::make_shared<FakeGameCentre>();
    return s;
}

FakeServices fakesOf(const Services& s) {
    FakeServices f{std::dynamic_pointer_cast<FakeHttp>(s.http),
                   std::dynamic_pointer_cast<FakeCloudStore>(s.cloud),
                   std::dynamic_pointer_cast<FakeAnalytics>(s.analytics),
                   std::dynamic_pointer_cast<FakeStore>(s.store),
                   std::dynamic_pointer_cast<FakeAdverts>(s.adverts),
                   std::dynamic_pointer_cast<FakeGamesService>(s.games),
                   std::dynamic_pointer_cast<FakeHostActivity>(s.host),
                   std::dynamic_pointer_cast<FakeNotices>(s.notices),
                   std::dynamic_pointer_cast<FakeDevice>(s.device),
                   std::dynamic_pointer_cast<FakeGameCentre>(s.gameCentre)};
    if (!f.http || !f.cloud || !f.analytics || !f.store || !f.adverts || !f.games || !f.host || !f.notices || !f.device ||
        !f.gameCentre)
        throw std::logic_error("these services are not the test fakes");
    return f;
}

std::function<std::shared_ptr<Services>(Engine&)> fakeServiceFactory() {
    return [](Engine&) { return makeFakeServices(); };
}

}  // namespace platform
