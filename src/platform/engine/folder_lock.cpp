/*
 * Keeps a folder lock as one open descriptor that a single FolderLock owns, so closing it or
 * moving it away gives the lock up or hands it on.
 */
#include "platform/engine/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock FolderLock::take(const std::filesystem::path& folder, bool& inUse, std::string& error) {
    inUse = false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return {};
    }
    // LOCK_NB fails at once with EWOULDBLOCK when the lock is held elsewhere. The error text is
    // made before close, which may change errno.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        inUse = errno == EWOULDBLOCK;
        error = inUse ? "another run of the game is using it" : std::strerror(errno);
        ::close(fd);
        return {};
    }
    return FolderLock(fd);
}

}  // namespace platform
