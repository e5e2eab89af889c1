// A save downloaded from the cloud, taken end to end as the account page takes it: the
// server's reply to the record query, the backup of the game it replaces, the decode and
// checks of its hex text, both copies written, then the next start. Whatever the server
// sends, a copy that is refused changes nothing on the device, and a copy that is taken
// is the one the next start loads; until then nothing is saved over it.
#include "data/GDEDataManager.h"
#include "data/GDEHexText.h"
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "data/GDEState.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_keeping.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "scratch_folder.h"
#include "platform/services/fake_http.h"
#include "platform/services/server_cloud_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

const std::filesystem::path& folder() { return scratchFolder("vantorels-cloud-save-fuzz"); }

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "cloud_save_fuzz: %s\n", what);
    std::abort();
}

std::string contents(const std::filesystem::path& file) { return platform::files::readAll(file).value_or("(none)"); }

// The game the download replaces.
GDETable playing() {
    GDETable t;
    t["playerData"] = {{"_gdeSchema", std::string("Player")}, {"gem", int32_t(120)}, {"kingdomName", std::string("Ærø")}};
    return t;
}

// One engine for the run (making one costs more than an input): each input starts on an
// empty data folder with the record store as a fresh start leaves it.
platform::Engine& start() {
    static platform::Engine engine{[] {
        platform::EngineOptions o;
        o.dataDir = folder() / "data";
        o.seed = 1;
        return o;
    }()};
    GDEState::current() = GDEState{};
    GDEDataManager::SetAlternativeRoot(folder() / "root");
    return engine;
}

// The record's save text: the input's bytes as this game writes them or as another
// client might (lower case, single digits where they fit), or the input as it stands.
std::string saveText(FuzzedDataProvider& in) {
    const int style = in.ConsumeIntegralInRange(0, 2);
    const std::string rest = in.ConsumeRemainingBytesAsString();
    if (style == 0) return rest;
    if (style == 1) return GDEHexText::FromBytes(rest);
    std::string text;
    for (unsigned char b : rest) {
        char part[4];
        std::snprintf(part, sizeof part, "%x", b);
        text += (text.empty() ? "" : "-") + std::string(part);
    }
    return text;
}

// The save text as the cloud server's reply to the record query carries it.
std::optional<platform::CloudRecord> download(const std::string& text) {
    using nlohmann::json;
    // One store for the run: its worker thread costs more than an input.
    static auto http = std::make_shared<platform::FakeHttp>();
    static platform::ServerCloudStore cloud(http, {"http://cloud.test/parse", "vantorels", 1000});
    json record = {{"objectId", "a1"}, {"createdAt", "2026-12-27T22:33:44.123Z"},
                   {"updatedAt", "2026-12-28T08:00:00.000Z"}, {"userName", "ruler"}, {"GDEData", text}};
    http->clear();
    // A server sends valid UTF-8 only: bytes that are not become U+FFFD on the way.
    http->answer("GET", "http://cloud.test/parse/classes/gameData*", 200,
                 json{{"results", json::array({record})}}.dump(-1, ' ', false, json::error_handler_t::replace));
    std::optional<platform::CloudRecord> got;
    cloud.find("gameData", "userName", platform::CloudValue(std::string("ruler")),
               [&](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
                   if (r.ok() && records.size() == 1) got = std::move(records.front());
               });
    cloud.waitIdle();
    return got;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        platform::setLogQuiet(true);  // every refused copy is logged at length
        platform::files::setFlushToDevice(false);
        return true;
    }();
    (void)once;
    FuzzedDataProvider in(data, size);
    const std::string sent = saveText(in);
    std::error_code ec;
    std::filesystem::create_directories(folder() / "data", ec);
    for (const auto& entry : std::filesystem::directory_iterator(folder() / "data", ec))
        std::filesystem::remove_all(entry.path(), ec);

    platform::Engine& engine = start();
    GDEDataManager::ModifiedData() = playing();
    require(GDEDataManager::Save(), "the game before the download is saved");
    const std::string fileBefore = contents(GDEDataManager::modifiedDataPath());
    const std::string copyBefore = engine.settings().getString(GDEDataManager::kSettingsCopyKey);

    auto record = download(sent);
    require(record.has_value(), "a well-formed record comes through the cloud store");
    const std::string text = record->getString("GDEData");
    GDEDataManager::SaveDownloadingBackup();
    require(contents(GDEDataManager::modifiedDataPathDownloadBackup()) == fileBefore,
            "the download backup holds the game it replaces");

    const bool taken = GDEDataManager::SaveByCloudStoreData(text);
    std::optional<GDETable> cloudTable;
    if (auto bytes = GDEHexText::CloudTextToBytes(text)) cloudTable = GDESaveReader::Decode(*bytes);
    require(taken == cloudTable.has_value(), "a copy is taken exactly when it decodes");
    if (taken) {
        require(GDESameTable(GDEDataManager::ModifiedData(), *cloudTable), "the live table is the download");
        require(contents(GDEDataManager::modifiedDataPath()) == *GDEHexText::CloudTextToBytes(text),
                "the save file holds the downloaded bytes");
        GDEDataManager::HoldSavesUntilRestart();
        GDEDataManager::ModifiedData() = playing();  // the old game's records, still live
        require(!GDEDataManager::Save(), "nothing is saved over the download before the restart");
    } else {
        require(GDESameTable(GDEDataManager::ModifiedData(), playing()), "a refused copy leaves the live table");
        require(contents(GDEDataManager::modifiedDataPath()) == fileBefore, "a refused copy leaves the save file");
        require(engine.settings().getString(GDEDataManager::kSettingsCopyKey) == copyBefore,
                "a refused copy leaves the settings copy");
    }

    // The next start on the device: the record store reads the copies afresh.
    start();
    GDEDataManager::LoadModData();
    require(GDESameTable(GDEDataManager::ModifiedData(), taken ? *cloudTable : playing()),
            "the next start loads the download when it was taken, else the game before it");
    return 0;
}
