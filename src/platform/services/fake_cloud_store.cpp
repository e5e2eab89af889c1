#include "platform/services/fake_cloud_store.h"

namespace platform {
namespace {

LocalCloudOptions fakeOptions(std::shared_ptr<std::map<std::string, std::string>> codes, std::shared_ptr<std::mutex> m) {
    LocalCloudOptions o;
    o.passwordIterations = 1000;  // tests need speed, not strength
    o.smsResendWait = std::chrono::seconds(0);
    o.deliverSms = [codes, m](const std::string& phone, const std::string& code) {
        std::lock_guard lock(*m);
        (*codes)[phone] = code;
    };
    return o;
}

}  // namespace

FakeCloudStore::FakeCloudStore()
    : FakeCloudStore(std::make_shared<std::map<std::string, std::string>>(), std::make_shared<std::mutex>()) {}

FakeCloudStore::FakeCloudStore(std::shared_ptr<std::map<std::string, std::string>> codes, std::shared_ptr<std::mutex> m)
    : LocalCloudStore(fakeOptions(codes, m)), codes_(std::move(codes)), codesMutex_(std::move(m)) {}

void FakeCloudStore::failNext(CloudOp op, CloudStatus status, int times) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < times; ++i) failures_[op].push_back(status);
}

void FakeCloudStore::refuseToStart(CloudOp op, bool refuse) {
    std::lock_guard lock(mutex_);
    if (refuse) refused_.insert(op);
    else refused_.erase(op);
}

std::string FakeCloudStore::lastSmsCode(const std::string& phoneNumber) const {
    std::lock_guard lock(*codesMutex_);
    auto it = codes_->find(phoneNumber);
    return it == codes_->end() ? std::string() : it->second;
}

void FakeCloudStore::beforeStart(CloudOp op) {
    std::lock_guard lock(mutex_);
    if (refused_.count(op)) throw CloudError("cloud store: refused to start on purpose");
}

std::optional<CloudResult> FakeCloudStore::forcedOutcome(CloudOp op) {
    std::lock_guard lock(mutex_);
    auto& queue = failures_[op];
    if (queue.empty()) return std::nullopt;
    auto status = queue.front();
    queue.pop_front();
    return CloudResult{status, status == CloudStatus::Cancelled ? "cancelled" : "failed on purpose"};
}

}  // namespace platform
