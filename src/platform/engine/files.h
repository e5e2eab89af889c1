#pragma once
// File helpers. Every save, backup or settings file goes to its one temporary name, is
// flushed, renamed over the old one and its folder flushed (see file_keeping.h).
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::files {

std::optional<std::string> readAll(const std::filesystem::path& file);

// True when the new contents are in place. On failure the old file is untouched and
// `error` (when given) says why; a file that keeps failing is logged once, until it works.
bool writeAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
// The same for a file made of `parts` in order, written without joining them first.
bool writeAtomic(const std::filesystem::path& file, std::span<const std::string_view> parts,
                 std::string* error = nullptr);

// Tests only: runs after the temporary file is flushed and before the rename; a hook
// that throws stands in for a crash at that moment.
void setBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace platform::files

namespace platform {

// The per-application data folder. When it cannot be written the game keeps running
// without saving and says so once.
class DataFolder {
public:
    DataFolder() = default;
    explicit DataFolder(std::filesystem::path dir);

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path file(std::string_view name) const { return dir_ / std::string(name); }
    bool writable() const { return writable_; }

    // $XDG_DATA_HOME/vantorels, else ~/.local/share/vantorels.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path dir_;
    bool writable_ = false;
};

}  // namespace platform
