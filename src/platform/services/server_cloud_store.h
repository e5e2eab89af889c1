#pragma once
// The cloud store over the network: a Parse Server spoken to through its REST API, one
// request at a time on the store's own worker thread. The session token travels in a
// header and is never logged; the client holds no master key, so what an account may
// read or change is decided by the server alone.
//
// A provider's log-in first asks the server's "/challenge" for a nonce and signs over it.
// An answer that says the session has expired logs the same account in again once and
// repeats the request once. A server that does not answer, an error status and a reply
// that is not the expected JSON all fail the request with the reason given.
#include "platform/services/cloud_store.h"
#include "platform/services/http.h"
#include "platform/services/worker.h"

#include <memory>
#include <mutex>

namespace platform {

struct ServerCloudOptions {
    std::string serverUrl;  // up to and without the trailing "/": "http://127.0.0.1:1337/parse"
    std::string appId;
    int timeoutMs = 10000;
};

class ServerCloudStore : public CloudStore {
public:
    ServerCloudStore(std::shared_ptr<Http> http, ServerCloudOptions options);
    ~ServerCloudStore() override;

    void find(const std::string& className, const std::string& field, const CloudValue& value, FindDone done) override;
    void save(const CloudRecord& record, SaveDone done) override;
    void signUp(const std::string& userName, const std::string& password, const std::string& email,
                UserDone done) override;
    void logIn(const std::string& userName, const std::string& password, UserDone done) override;
    void logInWith(const std::string& provider, const std::string& accountId, IdentityProof proof,
                   UserDone done) override;
    void logOut() override;
    std::optional<CloudUser> currentUser() const override;
    void callFunction(const std::string& name, const nlohmann::json& params, FunctionDone done) override;

    void waitIdle() { worker_->waitIdle(); }

private:
    struct Reply {
        CloudResult result;
        nlohmann::json body;  // an object when the result is ok
    };
    struct Login {
        std::string method, path;
        nlohmann::json body;
        // A provider's log-in: the body is made anew over a fresh nonce each time.
        std::string provider, accountId;
        IdentityProof proof;
    };

    // Worker thread: one REST exchange, with the expired-session retry.
    Reply call(const std::string& method, const std::string& path, const nlohmann::json& body);
    Reply exchange(const std::string& method, const std::string& path, const nlohmann::json& body);
    Reply logInNow(const Login& login);
    void startLogIn(Login login, UserDone done);
    void checkClassName(const std::string& className) const;

    std::shared_ptr<Http> http_;
    ServerCloudOptions options_;
    mutable std::mutex mutex_;
    std::optional<CloudUser> user_;
    std::string sessionToken_;
    std::optional<Login> lastLogin_;  // repeated when the session expires
    std::unique_ptr<Worker> worker_;  // last: goes first, finishing queued requests
};

}  // namespace platform
