// Start-up, loading, saving, backups, the cloud hex text and clearing.
#include "data/GDEDataManager.h"

#include "data/GDEHexText.h"
#include "data/GDESaveFormat.h"
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "data/GDEState.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"

namespace {

constexpr const char* kLoadError = "Error loading modified data, see the following exception for details.";
constexpr const char* kSaveError = "Error saving modified data, see the following exception for details.";

// In the order they are tried; "<uuid>" stands in the path as it is.
constexpr std::string_view kAlternativePrefixes[] = {
    "storage/emulated/0/Android/data/", "Android/data/", "data/data/", "storage/sdcard0/Android/data/",
    "storage/sdcard1/Android/data/", "mnt/sdcard/Android/data/", "data/user/0/", "data/user/1/",
    "data/user/11/", "mnt/expand/<uuid>/user/0/", "storage/emulated/0/Android/data/",
};

void sendEvent(const std::string& name, const std::string& label = {}) {
    if (auto& analytics = platform::Engine::current().services().analytics) analytics->event(name, label);
}

std::filesystem::path dataFile(std::string_view name) {
    auto& folder = platform::Engine::current().dataFolder();
    return folder.path().empty() ? std::filesystem::path() : folder.file(name);
}

// The data folder says once, when the game starts, that it cannot be written; the saves
// that follow fail the same way and say nothing more.
bool folderUnwritable() {
    auto& folder = platform::Engine::current().dataFolder();
    return !folder.path().empty() && !folder.writable();
}

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

void loadFailed(const std::string& why) {
    platform::logError(kLoadError);
    platform::logError(why);
}

void saveFailed(const std::string& why) {
    platform::logError(kSaveError);
    platform::logError(why);
}

// A file that cannot be decoded is copied aside before the next save replaces it, so
// a save that only this build cannot read is not lost with it.
void keepAside(const std::filesystem::path& source, const std::string& bytes) {
    auto aside = dataFile(source.filename().string() + ".bad");
    if (!aside.empty() && platform::files::writeAtomic(aside, bytes))
        platform::logWarning("GDE: kept the unreadable ", source.filename().string(), " as ", aside.filename().string());
}

// Reads a save file into the table; `read` tells whether its bytes were read, whether
// or not they decoded. On any failure the table keeps what it held.
void loadFile(const std::filesystem::path& file, bool& read) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > GDESaveFormat::kMaxBytes) {  // the earlier locations may be shared storage
        platform::logInfo("GDE: ", file.string(), " is too large to be a save");
        loadFailed(file.string() + " is larger than 64 MiB");
        return;
    }
    auto bytes = platform::files::readAll(file);
    if (!bytes) {
        platform::logInfo("GDE: cannot read ", file.string());
        loadFailed(file.string() + " cannot be read");
        return;
    }
    read = true;
    std::string why;
    if (auto table = GDESaveReader::Decode(*bytes, &why)) {
        GDEState::current().table = std::move(*table);
        platform::logInfo("GDE: loaded ", file.string());
        return;
    }
    platform::logInfo("GDE: ", file.string(), " is not a readable save: ", why);
    loadFailed(file.string() + ": " + why);
    keepAside(file, *bytes);
}

std::optional<std::string> serialise(std::string& why) {
    std::string bytes = GDESaveWriter::Serialize(GDEState::current().table);
    if (bytes.size() > GDESaveFormat::kMaxBytes) {
        why = "the table needs " + std::to_string(bytes.size()) + " bytes, more than a save may have";
        return std::nullopt;
    }
    return bytes;
}

bool write(const std::filesystem::path& file, const std::string& bytes, std::string& why) {
    if (file.empty()) {
        why = "there is no data folder";
        return false;
    }
    return platform::files::writeAtomic(file, bytes, &why);
}

void writeBackup(const std::filesystem::path& file) {
    if (folderUnwritable()) return;
    if (!GDEState::current().canSaveFile) {
        platform::logInfo("GDE: no backup while saving fails");
        return;
    }
    std::string why;
    auto bytes = serialise(why);
    if (!bytes || !write(file, *bytes, why)) return saveFailed(why);
    platform::logInfo("GDE: wrote ", file.filename().string());
}

}  // namespace

bool GDEDataManager::Init(std::string_view resourceName, bool encrypted) {
    if (encrypted) {
        platform::logError("GDEInit: enciphered master data is not supported");
        return false;
    }
    auto text = platform::Engine::current().resources().loadText(resourceName);
    if (!text) {
        platform::logError("GDEInit: TextAsset is null!");
        return false;
    }
    return InitFromText(*text);
}

