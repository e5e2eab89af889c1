#pragma once
// The cloud store for tests: the local store kept in memory, with no delay, plus
// failures on demand and the SMS codes it "sent".
#include "platform/services/local_cloud_store.h"

#include <deque>
#include <set>

namespace platform {

class FakeCloudStore final : public LocalCloudStore {
public:
    FakeCloudStore();

    // The next `times` requests of that kind end with this status instead of running.
    void failNext(CloudOp op, CloudStatus status = CloudStatus::Failed, int times = 1);
    // While set, requests of that kind throw CloudError at once.
    void refuseToStart(CloudOp op, bool refuse = true);
    std::string lastSmsCode(const std::string& phoneNumber) const;

protected:
    void beforeStart(CloudOp op) override;
    std::optional<CloudResult> forcedOutcome(CloudOp op) override;

private:
    FakeCloudStore(std::shared_ptr<std::map<std::string, std::string>> codes, std::shared_ptr<std::mutex> m);

    mutable std::mutex mutex_;
    std::map<CloudOp, std::deque<CloudStatus>> failures_;
    std::set<CloudOp> refused_;
    std::shared_ptr<std::map<std::string, std::string>> codes_;
    std::shared_ptr<std::mutex> codesMutex_;
};

}  // namespace platform
