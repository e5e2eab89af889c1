#pragma once
// The record store's files, shared by its loading and saving: reading a file copy with
// its sums, writing one, putting a refused copy aside, and what the last load refused.
#include "data/GDESaveSum.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GDESaveCopies {

inline constexpr const char* kLoadError = "Error loading modified data, see the following exception for details.";
// Beside the settings-store copy "PlayerPrefsSaveData": its sum.
inline constexpr std::string_view kSettingsCopySumKey = "PlayerPrefsSaveDataSum";
inline constexpr const char* kSaveError = "Error saving modified data, see the following exception for details.";

std::filesystem::path dataFile(std::string_view name);  // empty without a data folder
std::filesystem::path sumsOf(const std::filesystem::path& file);
bool isFile(const std::filesystem::path& p);

struct FileCopy {
    bool read = false;     // its bytes were read
    bool damaged = false;  // read, but it matches none of its sums
    std::string bytes;
    std::vector<GDESaveSum> sums;
    std::optional<GDESaveSum> match;  // the sum it matches
    std::string why;                  // when not read or damaged
    // What a new sums file lists beside the next write: the match, or sequence 0 for a
    // whole file without sums.
    std::optional<GDESaveSum> holding() const;
};
FileCopy readFile(const std::filesystem::path& file);

// The sums first, then the file; `holding` is what the file holds until then.
bool writeFile(const std::filesystem::path& file, std::string_view bytes, const GDESaveSum& sum,
               const std::optional<GDESaveSum>& holding, std::string& why);

// Keeps `bytes` as "<name>.bad-<time>" in the data folder (the newest three of a name).
std::filesystem::path keepAside(std::string_view name, const std::string& bytes);

// After a load: the copies refused (each kept aside in the data folder), and whether a
// save was there but none of its copies could be read, so a new game starts.
const std::vector<std::filesystem::path>& RefusedAtLoad();
bool LostSaveAtLoad();

}  // namespace GDESaveCopies
