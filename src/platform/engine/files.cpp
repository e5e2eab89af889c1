/*
 * Reads and writes whole files and tracks whether the data folder takes writes. A write goes to a
 * temporary file beside its target, is flushed, and is then renamed over it, so a reader finds the
 * old content or the new, not a mixture. Failures pass through one helper that logs only the first
 * in a row for a file. The hooks, the flush switch and the set of failing files are shared by the
 * whole process, not kept per engine. DataFolder probes its folder once when made and afterwards
 * goes by the results reported to it.
 */
#include "platform/engine/files.h"

#include "platform/engine/file_keeping.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace platform::files {
namespace {
std::function<void(const std::filesystem::path&)>& beforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}
std::function<std::optional<std::string>(const std::filesystem::path&)>& writeFailureHook() {
    static std::function<std::optional<std::string>(const std::filesystem::path&)> hook;
    return hook;
}
std::atomic<bool> g_flush{true};

// Files whose last write failed: a save that fails every minute on a full disk says so
// when it starts failing and when it works again, not every minute.
struct Failing {
    std::mutex mutex;
    std::set<std::filesystem::path> files;
    // Returns true only when the file's state changes. Three failures and then a success give
    // true, false, false, true, so one line is logged at each end of the trouble.
    bool mark(const std::filesystem::path& file, bool failed) {
        std::lock_guard lock(mutex);
        return failed ? files.insert(file).second : files.erase(file) > 0;
    }
};
Failing& failing() {
    static Failing f;
    return f;
}

// Gives the caller the reason every time but logs only the first failure; the constant false lets
// callers return it directly.
bool fail(std::string* error, const std::filesystem::path& file, const std::string& why) {
    if (error) *error = why;
    if (failing().mark(file, true)) logError("could not write ", file.string(), ": ", why);
    return false;
}

// Every part in order, with as few calls as the kernel allows: a short write resumes
// where it stopped.
bool writeAll(int fd, std::span<const std::string_view> parts) {
    constexpr size_t kBatch = 16;
    size_t part = 0, offset = 0;  // the first byte not yet written
    while (part < parts.size()) {
        iovec io[kBatch];
        int n = 0;
        for (size_t i = part; i < parts.size() && n < int(kBatch); ++i) {
            size_t skip = i == part ? offset : 0;
            if (parts[i].size() == skip) continue;
            io[n].iov_base = const_cast<char*>(parts[i].data() + skip);
            io[n].iov_len = parts[i].size() - skip;
            ++n;
        }
        // The scan ran to the end and found only empty parts, so everything is written.
        if (n == 0) return true;
        ssize_t w = ::writev(fd, io, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        auto done = size_t(w);
        // Steps over the parts the kernel took whole. With parts of 5 and 10 bytes and 8 written,
        // the first uses 5 and the remaining 3 become the offset into the second, where the next
        // call starts. Empty parts are passed as well.
        while (part < parts.size() && done >= parts[part].size() - offset) {
            done -= parts[part].size() - offset;
            offset = 0;
            ++part;
        }
        offset += done;
    }
    return true;
}

// The rename is an entry of the folder: without this a power cut may bring back the
// old entry, or none, after the new file was reported written.
void flushFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is not reported: the rename has already happened, so the new content is in place
    // either way.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

// One open, one stat and reads straight into the result: the settings file and the save
// are read on every start. A file that grows while it is read is read to its end.
std::optional<std::string> readAll(const std::filesystem::path& file) {
    struct Fd {
        int fd;
        ~Fd() {
            if (fd >= 0) ::close(fd);
        }
    } f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) return std::nullopt;
    std::string out;
    struct stat st {};
    // The size is only a hint. If the stat fails or gives zero, the buffer stays empty and all the
    // reading goes through the probe below.
    if (::fstat(f.fd, &st) == 0 && st.st_size > 0) out.resize(size_t(st.st_size));
    size_t have = 0;
    for (;;) {
        char probe[4096];
        // For a 10-byte file the first read may fill the buffer; the next one goes into the probe
        // and gets 0, the end. Had the file grown by 3 bytes, they would be appended and the probe
        // tried again.
        const bool full = have == out.size();  // read past the size the stat gave into `probe`
        ssize_t n = full ? ::read(f.fd, probe, sizeof probe) : ::read(f.fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        if (full) out.append(probe, size_t(n));
        else have += size_t(n);
        if (full) have = out.size();
    }
    // Cuts off the unread tail when the file turned out shorter than the stat said.
    out.resize(have);
    return out;
}

std::filesystem::path temporaryOf(const std::filesystem::path& file) {
    // The suffix is appended, not swapped for the extension, and the folder stays the same, which
    // keeps the rename within one file system.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

bool writeAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    return writeAtomic(file, std::span<const std::string_view>(&bytes, 1), error);
}

bool writeAtomic(const std::filesystem::path& file, std::span<const std::string_view> parts, std::string* error) {
    if (auto& hook = writeFailureHook())
        if (auto why = hook(file)) return fail(error, file, *why);
    const std::filesystem::path tmp = temporaryOf(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, file, std::strerror(errno));
    const bool flush = g_flush.load(std::memory_order_relaxed);
    // The content must reach the device before the rename; otherwise a power cut could leave the
    // new name on a file without its data.
    if (!writeAll(fd, parts) || (flush && ::fsync(fd) != 0)) {
        // Taken before close and unlink, which may overwrite errno.
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(error, file, why);
    }
    // Some file systems report a failed write only at close, so the old file is not replaced until
    // this has succeeded.
    if (::close(fd) != 0) {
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
    if (flush) flushFolder(file);
    if (failing().mark(file, false)) logInfo(file.string(), " is written again");
    return true;
}

int removeLeftoverTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        // Kept apart from the walk's own error code, so one file that cannot be removed does not
        // end the walk.
        std::error_code e2;
        if (it->path().extension() == ".tmp" && it->is_regular_file(e2) && std::filesystem::remove(it->path(), e2))
            ++removed;
    }
    return removed;
}

