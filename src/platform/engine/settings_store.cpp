#include "platform/engine/settings_store.h"

#include "platform/engine/file_keeping.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/settings_file.h"

#include <cmath>
#include <vector>

// A value that cannot be stored faithfully (a float that is not finite) is refused
// when set; one found in the file takes its default. The file is never thrown away for
// one bad value; a file that is not a settings file, or one too large to be one, is
// kept aside and the store starts empty.
namespace platform {
namespace {
constexpr uintmax_t kMaxFileBytes = uintmax_t(64) << 20;
// The game writes a few hundred kilobytes here, nearly all of it the save's hex copy. A
// file far larger was grown by something else: it is read once and kept aside, and of its
// values only those of a size the game writes stay, so that saves do not write it all
// again. A long text left out costs nothing that is not elsewhere: the hex copy is also
// the save file.
constexpr uintmax_t kLargeFileBytes = uintmax_t(4) << 20;
constexpr size_t kKeptTextBytes = size_t(1) << 20;
constexpr size_t kKeptBytes = size_t(2) << 20;
constexpr size_t kKeysNamed = 10;

std::string keyList(const std::vector<std::string>& keys) {
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kKeysNamed; ++i) out += (i ? ", " : "") + keys[i];
    if (keys.size() > kKeysNamed) out += " and " + std::to_string(keys.size() - kKeysNamed) + " more";
    return out;
}

// Leaves out of `values` the texts too long to be the game's and, past a total the game
// never reaches, everything else; returns the keys left out.
std::vector<std::string> keepUsualSize(SettingsValues& values) {
    std::vector<std::string> left;
    size_t kept = 0;
    for (auto it = values.begin(); it != values.end();) {
        auto* text = std::get_if<std::string>(&it->second);
        const size_t size = it->first.size() + (text ? text->size() : sizeof(float));
        if ((text && text->size() > kKeptTextBytes) || kept + size > kKeptBytes) {
            left.push_back(it->first);
            it = values.erase(it);
            continue;
        }
        kept += size;
        ++it;
    }
    return left;
}
}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

// Log lines name keys and places, never stored values: the settings hold the save.
void SettingsStore::load() {
    const std::string stamp = files::stampOf(WallClock::toUtc(std::chrono::system_clock::now()));
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;  // first start
    const std::string name = file_.filename().string();
    auto size = std::filesystem::file_size(file_, ec);
    if (!ec && size > kMaxFileBytes) {
        auto aside = files::keepAside(file_, stamp);
        logError("settings file ", name, " is larger than 64 MiB and was not read; starting empty",
                 aside.empty() ? std::string() : ", kept as " + aside.filename().string());
        return;
    }
    auto text = files::readAll(file_);
    if (!text) {
        logError("settings file ", name, " cannot be read; starting empty");
        return;
    }
    settings_file::Parsed parsed;
    std::string why;
    if (!settings_file::parseTaking(*text, parsed, why)) {
        auto aside = files::keepAside(file_, stamp);
        logError("settings file ", name, " is unreadable (", why, "); starting empty",
                 aside.empty() ? std::string() : ", kept as " + aside.filename().string());
        return;
    }
    values_ = std::move(parsed.values);
    if (!parsed.dropped.empty())
        logWarning("settings file ", name, ": ", parsed.dropped.size(),
                   " values could not be used and take their defaults: ", keyList(parsed.dropped));
    if (!ec && size > kLargeFileBytes) {
        auto left = keepUsualSize(values_);
        auto aside = files::keepAside(file_, stamp);
        logWarning("settings file ", name, " is ", size >> 20, " MiB, far more than the game writes; it was read once",
                   aside.empty() ? std::string() : " and kept as " + aside.filename().string(),
                   left.empty() ? std::string() : "; left out: " + keyList(left));
    }
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

int SettingsStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
std::string_view SettingsStore::peekString(std::string_view key) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return {};
}

void SettingsStore::exchangeString(std::string_view key, std::string& value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), std::string()).first;
    if (!std::holds_alternative<std::string>(it->second)) it->second = std::string();
    std::swap(std::get<std::string>(it->second), value);
}

void SettingsStore::setInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void SettingsStore::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        logWarning("settings: ", key, " keeps its value: a float that is not finite cannot be stored");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void SettingsStore::deleteAll() { values_.clear(); }

bool SettingsStore::save() {
    // Tried even when the data folder could not be written at start: the disk may have
    // room again.
    if (file_.empty()) return true;
    // The hex copy of the save is written from where it is stored, not copied again.
    std::string joined;
    std::vector<std::string_view> parts;
    settings_file::writeParts(values_, joined, parts);
    return files::writeAtomic(file_, parts);
}

}  // namespace platform
