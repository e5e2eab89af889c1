#pragma once
// Analytics on this machine: JSON lines in a file. For tests: a list in memory.
#include "platform/services/analytics.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

struct AnalyticsEntry {
    std::string kind;  // "start", "event", "pay", "levelStart", "levelFinish"
    std::string id;    // event id, level, or channel for "start"
    std::string label;
    double amount = 0, virtualAmount = 0;
    int source = 0;
    bool operator==(const AnalyticsEntry&) const = default;
};

// One JSON object a line, appended to `file` (analytics.jsonl in the data folder).
// The application key is not written out, only whether one was given.
class JsonLinesAnalytics final : public Analytics {
public:
    JsonLinesAnalytics(std::filesystem::path file, std::function<std::chrono::system_clock::time_point()> now);
    void start(const std::string& appKey, const std::string& channel) override;
    void setLogEnabled(bool enabled) override;
    void event(const std::string& eventId, const std::string& label) override;
    void pay(double amount, int source, double virtualAmount) override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;

private:
    void write(const AnalyticsEntry& e, bool withKey = false, bool keyGiven = false);
    std::filesystem::path file_;
    std::function<std::chrono::system_clock::time_point()> now_;
    std::mutex mutex_;
    bool log_ = false;
    bool warned_ = false;
};

class FakeAnalytics final : public Analytics {
public:
    void start(const std::string& appKey, const std::string& channel) override;
    void setLogEnabled(bool) override {}
    void event(const std::string& eventId, const std::string& label) override;
    void pay(double amount, int source, double virtualAmount) override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;

    std::vector<AnalyticsEntry> entries() const;
    // Labels of the named events with this id, in order.
    std::vector<std::string> labels(const std::string& eventId) const;
    std::string appKey() const;
    void clear();
    // Off, events are taken and dropped: a long run that reads none keeps none.
    void keepEntries(bool keep);

private:
    void add(AnalyticsEntry e);
    mutable std::mutex mutex_;
    std::vector<AnalyticsEntry> entries_;
    std::string appKey_;
    bool keep_ = true;
};

}  // namespace platform
