#pragma once
// Plain log lines to log.txt in the data folder, once it is known, each with its local
// time; the console shows only errors, what a player must act on, unless asked for every
// line (--verbose). Past a few megabytes the file becomes log.1.txt (one older file is
// kept) and a fresh one starts. Never log secrets or personal data.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

// Detail lines are the chattiest: a missing picture, once per path.
enum class LogLevel { Info, Warning, Error, Detail };

void logLine(LogLevel level, std::string_view text);
inline constexpr std::uintmax_t kLogRotateBytes = 4u << 20;
void setLogFile(const std::filesystem::path& file,  // empty path: stderr only
                std::uintmax_t rotateAt = kLogRotateBytes);
void setLogQuiet(bool quiet);                         // tests: keep stderr tidy
void setLogVerbose(bool verbose);                     // every line to the console, not only errors

// Sees every line (tests use it to check that something was logged).
using LogSink = std::function<void(LogLevel, std::string_view)>;
int addLogSink(LogSink sink);
void removeLogSink(int id);

namespace detail {
template <class... A> std::string concat(const A&... a) {
    std::ostringstream out;
    (out << ... << a);
    return out.str();
}
}  // namespace detail

template <class... A> void logInfo(const A&... a) { logLine(LogLevel::Info, detail::concat(a...)); }
template <class... A> void logWarning(const A&... a) { logLine(LogLevel::Warning, detail::concat(a...)); }
template <class... A> void logDetail(const A&... a) { logLine(LogLevel::Detail, detail::concat(a...)); }
template <class... A> void logError(const A&... a) { logLine(LogLevel::Error, detail::concat(a...)); }

}  // namespace platform
