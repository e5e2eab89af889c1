// The table's items and values: registering, setting, reading with the standard
// conversions, resetting.
#include "data/GDEDataManager.h"

#include "data/GDEState.h"
#include "data/GDEText.h"
#include "platform/engine/log.h"

#include <cmath>

namespace {

// Empty means the value has no reading of this type; converted() then falls back to the default.
template <class T> using Converted = std::optional<T>;

// A number is true unless it is zero, so -1 and 0.5 both read as true. Text is left to GDEText,
// and a list has no boolean reading.
Converted<bool> toBool(const GDEValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
    if (auto* f = std::get_if<float>(&v)) return *f != 0.0f;
    if (auto* s = std::get_if<std::string>(&v)) return GDEText::ToBool(*s);
    return std::nullopt;
}

// Floats round half to even; outside the int range the conversion fails.
Converted<int32_t> toInt(const GDEValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) {
        // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is checked after
        // rounding, in double, where both int limits are exact; 2147483647 has no exact float.
        double r = std::nearbyint(double(*f));
        // Written as a negated "inside the range" so that NaN, which fails every comparison, is
        // turned away too. Casting such a value to int32_t would be undefined behaviour.
        if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
        return int32_t(r);
    }
    if (auto* s = std::get_if<std::string>(&v)) return GDEText::ToInt(*s);
    return std::nullopt;
}

// Large integers lose precision: 16777217 reads as 16777216, because a float holds whole numbers
// exactly only up to 2^24.
Converted<float> toFloat(const GDEValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
    if (auto* i = std::get_if<int32_t>(&v)) return float(*i);
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* s = std::get_if<std::string>(&v)) return GDEText::ToFloat(*s);
    return std::nullopt;
}

// Has an answer for every kind of value, which is why GetString needs no failure path. The integer
// 7 reads as "7".
std::string textOf(const GDEValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return GDEText::FromBool(*b);
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return GDEText::FromFloat(*f);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    // A list's text is its type's name, as the standard conversion gives.
    if (std::holds_alternative<GDEIntListRef>(v)) return "System.Collections.Generic.List`1[System.Int32]";
    if (std::holds_alternative<GDEBoolListRef>(v)) return "System.Collections.Generic.List`1[System.Boolean]";
    // Whatever no branch above has caught is named as a string list, so a new kind of value would
    // need its own branch before this line.
    return "System.Collections.Generic.List`1[System.String]";
}

// An absent value gives the default silently; one that is present but has no reading also logs a
// warning. A stored float of 3000000000 read by GetInt with default 5 is outside the int range, so
// it warns and returns 5. The stored value is not changed.
template <class T>
T converted(const GDEValue* v, Converted<T> (*convert)(const GDEValue&), T def, std::string_view itemKey,
            std::string_view fieldName, const char* kind) {
    if (!v) return def;
    if (auto r = convert(*v)) return *r;
    platform::logWarning("GDE: ", itemKey, ".", fieldName, " cannot be read as a ", kind, "; using the default");
    return def;
}

// Lists are not converted: a field of another kind gives null without a warning, not the default,
// so callers must be ready for null even when they pass a list. The returned pointer shares
// ownership, and the list outlives a reset of its field.
template <class L> std::shared_ptr<L> storedList(const GDEValue* v, std::shared_ptr<L> def) {
    if (!v) return def;
    auto* l = std::get_if<std::shared_ptr<L>>(v);
    return l ? *l : nullptr;
}

// A null list is refused here, and whatever the field held before stays.
template <class L> void setList(std::string_view itemKey, std::string_view fieldName, std::shared_ptr<L> list) {
    if (!list) {
        platform::logError("GDE: no list given for ", itemKey, ".", fieldName, "; nothing stored");
        return;
    }
    // The list's type selects the kind stored in the GDEValue. Only the pointer moves; the
    // elements are not copied.
    GDEDataManager::SaveValue(itemKey, fieldName, std::move(list));
}

// Keys and names that are not UTF-8 never enter the table: a save holds UTF-8 text, and
// two such keys could become one when written.
bool usableNames(std::string_view itemKey, std::string_view fieldName) {
    if (GDEText::IsValidUtf8(itemKey) && GDEText::IsValidUtf8(fieldName)) return true;
    platform::logError("GDE: an item key or field name that is not UTF-8; nothing stored");
    return false;
}

}  // namespace

// Hands out the live table. Changes made directly through it bypass the UTF-8 check in SaveValue.
GDETable& GDEDataManager::ModifiedData() { return GDEState::current().table; }

bool GDEDataManager::hasMasterData() { return GDEState::current().hasMasterData; }

// The pointer leads into the master-data map and is good only until a later InitFromText replaces
// that map.
const nlohmann::json* GDEDataManager::Get(std::string_view itemKey) {
    auto& master = GDEState::current().masterData;
    auto it = master.find(itemKey);
    return it == master.end() ? nullptr : &it->second;
}

