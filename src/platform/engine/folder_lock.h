#pragma once
// One run per data folder: an advisory lock (flock) on the folder itself, held while
// the object lives and dropped by the system when the process ends, however it ends.
// Two runs on one folder would write over each other's saves and temporary files.
#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock without waiting (the folder is made if missing). On failure
    // `inUse` says whether another run holds it, and `error` says why in words.
    static FolderLock take(const std::filesystem::path& folder, bool& inUse, std::string& error);

    bool held() const { return fd_ >= 0; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
