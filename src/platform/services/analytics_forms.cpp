/*
 * Turns each analytics call into an AnalyticsEntry and passes it to one sink per class.
 * JsonLinesAnalytics formats the entry as JSON and appends it to a file, with a copy to the log
 * when that is switched on. FakeAnalytics pushes it onto a list that is read back as copies. In
 * both a mutex guards the shared state, so calls may come from several threads.
 */
#include "platform/services/analytics_forms.h"

#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file,
                                       std::function<std::chrono::system_clock::time_point()> now)
    : file_(std::move(file)), now_(std::move(now)) {
    // Calling an empty std::function throws, so a missing clock becomes the system clock here.
    if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
}

void JsonLinesAnalytics::write(const AnalyticsEntry& e, bool withKey, bool keyGiven) {
    nlohmann::json line = {
        {"time", std::chrono::duration_cast<std::chrono::milliseconds>(now_().time_since_epoch()).count()},
        {"kind", e.kind}};
    if (e.kind == "start") {
        line["channel"] = e.id;
        if (withKey) line["keyGiven"] = keyGiven;
    } else if (e.kind == "pay") {
        line["amount"] = e.amount;
        line["source"] = e.source;
        line["virtualAmount"] = e.virtualAmount;
    } else {
        line["id"] = e.id;
        if (e.kind == "event") line["label"] = e.label;
    }
    // Ids and labels may hold bytes that are not valid UTF-8. The replace handler swaps those for
    // U+FFFD, where the default handler would throw out of an analytics call.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    if (log_) logInfo("analytics: ", text);
    if (file_.empty()) return;
    // Opened anew for each entry, so after a failed write the next entry tries again. Binary mode
    // keeps the line end a single '\n' on Windows too.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    // One warning per object, however many entries are lost.
    if (!out && !warned_) {
        warned_ = true;
        logWarning("analytics: cannot write ", file_.filename().string(), "; events are dropped");
    }
}

void JsonLinesAnalytics::start(const std::string& appKey, const std::string& channel) {
    write({"start", channel, {}, 0, 0, 0}, true, !appKey.empty());
}

void JsonLinesAnalytics::setLogEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    log_ = enabled;
}

void JsonLinesAnalytics::event(const std::string& id, const std::string& label) { write({"event", id, label, 0, 0, 0}); }
void JsonLinesAnalytics::pay(double amount, int source, double virtualAmount) {
    // Filled by position: AnalyticsEntry holds virtualAmount before source, the reverse of the
    // parameter order.
    write({"pay", {}, {}, amount, virtualAmount, source});
}
void JsonLinesAnalytics::startLevel(const std::string& level) { write({"levelStart", level, {}, 0, 0, 0}); }
void JsonLinesAnalytics::finishLevel(const std::string& level) { write({"levelFinish", level, {}, 0, 0, 0}); }

void FakeAnalytics::add(AnalyticsEntry e) {
    std::lock_guard lock(mutex_);
    if (keep_) entries_.push_back(std::move(e));
}

void FakeAnalytics::keepEntries(bool keep) {
    std::lock_guard lock(mutex_);
    keep_ = keep;
}

void FakeAnalytics::start(const std::string& appKey, const std::string& channel) {
    {
        // The inner scope frees the mutex before add() locks it again; std::mutex is not
        // recursive. The key is kept even while entries are being dropped.
        std::lock_guard lock(mutex_);
        appKey_ = appKey;
    }
    add({"start", channel, {}, 0, 0, 0});
}
void FakeAnalytics::event(const std::string& id, const std::string& label) { add({"event", id, label, 0, 0, 0}); }
void FakeAnalytics::pay(double amount, int source, double virtualAmount) { add({"pay", {}, {}, amount, virtualAmount, source}); }
void FakeAnalytics::startLevel(const std::string& level) { add({"levelStart", level, {}, 0, 0, 0}); }
void FakeAnalytics::finishLevel(const std::string& level) { add({"levelFinish", level, {}, 0, 0, 0}); }

std::vector<AnalyticsEntry> FakeAnalytics::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> FakeAnalytics::labels(const std::string& eventId) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.kind == "event" && e.id == eventId) out.push_back(e.label);
    return out;
}

std::string FakeAnalytics::appKey() const {
    std::lock_guard lock(mutex_);
    return appKey_;
}

void FakeAnalytics::clear() {
    std::lock_guard lock(mutex_);
    // Only the entries go; the application key and the keepEntries() setting stay.
    entries_.clear();
}

}  // namespace platform
