#pragma once
// What the generated records do with each field, by kind: take it from a master-data
// object, from the store, put it into a map, reset it, visit the records it holds.
// Each record class lists its fields once (`visitFields`) and hands them to these.
#include "data/IGDEData.h"

#include <concepts>
#include <string>

namespace gde {

// Master-data values converted to the field's kind; a missing value gives the class
// default (a record list: an empty list).
struct FromMaster {
    const nlohmann::json& m;

    void operator()(const char* name, bool& v) const;
    void operator()(const char* name, int& v) const;
    void operator()(const char* name, float& v) const;
    void operator()(const char* name, std::string& v) const;
    void operator()(const char* name, GDEIntListRef& v) const;
    void operator()(const char* name, GDEBoolListRef& v) const;
    void operator()(const char* name, GDEStringListRef& v) const;
    template <std::derived_from<IGDEData> R> void operator()(const char* name, std::shared_ptr<R>& v) const {
        std::string key;
        v = masterKey(name, key) ? std::make_shared<R>(key) : nullptr;
    }
    template <std::derived_from<IGDEData> R> void operator()(const char* name, GDERecordList<R>& v) const {
        v = std::make_shared<std::vector<std::shared_ptr<R>>>();
        for (const auto& key : masterKeys(name)) v->push_back(std::make_shared<R>(key));
    }

private:
    bool masterKey(const char* name, std::string& key) const;
    std::vector<std::string> masterKeys(const char* name) const;
};

// The stored value wins; the held value is the default.
struct FromStore {
    const std::string& key;

    void operator()(const char* name, bool& v) const { v = GDEDataManager::GetBool(key, name, v); }
    void operator()(const char* name, int& v) const { v = GDEDataManager::GetInt(key, name, v); }
    void operator()(const char* name, float& v) const { v = GDEDataManager::GetFloat(key, name, v); }
    void operator()(const char* name, std::string& v) const { v = GDEDataManager::GetString(key, name, v); }
    void operator()(const char* name, GDEIntListRef& v) const { v = GDEDataManager::GetIntList(key, name, v); }
    void operator()(const char* name, GDEBoolListRef& v) const { v = GDEDataManager::GetBoolList(key, name, v); }
    void operator()(const char* name, GDEStringListRef& v) const { v = GDEDataManager::GetStringList(key, name, v); }
    // A new record only when the stored key differs from the held record's.
    template <std::derived_from<IGDEData> R> void operator()(const char* name, std::shared_ptr<R>& v) const {
        std::string held = v ? v->Key() : std::string();
        std::string stored = GDEDataManager::GetString(key, name, held);
        if (stored != held) v = std::make_shared<R>(stored);
    }
    // A stored record list is always made anew.
    template <std::derived_from<IGDEData> R> void operator()(const char* name, GDERecordList<R>& v) const {
        GDEStringListRef keys = GDEDataManager::GetStringList(key, name, nullptr);
        if (!keys) return;
        auto list = std::make_shared<std::vector<std::shared_ptr<R>>>();
        list->reserve(keys->size());
        for (const auto& k : *keys) list->push_back(std::make_shared<R>(k));
        v = std::move(list);
    }
};

struct ToDict {
    GDEFields& out;

    template <class T> void operator()(const char* name, const T& v) const { out[name] = v; }
    template <std::derived_from<IGDEData> R> void operator()(const char* name, const std::shared_ptr<R>& v) const {
        out[name] = v ? v->Key() : std::string();
    }
    template <std::derived_from<IGDEData> R> void operator()(const char* name, const GDERecordList<R>& v) const {
        GDEStringListRef keys;
        if (v) {
            keys = std::make_shared<std::vector<std::string>>();
            for (const auto& r : *v) keys->push_back(r ? r->Key() : std::string());
        }
        out[name] = keys;
    }
};

struct VisitRecords {
    bool flag;

    template <class T> void operator()(const char*, T&) const {}
    template <std::derived_from<IGDEData> R> void operator()(const char*, std::shared_ptr<R>& v) const {
        if (v) v->UpdateCustomItems(flag);
    }
    template <std::derived_from<IGDEData> R> void operator()(const char*, GDERecordList<R>& v) const {
        if (!v) return;
        for (auto& r : *v)
            if (r) r->UpdateCustomItems(flag);
    }
};

// Removes the stored field and gives it its master-data value again; the records of
// a reference or record list are made again and reset whole.
struct ResetField {
    const std::string& key;

    template <class T> void operator()(const char* name, T& v) const {
        GDEDataManager::ResetToDefault(key, name);
        if (const nlohmann::json* m = GDEDataManager::Get(key)) FromMaster{*m}(name, v);
        else v = T{};
        resetRecords(v);
    }

private:
    template <class T> static void resetRecords(T&) {}
    template <std::derived_from<IGDEData> R> static void resetRecords(std::shared_ptr<R>& v) {
        if (v) v->ResetAll();
    }
    template <std::derived_from<IGDEData> R> static void resetRecords(GDERecordList<R>& v) {
        if (!v) return;
        for (auto& r : *v)
            if (r) r->ResetAll();
    }
};

}  // namespace gde
