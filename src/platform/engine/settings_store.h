#pragma once
// The key-value settings store: strings, ints and floats, one file in the data folder.
// Changes live in memory until save().
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SettingsStore {
public:
    SettingsStore() = default;  // in memory only, save() is a no-op that succeeds
    explicit SettingsStore(std::filesystem::path file);

    std::string getString(std::string_view key, std::string_view def = "") const;
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    void setString(std::string_view key, std::string_view value);
    // For long texts rewritten often (the save's hex copy): the stored text without a
    // copy, valid until the store next changes (empty when absent or not a text), and a
    // setter that takes `value` and gives back in it the text stored before (or an
    // empty one), so one buffer goes round and round.
    std::string_view peekString(std::string_view key) const;
    void exchangeString(std::string_view key, std::string& value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    bool save();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
