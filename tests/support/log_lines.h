#pragma once
// Collects every log line while it lives, so a test can check what was said.
#include "platform/engine/log.h"

#include <string>
#include <string_view>
#include <vector>

struct LogLines {
    std::vector<std::string> lines;
    int id;
    LogLines() : id(platform::addLogSink([this](platform::LogLevel, std::string_view t) { lines.emplace_back(t); })) {}
    ~LogLines() { platform::removeLogSink(id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    // Lines that contain `part`.
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};
