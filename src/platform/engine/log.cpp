#include "platform/engine/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform {
namespace {
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool quiet = false;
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
    }
    return "?";
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
    auto& s = state();
    std::map<int, LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.quiet)
            std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
            std::fflush(s.file);
        }
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, text);
}

void setLogFile(const std::filesystem::path& file) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = file.empty() ? nullptr : std::fopen(file.c_str(), "a");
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
