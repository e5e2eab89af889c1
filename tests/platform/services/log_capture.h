#pragma once
// Collects the log lines written while it lives.
#include "platform/engine/log.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        id_ = platform::addLogSink([this](platform::LogLevel, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { platform::removeLogSink(id_); }
    bool has(std::string_view part) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Waits (a few seconds at most) for something a worker thread does.
template <class Pred> bool eventually(Pred pred) {
    for (int i = 0; i < 500; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pred();
}
