/*
 * Keeps scheduled notices in a list and logs each change; no timer runs here, so the delay is only
 * recorded. One mutex guards the list, and readers get a copy made under it.
 */
#include "platform/services/local_notices.h"

#include "platform/engine/log.h"

#include <algorithm>

namespace platform {

void LocalNotices::schedule(int id, const std::string& title, const std::string& text, std::chrono::seconds delay,
                            bool repeatDaily) {
    std::lock_guard lock(mutex_);
    // Removing the old entry first keeps at most one notice per id; a rescheduled notice moves to
    // the end of the list.
    std::erase_if(notices_, [id](const ScheduledNotice& n) { return n.id == id; });
    notices_.push_back({id, title, text, delay, repeatDaily});
    logInfo("notices: ", id, " in ", delay.count(), " s", repeatDaily ? " and daily" : "", ": ", title);
}

void LocalNotices::cancel(int id) {
    std::lock_guard lock(mutex_);
    if (std::erase_if(notices_, [id](const ScheduledNotice& n) { return n.id == id; })) logInfo("notices: ", id, " cancelled");
}

void LocalNotices::cancelAll() {
    std::lock_guard lock(mutex_);
    if (!notices_.empty()) logInfo("notices: all ", notices_.size(), " cancelled");
    notices_.clear();
}

std::vector<ScheduledNotice> LocalNotices::scheduled() const {
    std::lock_guard lock(mutex_);
    return notices_;
}

}  // namespace platform
