// Start-up, loading, saving, backups, the cloud hex text and clearing.
#include "data/GDEDataManager.h"

#include "data/GDEHexText.h"
#include "data/GDESaveCopies.h"
#include "data/GDESaveFormat.h"
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"
#include "data/GDEState.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"

using namespace GDESaveCopies;

namespace {

// In the order they are tried; "<uuid>" stands in the path as it is.
constexpr std::string_view kAlternativePrefixes[] = {
    "storage/emulated/0/Android/data/", "Android/data/", "data/data/", "storage/sdcard0/Android/data/",
    "storage/sdcard1/Android/data/", "mnt/sdcard/Android/data/", "data/user/0/", "data/user/1/",
    "data/user/11/", "mnt/expand/<uuid>/user/0/", "storage/emulated/0/Android/data/",
};

// Drops the event silently when the engine has no analytics service.
void sendEvent(const std::string& name, const std::string& label = {}) {
    if (auto& analytics = platform::Engine::current().services().analytics) analytics->event(name, label);
}

void saveFailed(const std::string& why) { platform::logError(kSaveError, " ", why); }

// A folder that could not be written (at start or at the last save) is tried again at
// every save: a disk that was full may have room now.
const platform::DataFolder& dataFolder() { return platform::Engine::current().dataFolder(); }

// A copy that keeps failing is reported when it starts failing and when it works again,
// not on every save in between; every save still tries it.
void reportWrite(bool ok, bool& failing, const char* what, const std::string& why) {
    // The flag keeps the outcome of the previous write. Three failures and then a success give two
    // lines: one at the first failure, one at the success.
    if (!ok && !failing) saveFailed(std::string(what) + ": " + why);
    if (ok && failing) platform::logInfo("GDE: ", what, " is written again");
    failing = !ok;
}

// Fills a string the caller owns, so Save can pass the same buffer each time. On false the bytes
// are over the limit and must not be written.
bool serialiseInto(std::string& bytes, std::string& why) {
    GDESaveWriter::Serialize(GDEState::current().table, bytes);
    if (bytes.size() > GDESaveFormat::kMaxBytes) {
        why = "the table needs " + std::to_string(bytes.size()) + " bytes, more than a save may have";
        return false;
    }
    return true;
}

std::optional<std::string> serialise(std::string& why) {
    std::string bytes;
    if (!serialiseInto(bytes, why)) return std::nullopt;
    return bytes;
}

// Hands writeFile the sum the file on disk is known to match along with the new one. That
// knowledge moves on only after a successful write, so after a failure the next save still starts
// from the last sum known.
bool writeSaveFile(const std::string& bytes, const GDESaveSum& sum, std::string& why) {
    auto& st = GDEState::current();
    auto file = GDEDataManager::modifiedDataPath();
    // The load normally records what the file holds. Only when neither a load nor an earlier save
    // has done so is the file read here, once.
    if (!st.fileHoldsKnown && isFile(file)) st.fileHolds = readFile(file).holding();
    st.fileHoldsKnown = true;
    bool ok = writeFile(file, bytes, sum, st.fileHolds, why);
    if (ok) st.fileHolds = sum;
    reportWrite(ok, st.fileFailing, "the save file", why);
    return ok;
}

// The hex text and its sum go in under separate keys before the one settings save. They must
// change together: the load refuses a text that does not match the sum beside it.
bool writeSettingsCopy(const std::string& bytes, const GDESaveSum& sum) {
    auto& st = GDEState::current();
    auto& settings = platform::Engine::current().settings();
    GDEHexText::FromBytes(bytes, st.hexScratch);
    settings.exchangeString(GDEDataManager::kSettingsCopyKey, st.hexScratch);
    settings.setString(kSettingsCopySumKey, sum.ToText());
    bool ok = settings.save();
    reportWrite(ok, st.copyFailing, "the settings-store copy", "the settings file cannot be written");
    return ok;
}

// Writes the table as it is in memory, not a copy of the save file. It takes the current save
// number without raising it, so a backup made after save 8 also carries 8.
void writeBackup(const std::filesystem::path& file) {
    auto& st = GDEState::current();
    // While the last save did not land in both copies, the existing backup is left as it is.
    if (!st.canSaveFile) {
        platform::logInfo("GDE: no backup while saving fails");
        return;
    }
    std::string why;
    auto bytes = serialise(why);
    if (!bytes) return saveFailed(why);
    auto holding = isFile(file) ? readFile(file).holding() : std::nullopt;
    if (!writeFile(file, *bytes, GDESaveSum::Of(st.sequence, *bytes), holding, why))
        return saveFailed(file.filename().string() + ": " + why);
    platform::logInfo("GDE: wrote ", file.filename().string());
}

}  // namespace

