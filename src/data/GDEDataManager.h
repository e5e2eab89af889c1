#pragma once
// The record store: the master data and the table of every stored value, and the save
// file, its settings-store hex copy, its backups and the cloud hex text. All-static as
// the game calls it; the state lives in the current platform::Engine, so each run and
// each test starts fresh. Main thread only.
#include "data/GDETable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GDEDataManager {
public:
    static constexpr std::string_view kSaveFileName = "gde_mod_data.bytes";
    static constexpr std::string_view kBackupFileName = "gde_mod_data.bytes_back";
    static constexpr std::string_view kDownloadBackupFileName = "gde_mod_data.bytes_downloadback";
    static constexpr std::string_view kSettingsCopyKey = "PlayerPrefsSaveData";
    static constexpr std::string_view kSchemaField = "_gdeSchema";

    // Start-up and reloading.
    static bool Init(std::string_view resourceName, bool encrypted = false);
    static bool InitFromText(std::string_view masterDataText);
    static void LoadModData();

    // Putting the table on the device.
    static bool Save();
    // Changes made between the two land in the file together, in the one save at the end
    // (of the outermost batch): a crash in between leaves none of them. EndSaveBatch
    // answers as Save does.
    static void BeginSaveBatch();
    static bool EndSaveBatch();
    static void SaveBackup();
    static void SaveDownloadingBackup();
    static bool canSaveFile();

    // The cloud copy. SaveByCloudStoreData takes the text only when it decodes to a
    // table and the save file could be written; otherwise nothing changes. Either way
    // the result says which.
    static std::string GetSavedData();
    static bool SaveByCloudStoreData(std::string_view hexText);
    // From now until the game restarts, Save and SaveBackup write nothing (and say so).
    static void HoldSavesUntilRestart();
    static bool savesHeld();

    static void ClearSaved();

    // Items and values.
    static void RegisterItem(std::string_view schema, std::string_view itemKey);
    static const nlohmann::json* Get(std::string_view itemKey);  // the master-data item, or null
    static void ResetToDefault(std::string_view itemKey, std::string_view fieldName = {});

    static void SetBool(std::string_view itemKey, std::string_view fieldName, bool value);
    static void SetInt(std::string_view itemKey, std::string_view fieldName, int32_t value);
    static void SetFloat(std::string_view itemKey, std::string_view fieldName, float value);
    static void SetString(std::string_view itemKey, std::string_view fieldName, std::string_view value);
    // The list itself is stored: later changes to it are part of the next save.
    static void SetIntList(std::string_view itemKey, std::string_view fieldName, GDEIntListRef value);
    static void SetBoolList(std::string_view itemKey, std::string_view fieldName, GDEBoolListRef value);
    static void SetStringList(std::string_view itemKey, std::string_view fieldName, GDEStringListRef value);
    static void SaveValue(std::string_view itemKey, std::string_view fieldName, GDEValue value);

    static bool GetBool(std::string_view itemKey, std::string_view fieldName, bool def);
    static int32_t GetInt(std::string_view itemKey, std::string_view fieldName, int32_t def);
    static float GetFloat(std::string_view itemKey, std::string_view fieldName, float def);
    static std::string GetString(std::string_view itemKey, std::string_view fieldName, std::string_view def);
    // The stored list itself; null when the field holds another kind; `def` when absent.
    static GDEIntListRef GetIntList(std::string_view itemKey, std::string_view fieldName, GDEIntListRef def);
    static GDEBoolListRef GetBoolList(std::string_view itemKey, std::string_view fieldName, GDEBoolListRef def);
    static GDEStringListRef GetStringList(std::string_view itemKey, std::string_view fieldName, GDEStringListRef def);

    // A reference to another record is stored as its item key. R is a record class:
    // R(std::string itemKey) makes and registers the record; Key() gives its item key.
    template <class R> static void SetCustom(std::string_view itemKey, std::string_view fieldName, const R& record) {
        SetString(itemKey, fieldName, record.Key());
    }
    template <class R>
    static void SetCustomList(std::string_view itemKey, std::string_view fieldName,
                              const std::vector<std::shared_ptr<R>>& records) {
        auto keys = std::make_shared<GDEStringList>();
        keys->reserve(records.size());
        for (auto& r : records) {
            if (!r) return logNullRecord(itemKey, fieldName);
            keys->push_back(r->Key());
        }
        SetStringList(itemKey, fieldName, std::move(keys));
    }
    template <class R>
    static std::shared_ptr<R> GetCustom(std::string_view itemKey, std::string_view fieldName,
                                        std::shared_ptr<R> def) {
        std::string defKey = def ? std::string(def->Key()) : std::string();
        std::string key = GetString(itemKey, fieldName, defKey);
        return key != defKey ? std::make_shared<R>(key) : def;
    }
    template <class R>
    static std::vector<std::shared_ptr<R>> GetCustomList(std::string_view itemKey, std::string_view fieldName,
                                                         std::vector<std::shared_ptr<R>> def) {
        const GDEValue* v = find(itemKey, fieldName);
        auto* keys = v ? std::get_if<GDEStringListRef>(v) : nullptr;
        if (!keys || !*keys) return def;
        std::vector<std::shared_ptr<R>> out;
        out.reserve((*keys)->size());
        for (size_t i = 0; i < (*keys)->size(); ++i) out.push_back(std::make_shared<R>(std::string((**keys)[i])));
        return out;
    }

    // The table itself (made empty on first access).
    static GDETable& ModifiedData();
    static bool hasMasterData();

    // Where the files are. The eleven earlier locations are absolute paths; tests give
    // a folder of their own as the root they are taken under ("/" on a device).
    static std::filesystem::path modifiedDataPath();
    static std::filesystem::path modifiedDataPathBackup();
    static std::filesystem::path modifiedDataPathDownloadBackup();
    static std::vector<std::filesystem::path> alternativePaths();
    static void SetAlternativeRoot(std::filesystem::path root);
    static void SetApplicationId(std::string applicationId);

private:
    static const GDEValue* find(std::string_view itemKey, std::string_view fieldName);
    static void logNullRecord(std::string_view itemKey, std::string_view fieldName);
};
