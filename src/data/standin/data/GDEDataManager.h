/*
 * Keeps two things in the current engine's state: the parsed master JSON, and a table of typed
 * field values by item key. Init or InitFromText replaces the master data, while the setters,
 * RegisterItem and ResetToDefault change only the table. Getters look only in the table and hand
 * back the caller's default when the key or field is absent, so a record passes its master-data
 * value as that default.
 */
#pragma once
// TEMPORARY: an in-memory record store with the operations the records call, so the
// records build and test before the real store is merged. Deleted then.
#include "platform/engine/engine.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

using GDEIntList = std::shared_ptr<std::vector<int>>;
using GDEBoolList = std::shared_ptr<std::vector<bool>>;
using GDEStringList = std::shared_ptr<std::vector<std::string>>;
using GDEValue = std::variant<bool, int, float, std::string, GDEIntList, GDEBoolList, GDEStringList>;
using GDEFieldMap = std::map<std::string, GDEValue>;

class GDEDataManager {
public:
    struct State {
        nlohmann::json master = nlohmann::json::object();
        std::map<std::string, GDEFieldMap> table;
    };
    // The state belongs to the current engine, so another engine made current has its own master
    // data and table.
    static State& state() { return platform::Engine::current().state<State>(); }

    static bool Init(const std::string& name, bool /*enciphered*/) {
        auto text = platform::Engine::current().resources().loadText(name);
        return text && InitFromText(*text);
    }
    // Malformed JSON leaves as an exception from parse, before the assignment, so the earlier
    // master data stays. The true result means the text was parsed.
    static bool InitFromText(const std::string& text) {
        state().master = nlohmann::json::parse(text);
        return true;
    }
    // Hands out a copy, so changes to it do not reach the master data. When the key is absent, out
    // is left as it was.
    static bool Get(const std::string& key, nlohmann::json& out) {
        auto& m = state().master;
        if (!m.contains(key)) return false;
        out = m[key];
        return true;
    }
    static void RegisterItem(const std::string& schema, const std::string& key) {
        auto& t = state().table;
        // A key that already has a row is left alone, so registering again neither clears its
        // values nor changes its schema name.
        if (!t.count(key)) t[key]["_gdeSchema"] = schema;
    }
    static void ResetToDefault(const std::string& key, const std::string& field) {
        auto& t = state().table;
        // An empty field name drops the whole row, with its "_gdeSchema" entry. Otherwise one
        // field goes, and the count check keeps operator[] from adding an empty row for an unknown
        // key.
        if (field.empty()) t.erase(key);
        else if (t.count(key)) t[key].erase(field);
    }
    // The setters create the row and the field on first use and replace whatever kind the field
    // held before. The list setters store the shared pointer itself, so later changes to that list
    // show in the table too.
    static void SetBool(const std::string& k, const std::string& f, bool v) { state().table[k][f] = v; }
    static void SetInt(const std::string& k, const std::string& f, int v) { state().table[k][f] = v; }
    static void SetFloat(const std::string& k, const std::string& f, float v) { state().table[k][f] = v; }
    static void SetString(const std::string& k, const std::string& f, const std::string& v) { state().table[k][f] = v; }
    static void SetIntList(const std::string& k, const std::string& f, const GDEIntList& v) { state().table[k][f] = v; }
    static void SetBoolList(const std::string& k, const std::string& f, const GDEBoolList& v) { state().table[k][f] = v; }
    static void SetStringList(const std::string& k, const std::string& f, const GDEStringList& v) { state().table[k][f] = v; }

    // The held kind must match T exactly, with no conversion: an int 3 read through GetFloat gives
    // the default, not 3.0.
    template <class T> static T get(const std::string& k, const std::string& f, const T& def) {
        auto& t = state().table;
        auto it = t.find(k);
        if (it == t.end()) return def;
        auto jt = it->second.find(f);
        if (jt == it->second.end()) return def;
        if (auto* v = std::get_if<T>(&jt->second)) return *v;
        return def;
    }
    static bool GetBool(const std::string& k, const std::string& f, bool d) { return get(k, f, d); }
    static int GetInt(const std::string& k, const std::string& f, int d) { return get(k, f, d); }
    static float GetFloat(const std::string& k, const std::string& f, float d) { return get(k, f, d); }
    static std::string GetString(const std::string& k, const std::string& f, const std::string& d) { return get(k, f, d); }
    template <class L> static L getList(const std::string& k, const std::string& f, const L& def) {
        auto& t = state().table;
        auto it = t.find(k);
        if (it == t.end()) return def;
        auto jt = it->second.find(f);
        if (jt == it->second.end()) return def;
        if (auto* v = std::get_if<L>(&jt->second)) return *v;
        // A field of another kind gives null here, where get would give the default. Callers must
        // also expect null when a null list was stored.
        return nullptr;
    }
    static GDEIntList GetIntList(const std::string& k, const std::string& f, const GDEIntList& d) { return getList(k, f, d); }
    static GDEBoolList GetBoolList(const std::string& k, const std::string& f, const GDEBoolList& d) { return getList(k, f, d); }
    static GDEStringList GetStringList(const std::string& k, const std::string& f, const GDEStringList& d) { return getList(k, f, d); }
};
