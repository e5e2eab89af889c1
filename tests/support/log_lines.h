#pragma once
// Every log line written while it lives, for tests that check what was logged (and how often).
#include "platform/engine/log.h"

#include <string>
#include <string_view>
#include <vector>

struct LogLines {
    std::vector<std::string> lines;
    int id;
    LogLines() : id(platform::addLogSink([this](platform::LogLevel, std::string_view t) { lines.emplace_back(t); })) {}
    ~LogLines() { platform::removeLogSink(id); }
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};
