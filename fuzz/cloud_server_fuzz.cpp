// The cloud server's replies, as the network store reads them: each request of a game's
// use (log-in by a provider, a record query, a save, a function call) answered with an
// input-chosen status and body, an expired session among them. Every request must end,
// once, with a result; none may crash, and what it hands back must hold what it says.
#include "platform/engine/log.h"
#include "platform/services/server_cloud_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "cloud_server_fuzz: %s\n", what);
    std::abort();
}

// Answers each request with the next status and body the input holds; the input's end
// answers as a server that is gone.
class Replies final : public platform::Http {
public:
    void use(FuzzedDataProvider* in) {
        std::lock_guard lock(mutex_);
        in_ = in;
    }

protected:
    platform::HttpResponse exchange(const platform::HttpRequest&) override {
        std::lock_guard lock(mutex_);
        platform::HttpResponse res;
        if (!in_ || in_->remaining_bytes() == 0) {
            res.error = platform::HttpError::Connect;
            res.errorText = "gone";
            return res;
        }
        static const int kStatuses[] = {200, 201, 400, 401, 404, 500, 302};
        res.status = in_->ConsumeBool() ? in_->PickValueInArray(kStatuses) : in_->ConsumeIntegralInRange(0, 999);
        res.body = in_->ConsumeRandomLengthString(4096);
        return res;
    }

private:
    FuzzedDataProvider* in_ = nullptr;
    std::mutex mutex_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::setLogQuiet(true), true);
    (void)quiet;
    // One store for the run (its worker thread costs more than an input); logging out
    // forgets the session and the log-in to repeat, so each input starts afresh.
    static auto http = std::make_shared<Replies>();
    static platform::ServerCloudStore cloud(http, {"http://cloud.test/parse", "vantorels", 1000});
    FuzzedDataProvider in(data, size);
    http->use(&in);
    cloud.logOut();
    int answers = 0, asked = 0;

    ++asked;
    cloud.logInWith("games", "player-1", [](const std::string& nonce) { return "token-over-" + nonce; },
                    [&](const platform::CloudResult& r, platform::CloudUser user) {
                        ++answers;
                        if (r.ok()) require(!user.objectId.empty(), "a logged-in user has an id");
                    });
    ++asked;
    cloud.find("gameData", "userName", platform::CloudValue(std::string("player-1")),
               [&](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
                   ++answers;
                   if (!r.ok()) require(records.empty(), "a failed query hands back no records");
                   for (const auto& rec : records)
                       require(!rec.objectId().empty() && rec.createdAt() && rec.updatedAt(),
                               "a record found has its id and times");
               });
    platform::CloudRecord record("gameData");
    record.set("userName", std::string("player-1"));
    record.set("GDEData", std::string("0A-1B"));
    ++asked;
    cloud.save(record, [&](const platform::CloudResult& r, platform::CloudRecord saved) {
        ++answers;
        if (r.ok()) require(!saved.objectId().empty() && saved.createdAt(), "a new record saved has its id and time");
        if (r.ok()) require(saved.getString("GDEData") == "0A-1B", "the fields saved are ours");
    });
    ++asked;
    cloud.callFunction("inviteData", {{"code", "ABCDE"}}, [&](const platform::CloudResult&, const nlohmann::json&) {
        ++answers;
    });
    cloud.waitIdle();
    http->use(nullptr);
    require(answers == asked, "every request is answered once");
    return 0;
}