bool GDEDataManager::InitFromText(std::string_view masterDataText) {
    platform::logInfo("GDE: initialising from the master data");
    auto& st = GDEState::current();
    try {
        auto json = nlohmann::json::parse(masterDataText);
        if (!json.is_object()) throw std::runtime_error("the master data is not a JSON object");
        std::map<std::string, nlohmann::json, std::less<>> items;
        for (auto& [key, item] : json.items()) {
            if (key.starts_with("_gdeSchema_")) continue;
            if (!item.is_object()) {
                platform::logWarning("GDEInit: master-data item ", key, " is not an object; left out");
                continue;
            }
            items.emplace(key, std::move(item));
        }
        st.masterData = std::move(items);
        st.hasMasterData = true;
        LoadModData();
    } catch (const std::exception& e) {
        sendEvent("GDELoadException", e.what());
        platform::logError("GDEInit: ", e.what());
        return false;
    }
    return true;
}

void GDEDataManager::LoadModData() {
    auto& st = GDEState::current();
    auto& settings = platform::Engine::current().settings();
    std::string copy = settings.getString(kSettingsCopyKey, "");
    if (!copy.empty()) {
        std::string why;
        auto bytes = GDEHexText::HexStringToBytes(copy, &why);
        auto table = bytes ? GDESaveReader::Decode(*bytes, &why) : std::nullopt;
        if (table) {
            st.table = std::move(*table);
            platform::logInfo("GDE: loaded the settings-store copy");
            return;
        }
        loadFailed("the settings-store copy: " + why);
    }

    bool read = false;
    std::filesystem::path source = modifiedDataPath();
    if (!isFile(source)) {
        source.clear();
        for (auto& p : alternativePaths())
            if (isFile(p)) {
                source = p;
                break;
            }
    }
    if (source.empty()) {
        platform::logInfo("GDE: no save file");
        st.table = {};
    } else {
        loadFile(source, read);
    }
    if (read && !st.table.empty()) return;

    auto backup = modifiedDataPathBackup();
    if (isFile(backup)) {
        platform::logInfo("GDE: reading the backup");
        bool ignored = false;
        loadFile(backup, ignored);
    } else {
        platform::logInfo("GDE: no backup");
        st.table = {};
    }
}

bool GDEDataManager::Save() {
    auto& st = GDEState::current();
    if (folderUnwritable()) {
        st.canSaveFile = false;
        return false;
    }
    auto& settings = platform::Engine::current().settings();
    std::string why;
    auto bytes = serialise(why);
    if (bytes && write(modifiedDataPath(), *bytes, why)) {
        settings.setString(kSettingsCopyKey, GDEHexText::FromBytes(*bytes));
        if (settings.save()) {
            st.canSaveFile = true;
            platform::logInfo("GDE: saved ", bytes->size(), " bytes");
            return true;
        }
        why = "the settings store cannot be written";
    }
    st.canSaveFile = false;
    saveFailed(why);
    return false;
}

void GDEDataManager::SaveBackup() { writeBackup(modifiedDataPathBackup()); }
void GDEDataManager::SaveDownloadingBackup() { writeBackup(modifiedDataPathDownloadBackup()); }
bool GDEDataManager::canSaveFile() { return GDEState::current().canSaveFile; }

std::string GDEDataManager::GetSavedData() {
    std::string why;
    auto bytes = serialise(why);
    if (!bytes) {
        saveFailed(why);
        return {};
    }
    return GDEHexText::FromBytes(*bytes);
}

bool GDEDataManager::SaveByCloudStoreData(std::string_view hexText) {
    std::string why;
    auto bytes = GDEHexText::CloudTextToBytes(hexText, &why);
    if (!bytes) {
        saveFailed("the cloud copy: " + why);
        return false;
    }
    auto table = GDESaveReader::Decode(*bytes, &why);
    if (!table) {
        loadFailed("the cloud copy: " + why);
        return false;
    }
    if (!write(modifiedDataPath(), *bytes, why)) {
        saveFailed(why);
        return false;
    }
    GDEState::current().table = std::move(*table);
    platform::logInfo("GDE: took the cloud copy");
    return true;
}

void GDEDataManager::ClearSaved() {
    sendEvent("GDEClearSaved");
    for (auto& file : {modifiedDataPath(), modifiedDataPathBackup()}) {
        std::error_code ec;
        if (isFile(file) && !std::filesystem::remove(file, ec))
            platform::logError("GDE: cannot delete ", file.string(), ": ", ec.message());
    }
    GDEState::current().table.clear();
}

std::filesystem::path GDEDataManager::modifiedDataPath() { return dataFile(kSaveFileName); }
std::filesystem::path GDEDataManager::modifiedDataPathBackup() { return dataFile(kBackupFileName); }
std::filesystem::path GDEDataManager::modifiedDataPathDownloadBackup() { return dataFile(kDownloadBackupFileName); }

std::vector<std::filesystem::path> GDEDataManager::alternativePaths() {
    auto& st = GDEState::current();
    std::vector<std::filesystem::path> out;
    for (auto prefix : kAlternativePrefixes)
        out.push_back(st.alternativeRoot / (std::string(prefix) + st.applicationId + "/files/" + std::string(kSaveFileName)));
    return out;
}

void GDEDataManager::SetAlternativeRoot(std::filesystem::path root) { GDEState::current().alternativeRoot = std::move(root); }
void GDEDataManager::SetApplicationId(std::string id) { GDEState::current().applicationId = std::move(id); }
