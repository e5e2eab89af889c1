#pragma once
// Local notices on this machine: nothing can wake a closed desktop game, so they are
// written to the log and kept in a list (the same list a test reads).
#include "platform/services/notices.h"

#include <mutex>
#include <vector>

namespace platform {

struct ScheduledNotice {
    int id = 0;
    std::string title, text;
    std::chrono::seconds delay{0};
    bool repeatDaily = false;
};

class LocalNotices : public Notices {
public:
    void schedule(int id, const std::string& title, const std::string& text, std::chrono::seconds delay,
                  bool repeatDaily = false) override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<ScheduledNotice> scheduled() const;

private:
    mutable std::mutex mutex_;
    std::vector<ScheduledNotice> notices_;
};

using FakeNotices = LocalNotices;

}  // namespace platform