std::string stampOf(const CivilTime& t) {
    char out[32];
    std::snprintf(out, sizeof out, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return out;
}

std::filesystem::path keepAside(const std::filesystem::path& file, const std::string& stamp, const std::string* bytes,
                                int keep) {
    const std::string prefix = file.filename().string() + ".bad-";
    const std::filesystem::path folder = file.parent_path();
    std::filesystem::path aside = folder / (prefix + stamp);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = folder / (prefix + stamp + "-" + std::to_string(n));
    // With bytes given, the original stays where it is and only the copy is written; without them
    // the file itself moves. The comma expression renames first and then yields whether that
    // worked.
    bool kept = bytes ? writeAtomic(aside, *bytes) : (std::filesystem::rename(file, aside, ec), !ec);
    if (!kept) return {};

    // The stamps sort by time; the same second's later ones carry "-2", "-3"...
    std::vector<std::pair<std::string, std::filesystem::path>> old;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string rest = name.substr(prefix.size());
        // The second dash, if there is one, starts the counter. Padding it to eight digits makes
        // "-10" sort after "-2", which plain text order would reverse; a name without a counter
        // counts as 1.
        size_t dash = rest.find('-', rest.find('-') + 1);  // after "YYYYMMDD-HHMMSS"
        std::string when = dash == std::string::npos ? rest : rest.substr(0, dash);
        int n = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
        char order[16];
        std::snprintf(order, sizeof order, "%08d", n);
        old.emplace_back(when + order, it->path());
    }
    std::sort(old.begin(), old.end());
    // With five files and keep at 3, indices 0 and 1 go, the oldest two. Adding on the left avoids
    // an unsigned wrap when there are fewer files than keep.
    for (size_t i = 0; i + size_t(keep) < old.size(); ++i) std::filesystem::remove(old[i].second, ec);
    return aside;
}

// Works on the text because write errors arrive here as messages, not numbers. An exceeded quota
// counts as a full disk.
bool isNoSpace(std::string_view why) {
    for (int e : {ENOSPC, EDQUOT})
        if (why.find(std::strerror(e)) != std::string_view::npos) return true;
    return false;
}

// One byte written and flushed: a full disk often takes the file and fails only the
// flush. Empty when it worked, else why not.
std::string probe(const std::filesystem::path& file) {
    if (auto& hook = writeFailureHook())
        if (auto why = hook(file)) return *why;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    if (::write(fd, "1", 1) != 1 || (g_flush.load(std::memory_order_relaxed) && ::fsync(fd) != 0))
        why = std::strerror(errno);
    // An earlier error is the more telling one, so a failing close is reported only when nothing
    // failed before it.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    ::unlink(file.c_str());
    return why;
}

void setFlushToDevice(bool on) { g_flush = on; }

void setBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook) {
    beforeRenameHook() = std::move(hook);
}

void setWriteFailureHook(std::function<std::optional<std::string>(const std::filesystem::path&)> hook) {
    writeFailureHook() = std::move(hook);
}

}  // namespace platform::files

namespace platform {

DataFolder::DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
    // The folder has to exist before the probe, since opening a file does not create its parents.
    prepare();
    const std::string why = files::probe(dir_ / ".write-probe");
    noteWrite(why.empty(), why);
    if (!writable())
        logError("data folder ", dir_.string(), " cannot be written (", why,
                 "): the game runs and tries again at every save");
}

void DataFolder::noteWrite(bool ok, std::string_view why) const {
    state_ = ok ? State::Writable : files::isNoSpace(why) ? State::Full : State::Unwritable;
}

// Called again after a failed write, this recreates a folder that has disappeared meanwhile. The
// error is dropped because the write that follows reports its own.
void DataFolder::prepare() const {
    if (writable() || dir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
}

// A variable that is set but empty counts as unset. The last fallback depends on the directory the
// program was started from.
std::filesystem::path DataFolder::defaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantorels";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vantorels";
    return std::filesystem::current_path() / "vantorels-data";
}

}  // namespace platform