// Answers false before any state changes when the data is enciphered or the resource is missing.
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
    // Parsing and the load both report trouble by throwing; the handler turns that into an event,
    // a log line and false.
    try {
        auto json = nlohmann::json::parse(masterDataText);
        if (!json.is_object()) throw std::runtime_error("the master data is not a JSON object");
        // Items gather in a local map, so text that fails to parse leaves the earlier master data
        // in place. The transparent std::less<> lets Get search by string_view without building a
        // string.
        std::map<std::string, nlohmann::json, std::less<>> items;
        for (auto& [key, item] : json.items()) {
            // Schema descriptions share the top level with the items; skipping them keeps Get from
            // answering with one.
            if (key.starts_with("_gdeSchema_")) continue;
            if (!item.is_object()) {
                platform::logWarning("GDEInit: master-data item ", key, " is not an object; left out");
                continue;
            }
            items.emplace(key, std::move(item));
        }
        st.masterData = std::move(items);
        st.hasMasterData = true;
        // The load runs last. If it throws, the result is false although the new master data is
        // already in place.
        LoadModData();
    } catch (const std::exception& e) {
        sendEvent("GDELoadException", e.what());
        platform::logError("GDEInit: ", e.what());
        return false;
    }
    return true;
}

void GDEDataManager::HoldSavesUntilRestart() { GDEState::current().savesHeld = true; }
bool GDEDataManager::savesHeld() { return GDEState::current().savesHeld; }

// Both copies are written on every save, each carrying the save's number and sum; a
// copy that cannot be written stays behind the other at the next start.
void GDEDataManager::BeginSaveBatch() { ++GDEState::current().batchDepth; }

// Only the outermost end saves: with two batches open, the first call takes the depth from 2 to 1
// and answers true, the second reaches 0 and answers as Save does. A call with no batch open saves
// at once.
bool GDEDataManager::EndSaveBatch() {
    auto& st = GDEState::current();
    if (st.batchDepth > 0 && --st.batchDepth > 0) return true;
    return Save();
}

bool GDEDataManager::Save() {
    auto& st = GDEState::current();
    // Inside a batch, true means the save is postponed, not that anything has been written.
    if (st.batchDepth > 0) return true;
    if (st.savesHeld) {
        platform::logInfo("GDE: not saved: a downloaded save waits for the restart");
        return false;
    }
    std::string why;
    // The buffer lives in the state, so its storage can be used again by the next save.
    std::string& bytes = st.saveScratch;
    // A table too large to save leaves both copies and the save number untouched.
    if (!serialiseInto(bytes, why)) {
        st.canSaveFile = false;
        saveFailed(why);
        return false;
    }
    // The number goes up before the sum is made: after save 7 this one is 8, and the load prefers
    // 8. It stays used even if both writes fail; a gap does no harm, since the load only compares
    // which number is larger.
    const GDESaveSum sum = GDESaveSum::Of(++st.sequence, bytes);
    auto& folder = dataFolder();
    folder.prepare();
    const bool file = writeSaveFile(bytes, sum, why);
    const bool copy = writeSettingsCopy(bytes, sum);
    // One copy that lands keeps the progress (the newer copy wins at the next start).
    if (!folder.path().empty()) folder.noteWrite(file || copy, why);
    // Stricter than the folder's note above: if only one copy lands, the progress is kept, yet
    // Save answers false and backups pause until a save writes both.
    st.canSaveFile = file && copy;
    if (st.canSaveFile) platform::logInfo("GDE: saved ", bytes.size(), " bytes (save ", sum.sequence, ")");
    return st.canSaveFile;
}

