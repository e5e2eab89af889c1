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

// Whether a write's error text says the disk (or the user's quota) is full.
bool isNoSpace(std::string_view why);

}  // namespace platform::files

namespace platform {

// The per-application data folder. Whether it can be written is what the last write
// into it said: the start's probe first, then every save. A folder that could not be
// written (a full disk, a folder without the right) is tried again at each save, and
// counts as writable again from the first save that lands.
class DataFolder {
public:
    enum class State { Writable, Full, Unwritable };

    DataFolder() = default;
    explicit DataFolder(std::filesystem::path dir);

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path file(std::string_view name) const { return dir_ / std::string(name); }
    bool writable() const { return state_ == State::Writable; }
    State state() const { return state_; }

    // The verdict is a note of what the disk last said, so the savers that hold the
    // folder only to read its paths record it too.
    // After a save into the folder; `why` is the reason a failed one gave.
    void noteWrite(bool ok, std::string_view why = {}) const;
    // Before a write while the folder cannot be written: makes it again, for a folder
    // that could not even be made when the game started.
    void prepare() const;

    // $XDG_DATA_HOME/vantorels, else ~/.local/share/vantorels.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path dir_;
    mutable State state_ = State::Unwritable;
};

}  // namespace platform
