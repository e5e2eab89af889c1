#include "platform/engine/log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace platform {
namespace {
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t written = 0;  // bytes in the open file
    std::uintmax_t rotateAt = kLogRotateBytes;
    bool quiet = false;
    bool verbose = false;
    int nextSink = 1;
    std::map<int, LogSink> sinks;
};
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Detail: return "detail";
    }
    return "?";
}

// Local wall time to the millisecond: a log read after a crash says when each line came.
std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char out[96];  // room for any int in each field, so the compiler can prove nothing is cut
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return out;
}

std::filesystem::path olderFile(const std::filesystem::path& file) {
    auto older = file;
    older.replace_extension(".1" + file.extension().string());
    return older;
}

// The full file becomes the one older file (replacing the last one) and a fresh file
// starts, so the log never grows past about twice the limit.
void openFresh(LogState& s, bool rotate) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.written = 0;
    if (s.path.empty()) return;
    std::error_code ec;
    if (rotate) std::filesystem::rename(s.path, olderFile(s.path), ec);
    s.file = std::fopen(s.path.c_str(), "a");
    if (s.file) s.written = std::filesystem::file_size(s.path, ec);
    if (ec) s.written = 0;
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
    auto& s = state();
    std::map<int, LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.quiet && (s.verbose || level == LogLevel::Error))
            std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
        if (s.file) {
            if (s.written >= s.rotateAt) openFresh(s, true);
            if (s.file) {
                int n = std::fprintf(s.file, "%s [%s] %.*s\n", timestamp().c_str(), levelName(level),
                                     int(text.size()), text.data());
                if (n > 0) s.written += std::uintmax_t(n);
                std::fflush(s.file);
            }
        }
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, text);
}

void setLogFile(const std::filesystem::path& file, std::uintmax_t rotateAt) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.path = file;
    s.rotateAt = rotateAt;
    std::error_code ec;
    const bool full = !file.empty() && std::filesystem::file_size(file, ec) >= rotateAt && !ec;
    openFresh(s, full);
    // The console no longer carries the log, so a log that cannot be kept must say so there.
    if (!file.empty() && !s.file && !s.quiet)
        std::fprintf(stderr, "[error] the log file %s cannot be written: %s\n", file.c_str(), std::strerror(errno));
}

void setLogVerbose(bool verbose) {
    std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

void setLogQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

int addLogSink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void removeLogSink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

}  // namespace platform