void GDEDataManager::SaveBackup() {
    if (!savesHeld()) writeBackup(modifiedDataPathBackup());
}
// Unlike SaveBackup, this one also runs while saves are held.
void GDEDataManager::SaveDownloadingBackup() { writeBackup(modifiedDataPathDownloadBackup()); }
bool GDEDataManager::canSaveFile() { return GDEState::current().canSaveFile; }

// The table as hex text, without number or sum. It reads memory, so unsaved changes are included;
// an empty string means the table was too large.
std::string GDEDataManager::GetSavedData() {
    std::string why;
    auto bytes = serialise(why);
    if (!bytes) {
        saveFailed(why);
        return {};
    }
    return GDEHexText::FromBytes(*bytes);
}

// The downloaded save becomes the newest save: both copies are written, so neither an
// older settings copy nor an older file wins at the next start.
bool GDEDataManager::SaveByCloudStoreData(std::string_view hexText) {
    auto& st = GDEState::current();
    std::string why;
    // Both decoding steps come before any write, so a text that is not a whole table costs neither
    // the file nor the table in memory.
    auto bytes = GDEHexText::CloudTextToBytes(hexText, &why);
    if (!bytes) {
        saveFailed("the cloud copy: " + why);
        return false;
    }
    auto table = GDESaveReader::Decode(*bytes, &why);
    if (!table) {
        platform::logError(kLoadError, " the cloud copy: ", why);
        return false;
    }
    // One above the highest number seen, so the downloaded save outranks the copies already on the
    // device.
    const GDESaveSum sum = GDESaveSum::Of(++st.sequence, *bytes);
    auto& folder = dataFolder();
    folder.prepare();
    const bool written = writeSaveFile(*bytes, sum, why);
    if (!folder.path().empty()) folder.noteWrite(written, why);
    // Stopping before the settings copy matters: written alone, it would carry the higher number
    // and win at the next start, although the caller was told that nothing was taken.
    if (!written) return false;
    st.table = std::move(*table);
    // A failure here does not undo the result. The file already has the higher number and wins
    // over the older settings copy; only canSaveFile turns false.
    st.canSaveFile = writeSettingsCopy(*bytes, sum);
    platform::logInfo("GDE: took the cloud copy (save ", sum.sequence, ")");
    return true;
}

void GDEDataManager::ClearSaved() {
    sendEvent("GDEClearSaved");
    // Each file goes together with its sums, so no sum is left describing a deleted file. A
    // missing file is skipped, and a failed deletion is logged without stopping the others.
    for (auto& file : {modifiedDataPath(), sumsOf(modifiedDataPath()), modifiedDataPathBackup(),
                       sumsOf(modifiedDataPathBackup())}) {
        std::error_code ec;
        if (isFile(file) && !std::filesystem::remove(file, ec))
            platform::logError("GDE: cannot delete ", file.string(), ": ", ec.message());
    }
    // The save number is not reset, so the next save still counts as newer than those before it.
    auto& st = GDEState::current();
    st.table.clear();
    // Known to hold nothing: the next save need not read the file to find out.
    st.fileHoldsKnown = true;
    st.fileHolds.reset();
}

std::filesystem::path GDEDataManager::modifiedDataPath() { return dataFile(kSaveFileName); }
std::filesystem::path GDEDataManager::modifiedDataPathBackup() { return dataFile(kBackupFileName); }
std::filesystem::path GDEDataManager::modifiedDataPathDownloadBackup() { return dataFile(kDownloadBackupFileName); }

// The load takes the first of these that exists, so their order decides. The prefixes have no
// leading slash because joining an absolute path would discard the root. With root "/" and id
// "a.b", the third is "/data/data/a.b/files/gde_mod_data.bytes".
std::vector<std::filesystem::path> GDEDataManager::alternativePaths() {
    auto& st = GDEState::current();
    std::vector<std::filesystem::path> out;
    for (auto prefix : kAlternativePrefixes)
        out.push_back(st.alternativeRoot / (std::string(prefix) + st.applicationId + "/files/" + std::string(kSaveFileName)));
    return out;
}

// The root and the id must be set before Init, whose load builds the earlier locations from them.
void GDEDataManager::SetAlternativeRoot(std::filesystem::path root) { GDEState::current().alternativeRoot = std::move(root); }
void GDEDataManager::SetApplicationId(std::string id) { GDEState::current().applicationId = std::move(id); }
