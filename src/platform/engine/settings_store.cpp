#include "platform/engine/settings_store.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

namespace platform {

SettingsStore::SettingsStore(std::filesystem::path file, bool writable) : file_(std::move(file)), writable_(writable) {
    load();
}

void SettingsStore::load() {
    auto text = files::readAll(file_);
    if (!text) return;  // first start
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [k, v] : j.at("ints").items()) values_[k] = v.get<int>();
        for (auto& [k, v] : j.at("floats").items()) values_[k] = v.get<float>();
        for (auto& [k, v] : j.at("strings").items()) values_[k] = v.get<std::string>();
    } catch (const std::exception& e) {
        values_.clear();
        auto bad = file_;
        bad.replace_filename("settings.bad");
        std::error_code ec;
        std::filesystem::rename(file_, bad, ec);
        logError("settings file ", file_.string(), " is unreadable (", e.what(), "); starting empty, kept as ",
                 bad.filename().string());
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
void SettingsStore::setInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void SettingsStore::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void SettingsStore::deleteAll() { values_.clear(); }

bool SettingsStore::save() {
    if (file_.empty()) return true;
    if (!writable_) return false;
    nlohmann::json j = {{"ints", nlohmann::json::object()},
                        {"floats", nlohmann::json::object()},
                        {"strings", nlohmann::json::object()}};
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) j["ints"][k] = *i;
        else if (auto* f = std::get_if<float>(&v)) j["floats"][k] = *f;
        else j["strings"][k] = std::get<std::string>(v);
    }
    return files::writeAtomic(file_, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
