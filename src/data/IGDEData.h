#pragma once
// Base of the generated record classes. A record is made from an item key: it loads
// the master data's defaults for that key, then the values the store holds, and
// registers the key. A scalar setter writes into the store only when the value
// changes; int, bool and string lists are shared with the store once their `Set_`
// ran; a record list is stored as the list of its records' keys at each `Set_`.
#include "data/GDEDataManager.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

template <class R> using GDERecordList = std::shared_ptr<std::vector<std::shared_ptr<R>>>;

// A field as the schema declares it: its name and kind ("int", "ref League", ...).
struct GDEField {
    std::string_view name;
    std::string_view kind;
};

class IGDEData {
public:
    IGDEData() = default;
    virtual ~IGDEData() = default;
    IGDEData(const IGDEData&) = delete;
    IGDEData& operator=(const IGDEData&) = delete;

    // The item key; empty for a record made without one.
    const std::string& Key() const { return _key; }

    // Master-data defaults of the key, then the stored values.
    virtual void LoadFromDict(const std::string& key, const nlohmann::json& masterObject) = 0;
    virtual void LoadFromSavedData(const std::string& key) = 0;
    // Visits the records held by reference fields and record lists; changes nothing.
    virtual void UpdateCustomItems(bool /*flag*/) {}
    // Every field under its name, and "_gdeSchema" with the schema name.
    virtual GDEFields SaveToDict() const { return {}; }
    virtual void ResetAll() = 0;

protected:
    // The constructor's work: load from the master data or the store, then register.
    void make(const std::string& key, const char* schema);

    void store(bool& held, bool value, const char* field);
    void store(int& held, int value, const char* field);
    void store(float& held, float value, const char* field);  // exact comparison
    void store(std::string& held, const std::string& value, const char* field);
    // By identity; a reference is never set to none.
    template <class R> void store(std::shared_ptr<R>& held, std::shared_ptr<R> value, const char* field) {
        if (!value) {
            refuseNone(field);
            return;
        }
        if (held == value) return;
        held = std::move(value);
        GDEDataManager::SetString(_key, field, held->Key());
    }

    void storeList(const char* field, const GDEIntListRef& list) const { GDEDataManager::SetIntList(_key, field, list); }
    void storeList(const char* field, const GDEBoolListRef& list) const { GDEDataManager::SetBoolList(_key, field, list); }
    void storeList(const char* field, const GDEStringListRef& list) const { GDEDataManager::SetStringList(_key, field, list); }
    template <class R> void storeList(const char* field, const GDERecordList<R>& list) const {
        GDEDataManager::SetStringList(_key, field, keysOf(list));
    }

    template <class R> static GDEStringListRef keysOf(const GDERecordList<R>& list) {
        if (!list) return nullptr;
        auto keys = std::make_shared<std::vector<std::string>>();
        keys->reserve(list->size());
        for (const auto& r : *list) keys->push_back(r ? r->Key() : std::string());
        return keys;
    }

    std::string _key;

private:
    void refuseNone(const char* field) const;
};
