/*
 * Loads a record by its key and writes changed fields through to the store. Each setter helper
 * compares first, then updates the held member and the stored field under the same key, so setting
 * an equal value causes no store call.
 */
#include "data/IGDEData.h"

#include "platform/engine/log.h"

void IGDEData::make(const std::string& key, const char* schema) {
    _key = key;
    // A key found in the master data goes through LoadFromDict; LoadFromSavedData is called from
    // here only for a key the master data lacks.
    if (const nlohmann::json* master = GDEDataManager::Get(key)) LoadFromDict(key, *master);
    else LoadFromSavedData(key);
    GDEDataManager::RegisterItem(schema, key);
}

void IGDEData::store(bool& held, bool value, const char* field) {
    if (held == value) return;
    held = value;
    GDEDataManager::SetBool(_key, field, value);
}

void IGDEData::store(int& held, int value, const char* field) {
    if (held == value) return;
    held = value;
    GDEDataManager::SetInt(_key, field, value);
}

void IGDEData::store(float& held, float value, const char* field) {
    if (held == value) return;
    held = value;
    GDEDataManager::SetFloat(_key, field, value);
}

void IGDEData::store(std::string& held, const std::string& value, const char* field) {
    if (held == value) return;
    held = value;
    GDEDataManager::SetString(_key, field, value);
}

void IGDEData::refuseNone(const char* field) const {
    platform::logError("record ", _key, ": field ", field, " refers to a record and cannot be set to none");
}