void GDEDataManager::RegisterItem(std::string_view schema, std::string_view itemKey) {
    // The schema name is checked as well, since it is stored as text in the new item.
    if (!usableNames(itemKey, schema)) return;
    auto& table = ModifiedData();
    // An item already in the table keeps its values and its schema, even if another schema is
    // given now. Registering a loaded record again therefore loses nothing.
    if (table.find(itemKey) != table.end()) return;
    table.emplace(std::string(itemKey), GDEFields{{std::string(kSchemaField), std::string(schema)}});
}

// Removes stored values instead of writing defaults, so later reads answer with the default their
// caller passes. An unknown item or field is left alone.
void GDEDataManager::ResetToDefault(std::string_view itemKey, std::string_view fieldName) {
    auto& table = ModifiedData();
    auto it = table.find(itemKey);
    if (it == table.end()) return;
    // Without a field name the whole item goes, its schema entry included. Removing a single field
    // keeps the item, even when no fields remain.
    if (fieldName.empty()) {
        table.erase(it);
        return;
    }
    if (auto f = it->second.find(fieldName); f != it->second.end()) it->second.erase(f);
}

// The one path by which the setters reach the table. It changes memory only; Save puts it on the
// device. An item not yet registered is created here without a schema entry.
void GDEDataManager::SaveValue(std::string_view itemKey, std::string_view fieldName, GDEValue value) {
    if (!usableNames(itemKey, fieldName)) return;
    auto& table = ModifiedData();
    auto it = table.find(itemKey);
    if (it == table.end()) it = table.emplace(std::string(itemKey), GDEFields()).first;
    auto f = it->second.find(fieldName);
    // The new value replaces the old one whatever its kind, so an integer field can become text.
    // The key string is built only for a new field.
    if (f == it->second.end()) it->second.emplace(std::string(fieldName), std::move(value));
    else f->second = std::move(value);
}

void GDEDataManager::SetBool(std::string_view k, std::string_view f, bool v) { SaveValue(k, f, v); }
void GDEDataManager::SetInt(std::string_view k, std::string_view f, int32_t v) { SaveValue(k, f, v); }
void GDEDataManager::SetFloat(std::string_view k, std::string_view f, float v) { SaveValue(k, f, v); }
void GDEDataManager::SetString(std::string_view k, std::string_view f, std::string_view v) {
    // The table needs a string of its own, because the view may point at text that ends with the
    // call.
    SaveValue(k, f, std::string(v));
}
void GDEDataManager::SetIntList(std::string_view k, std::string_view f, GDEIntListRef v) { setList(k, f, std::move(v)); }
void GDEDataManager::SetBoolList(std::string_view k, std::string_view f, GDEBoolListRef v) {
    setList(k, f, std::move(v));
}
void GDEDataManager::SetStringList(std::string_view k, std::string_view f, GDEStringListRef v) {
    setList(k, f, std::move(v));
}

// Null covers both a missing item and a missing field. The pointer leads into the table, so use it
// before the field is removed or a load replaces the table.
const GDEValue* GDEDataManager::find(std::string_view itemKey, std::string_view fieldName) {
    auto& table = ModifiedData();
    auto it = table.find(itemKey);
    if (it == table.end()) return nullptr;
    auto f = it->second.find(fieldName);
    return f == it->second.end() ? nullptr : &f->second;
}

bool GDEDataManager::GetBool(std::string_view k, std::string_view f, bool def) {
    // A stored 0 gives false even when the default is true; the default stands in only for an
    // absent or unreadable value.
    return converted(find(k, f), toBool, def, k, f, "boolean");
}
int32_t GDEDataManager::GetInt(std::string_view k, std::string_view f, int32_t def) {
    return converted(find(k, f), toInt, def, k, f, "32-bit integer");
}
float GDEDataManager::GetFloat(std::string_view k, std::string_view f, float def) {
    return converted(find(k, f), toFloat, def, k, f, "float");
}
std::string GDEDataManager::GetString(std::string_view k, std::string_view f, std::string_view def) {
    const GDEValue* v = find(k, f);
    // Any stored value counts, even an empty string; the default is used only when the field is
    // absent.
    return v ? textOf(*v) : std::string(def);
}
GDEIntListRef GDEDataManager::GetIntList(std::string_view k, std::string_view f, GDEIntListRef def) {
    return storedList(find(k, f), std::move(def));
}
GDEBoolListRef GDEDataManager::GetBoolList(std::string_view k, std::string_view f, GDEBoolListRef def) {
    return storedList(find(k, f), std::move(def));
}
GDEStringListRef GDEDataManager::GetStringList(std::string_view k, std::string_view f, GDEStringListRef def) {
    return storedList(find(k, f), std::move(def));
}

// SetCustomList comes here at the first null record, before it has stored anything, so the field
// keeps its earlier list.
void GDEDataManager::logNullRecord(std::string_view itemKey, std::string_view fieldName) {
    platform::logError("GDE: a record list for ", itemKey, ".", fieldName, " holds no record; nothing stored");
}
