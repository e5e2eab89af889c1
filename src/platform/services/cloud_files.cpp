// The local cloud store's files: one JSON file per class of records, one for users.
// A file is taken whole or not at all; one that cannot be read is set aside, logged,
// and the class starts empty, so nothing is ever half loaded or silently overwritten.
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/services/local_cloud_store.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace platform {
namespace {

using nlohmann::json;

// The variant's type picks the JSON type, so a double 3.0 is written as 3.0, not 3, and
// jsonToValue() reads it back as a double.
json valueToJson(const CloudValue& v) {
    return std::visit([](const auto& x) { return json(x); }, v);
}

// Null, arrays and objects have no CloudValue and give false, which makes table() treat the whole
// file as damaged.
bool jsonToValue(const json& j, CloudValue& out) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<long long>();
    else if (j.is_number_float()) out = j.get<double>();
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}

// contains() must come first: operator[] on a const object with a missing key is undefined
// behaviour.
bool isText(const json& o, const char* key) { return o.contains(key) && o[key].is_string(); }
bool isInt(const json& o, const char* key) { return o.contains(key) && o[key].is_number_integer(); }

}  // namespace

std::filesystem::path LocalCloudStore::tableFile(const std::string& className) const {
    // The subfolder keeps a class called "users" from sharing a file with usersFile().
    return options_.folder / "records" / (className + ".json");
}

std::filesystem::path LocalCloudStore::usersFile() const { return options_.folder / "users.json"; }

// Renames the file within its folder, for example users.json to users.json.unreadable-1700000000.
// True means the old name is free and the caller may start empty. False means the file is still in
// place, and the callers then set their unusable flag instead of loaded.
bool LocalCloudStore::setAside(const std::filesystem::path& file, const std::string& why) const {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        logError("cloud store: ", file.filename().string(), " ", why, " and could not be set aside (", ec.message(),
                 "); its class stays closed");
        return false;
    }
    logError("cloud store: ", file.filename().string(), " ", why, "; kept as ", aside.filename().string(),
             ", starting that class empty");
    return true;
}

// Loads a class on first use and returns the cached table afterwards. Each path out sets either
// loaded or unusable, so a file is tried once per store object; callers have to check unusable, as
// the table comes back empty in that case as well.
LocalCloudStore::Table& LocalCloudStore::table(const std::string& className) {
    Table& t = tables_[className];
    if (t.loaded || t.unusable) return t;
    // With no folder the store lives in memory only, and there is nothing to read.
    if (options_.folder.empty()) {
        t.loaded = true;
        return t;
    }
    auto file = tableFile(className);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // exists() returns false both for a missing file and for a failed check; only ec tells
        // them apart. Counting a failed check as empty would let a later write replace records
        // that are still there.
        if (ec) t.unusable = true;
        else t.loaded = true;
        return t;
    }
    auto text = files::readAll(file);
    if (!text) {
        t.unusable = !setAside(file, "cannot be read");
        t.loaded = !t.unusable;
        return t;
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // fails the test below.
    auto doc = json::parse(*text, nullptr, false);
    std::vector<Record> records;
    bool good = doc.is_object() && doc.contains("records") && doc["records"].is_array();
    // A document of the wrong shape loops over an empty array and falls through to the damaged
    // case.
    for (const auto& r : good ? doc["records"] : json::array()) {
        if (!r.is_object() || !isText(r, "objectId") || !isText(r, "owner") || !isInt(r, "createdAt") ||
            !isInt(r, "updatedAt") || !r.contains("fields") || !r["fields"].is_object()) {
            good = false;
            break;
        }
        Record rec{r["objectId"], r["owner"], r["createdAt"], r["updatedAt"], {}};
        for (const auto& [name, value] : r["fields"].items()) {
            CloudValue v;
            // No break here: the check after this loop rejects the record, and with it the file.
            if (!jsonToValue(value, v)) good = false;
            rec.fields.emplace(name, std::move(v));
        }
        if (!good || rec.objectId.empty()) {
            good = false;
            break;
        }
        records.push_back(std::move(rec));
    }
    if (!good) {
        t.unusable = !setAside(file, "is damaged");
        t.loaded = !t.unusable;
        return t;
    }
    // Reached only when every record passed, so the table never holds part of a file.
    t.records = std::move(records);
    t.loaded = true;
    return t;
}

// Rewrites the whole class from the list passed in and leaves tables_ alone; keeping the two in
// step is up to the caller. Without a folder it reports success, as nothing needs storing.
bool LocalCloudStore::writeTable(const std::string& className, const std::vector<Record>& records) {
    if (options_.folder.empty()) return true;
    json list = json::array();
    for (const auto& r : records) {
        json fields = json::object();
        for (const auto& [name, value] : r.fields) fields[name] = valueToJson(value);
        list.push_back({{"objectId", r.objectId}, {"owner", r.owner}, {"createdAt", r.createdMs},
                        {"updatedAt", r.updatedMs}, {"fields", std::move(fields)}});
    }
    std::error_code ec;
    // The error code is not looked at; the result comes from writeAtomic() alone.
    std::filesystem::create_directories(tableFile(className).parent_path(), ec);
    json doc = {{"class", className}, {"records", std::move(list)}};
    return files::writeAtomic(tableFile(className), doc.dump());
}

// Returns whether users_ can be used, which includes an empty list after a missing file or one set
// aside. Once usersUnusable_ is set, later calls return false without touching the disk.
bool LocalCloudStore::loadUsers() {
    if (usersLoaded_ || usersUnusable_) return usersLoaded_;
    // Set ahead of the work; the failing paths below take it back.
    usersLoaded_ = true;
    if (options_.folder.empty()) return true;
    auto file = usersFile();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (ec) usersLoaded_ = false, usersUnusable_ = true;
        return usersLoaded_;
    }
    auto text = files::readAll(file);
    auto doc = text ? json::parse(*text, nullptr, false) : json();
    std::vector<User> users;
    bool good = text && doc.is_object() && doc.contains("users") && doc["users"].is_array();
    for (const auto& u : good ? doc["users"] : json::array()) {
        if (!u.is_object() || !isText(u, "objectId") || !isText(u, "userName") || !isText(u, "email") ||
            !isText(u, "password")) {
            good = false;
            break;
        }
        // Accounts vouched for by a sign-in provider have no password.
        std::string login = u.contains("login") && u["login"].is_string() ? u["login"].get<std::string>() : "";
        std::string key = u.contains("publicKey") && u["publicKey"].is_string() ? u["publicKey"].get<std::string>() : "";
        users.push_back({u["objectId"], u["userName"], u["email"], u["password"], login, key});
    }
    if (!good) {
        if (!setAside(file, text ? "is damaged" : "cannot be read")) usersLoaded_ = false, usersUnusable_ = true;
        return usersLoaded_;
    }
    users_ = std::move(users);
    return true;
}

bool LocalCloudStore::writeUsers(const std::vector<User>& users) {
    if (options_.folder.empty()) return true;
    json list = json::array();
    // The "password" key holds the passwordHash member; loadUsers() puts it back by position.
    for (const auto& u : users)
        list.push_back({{"objectId", u.objectId}, {"userName", u.userName}, {"email", u.email},
                        {"password", u.passwordHash}, {"login", u.providerLogin}, {"publicKey", u.publicKey}});
    std::error_code ec;
    std::filesystem::create_directories(options_.folder, ec);
    return files::writeAtomic(usersFile(), json{{"users", std::move(list)}}.dump());
}

}  // namespace platform
