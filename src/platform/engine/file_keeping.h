#pragma once
// Keeping the data folder's files whole, beside files.h: one temporary name per file,
// what a killed run left removed, damaged files put aside under the time, and the
// switches tests and benchmarks use to stand in for a full disk or to leave out the
// flushes to the device.
#include "platform/engine/wall_clock.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::files {

// The temporary name writeAtomic uses for `file`: its name and ".tmp".
std::filesystem::path temporaryOf(const std::filesystem::path& file);

// Removes the temporary files that a run killed mid-write left in `folder`; only safe
// while this run holds the folder (see FolderLock). Returns how many went.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

// "YYYYMMDD-HHMMSS": the time in the names of files kept aside.
std::string stampOf(const CivilTime& time);

// Puts `file` aside as "<name>.bad-<stamp>" (renamed when `bytes` is null, else the
// bytes written there) and keeps only the newest `keep` such files of that name.
// Returns the new path, or empty when nothing could be kept.
std::filesystem::path keepAside(const std::filesystem::path& file, const std::string& stamp,
                                const std::string* bytes = nullptr, int keep = 3);

// Writes one byte to `file`, flushes and removes it: empty when that worked, else why
// not (the tests' write-failure hook below answers first, as for any write).
std::string probe(const std::filesystem::path& file);

// Benchmarks only: without the flushes to the device, to measure the rest apart.
void setFlushToDevice(bool on);

// Tests only: a hook that returns an error text makes that write fail with it, as a
// full disk would (the temporary file is not left behind).
void setWriteFailureHook(std::function<std::optional<std::string>(const std::filesystem::path&)> hook);

}  // namespace platform::files
