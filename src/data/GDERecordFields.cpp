/*
 * Converts master-data JSON values into the field kinds of the records, accepting some
 * neighbouring kinds, such as a number for a bool. The scalar overloads set the default first and
 * then convert what member finds; a value that does not convert is logged and the default stays.
 * Lists of plain values share listFrom, while masterKey and masterKeys hand the header's templates
 * the keys from which they make records.
 */
#include "data/GDERecordFields.h"

#include "platform/engine/log.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace gde {
namespace {
// A missing field, a JSON null and an `m` that is no object all give nullptr, so callers treat
// them alike. The pointer leads into `m` and lasts no longer than that value.
const nlohmann::json* member(const nlohmann::json& m, const char* name) {
    if (!m.is_object()) return nullptr;
    auto it = m.find(name);
    return it == m.end() || it->is_null() ? nullptr : &*it;
}

void unreadable(const char* name, const nlohmann::json& v, const char* kind) {
    platform::logWarning("master data: field ", name, " holds ", v.dump(), ", which is not ", kind);
}

// Only these exact spellings count as text: "TRUE" or "1" is refused. On failure `out` keeps its
// value, on which the callers' defaults rely.
bool toBool(const nlohmann::json& v, bool& out) {
    if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number()) out = v.get<double>() != 0;
    else if (v.is_string() && (v == "true" || v == "True")) out = true;
    else if (v.is_string() && (v == "false" || v == "False")) out = false;
    else return false;
    return true;
}

bool toInt(const nlohmann::json& v, int& out) {
    double d;
    if (v.is_number()) d = v.get<double>();
    else if (v.is_boolean()) d = v.get<bool>();
    else if (v.is_string()) {
        try {
            size_t used = 0;
            d = std::stod(v.get<std::string>(), &used);
            // stod stops at the first character it cannot use: "12abc" uses 2 of 5 characters and
            // is refused, while "1e3" passes as 1000.
            if (used != v.get_ref<const std::string&>().size()) return false;
        } catch (const std::exception&) {
            return false;
        }
    } else return false;
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. The negated form also refuses NaN, for which both comparisons are false. 2.0
    // gives 2; 2.5 is refused.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::trunc(d))
        return false;
    out = int(d);
    return true;
}

bool toFloat(const nlohmann::json& v, float& out) {
    if (v.is_number()) out = v.get<float>();
    else if (v.is_string()) {
        try {
            out = std::stof(v.get<std::string>());
        } catch (const std::exception&) {
            return false;
        }
    } else return false;
    return true;
}

template <class T, class Convert>
void listFrom(const nlohmann::json& m, const char* name, std::shared_ptr<std::vector<T>>& v, Convert convert,
              const char* kind) {
    const nlohmann::json* j = member(m, name);
    // A missing or non-array value leaves a null list, whereas an empty array gives a list with no
    // elements.
    v = nullptr;
    if (!j) return;
    if (!j->is_array()) return unreadable(name, *j, kind);
    v = std::make_shared<std::vector<T>>();
    for (const auto& e : *j) {
        T x{};
        // An element that does not convert is still pushed, as T{}, so later ones keep their
        // index: the ints [1, "x", 3] become 1, 0, 3.
        if (!convert(e, x)) unreadable(name, e, kind);
        v->push_back(x);
    }
}
}  // namespace

void FromMaster::operator()(const char* name, bool& v) const {
    v = false;
    if (auto* j = member(m, name); j && !toBool(*j, v)) unreadable(name, *j, "a bool");
}

void FromMaster::operator()(const char* name, int& v) const {
    v = 0;
    if (auto* j = member(m, name); j && !toInt(*j, v)) unreadable(name, *j, "an int");
}

void FromMaster::operator()(const char* name, float& v) const {
    v = 0;
    if (auto* j = member(m, name); j && !toFloat(*j, v)) unreadable(name, *j, "a float");
}

void FromMaster::operator()(const char* name, std::string& v) const {
    v.clear();
    // Other kinds are kept as their JSON text without a warning: the number 5 becomes "5".
    if (auto* j = member(m, name)) v = j->is_string() ? j->get<std::string>() : j->dump();
}

void FromMaster::operator()(const char* name, GDEIntListRef& v) const { listFrom(m, name, v, toInt, "a list of ints"); }
void FromMaster::operator()(const char* name, GDEBoolListRef& v) const { listFrom(m, name, v, toBool, "a list of bools"); }
void FromMaster::operator()(const char* name, GDEStringListRef& v) const {
    listFrom(m, name, v, [](const nlohmann::json& e, std::string& x) {
        x = e.is_string() ? e.get<std::string>() : e.dump();
        return true;
    }, "a list of texts");
}

bool FromMaster::masterKey(const char* name, std::string& key) const {
    const nlohmann::json* j = member(m, name);
    if (!j) return false;
    if (!j->is_string()) {
        unreadable(name, *j, "an item key");
        return false;
    }
    key = j->get<std::string>();
    return true;
}

std::vector<std::string> FromMaster::masterKeys(const char* name) const {
    std::vector<std::string> keys;
    const nlohmann::json* j = member(m, name);
    if (!j) return keys;
    if (!j->is_array()) {
        unreadable(name, *j, "a list of item keys");
        return keys;
    }
    for (const auto& e : *j) {
        // Unlike in listFrom, a bad element is left out, so later keys move up: ["a", 5, "b"]
        // gives "a", "b".
        if (e.is_string()) keys.push_back(e.get<std::string>());
        else unreadable(name, e, "an item key");
    }
    return keys;
}

}  // namespace gde
