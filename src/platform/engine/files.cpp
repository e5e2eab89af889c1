#include "platform/engine/files.h"

#include "platform/engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {
namespace {
std::function<void(const std::filesystem::path&)>& beforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}
bool fail(std::string* error, const std::filesystem::path& file, const std::string& why) {
    if (error) *error = why;
    logError("could not write ", file.string(), ": ", why);
    return false;
}
}  // namespace

std::optional<std::string> readAll(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    std::error_code ec;
    if (auto size = std::filesystem::file_size(file, ec); !ec) out.reserve(size_t(size));
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) return std::nullopt;
    return out;
}

bool writeAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, file, std::strerror(errno));
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(error, file, why);
        }
        p += w;
        left -= size_t(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(error, file, why);
    }
    if (auto& hook = beforeRenameHook()) hook(tmp);
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(error, file, why);
    }
    return true;
}

void setBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook) {
    beforeRenameHook() = std::move(hook);
}

}  // namespace platform::files

namespace platform {

DataFolder::DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto probe = dir_ / ".write-probe";
    if (std::FILE* f = std::fopen(probe.c_str(), "wb")) {
        writable_ = std::fputc('1', f) != EOF;
        writable_ = (std::fclose(f) == 0) && writable_;
        std::filesystem::remove(probe, ec);
    }
    if (!writable_)
        logError("data folder ", dir_.string(), " cannot be written: the game runs, but nothing is saved");
}

std::filesystem::path DataFolder::defaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantorels";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vantorels";
    return std::filesystem::current_path() / "vantorels-data";
}

}  // namespace platform
