#pragma once
// A cloud object store that lives on this machine: the desktop's default and, kept in
// memory, the base of the test fake. Records are kept one file per class under
// `folder` (each write atomic); users keep a salted password hash, never the password.
// Every request runs on the store's own worker thread, in the order made.
//
// Ownership: a record saved while a user is logged in belongs to that user, and no one
// else may change it. Records saved with nobody logged in belong to no one.
#include "platform/services/cloud_store.h"
#include "platform/services/worker.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

enum class CloudOp { Find, Save, SignUp, LogIn, RequestSms, VerifySms, LogInWith, Function };

struct LocalCloudOptions {
    std::filesystem::path folder;  // empty: memory only
    std::chrono::milliseconds delay{0};
    // Read on the requesting thread (the record times).
    std::function<std::chrono::system_clock::time_point()> now;
    // Hands an SMS code to the phone; runs on the worker thread.
    std::function<void(const std::string& phoneNumber, const std::string& code)> deliverSms;
    int passwordIterations = 100000;
    std::chrono::seconds smsResendWait{60};
    std::chrono::seconds smsCodeLife{600};
};

constexpr const char* kGamesProvider = "games";

class LocalCloudStore : public CloudStore {
public:
    explicit LocalCloudStore(LocalCloudOptions options);
    ~LocalCloudStore() override;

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
    int requestCount(CloudOp op) const { return counts_[static_cast<int>(op)].load(); }
    // What the store's own rules may do, on the worker thread, past every owner check:
    // the store's side of a game, as cloud code is a server's.
    class Admin {
    public:
        struct Found {
            CloudRecord record;
            std::string owner;  // the account it belongs to; empty for no one
        };
        // Oldest first. With `owner` set, only that account's records.
        std::vector<Found> find(const std::string& className, const std::string& field, const CloudValue& value);
        std::vector<Found> owned(const std::string& className, const std::string& owner);
        // Sets the fields and adds the increments to integer fields (missing ones count
        // as 0), in one write; false when the record is gone or cannot be written.
        bool update(const std::string& className, const std::string& objectId,
                    const std::map<std::string, CloudValue>& set, const std::map<std::string, long long>& add = {});
        // A record that belongs to no one, readable by all.
        bool insertPublic(const std::string& className, std::map<std::string, CloudValue> fields);

    private:
        friend class LocalCloudStore;
        Admin(LocalCloudStore& store, long long nowMs) : store_(store), nowMs_(nowMs) {}
        LocalCloudStore& store_;
        long long nowMs_;  // the request's time
    };
    // Functions a store of this kind runs besides the SMS ones; runs on the worker thread.
    // `caller` is the logged-in user's object id, empty for nobody.
    using Function = std::function<CloudResult(const nlohmann::json& params, const std::string& caller,
                                               nlohmann::json& result, Admin& admin)>;
    void defineFunction(const std::string& name, Function fn);
    // Checks a client's save of a record of the class before it is stored: `stored` is the
    // record as it is (none for a new one); an answer refuses the save with that reason.
    using SaveRule = std::function<std::optional<std::string>(const CloudRecord& incoming,
                                                              const std::optional<CloudRecord>& stored, Admin& admin)>;
    void defineSaveRule(const std::string& className, SaveRule rule);
    // Runs fn on the worker thread, after the requests made before it.
    void runAdmin(std::function<void(Admin&)> fn);
    void setDelay(std::chrono::milliseconds delay) { worker_->setDelay(delay); }

    static bool validClassName(std::string_view name);

protected:
    // Both run on the requesting thread, when a request is made. beforeStart may throw
    // CloudError to refuse the request; forcedOutcome may fail it instead of running it.
    virtual void beforeStart(CloudOp) {}
    virtual std::optional<CloudResult> forcedOutcome(CloudOp) { return std::nullopt; }

private:
    struct Record {
        std::string objectId, owner;
        long long createdMs = 0, updatedMs = 0;
        std::map<std::string, CloudValue> fields;
    };
    struct Table {
        bool loaded = false;
        bool unusable = false;  // its file could be neither read nor set aside
        std::vector<Record> records;
    };
    struct User {
        std::string objectId, userName, email, passwordHash;
        std::string providerLogin;  // "<provider>:<account id>", or empty
        std::string publicKey;      // the key the provider's account was first seen with
    };
    struct SmsCode {
        std::string code;
        long long sentMs = 0;
        int wrongTries = 0;
    };

    std::optional<CloudResult> start(CloudOp op);
    std::optional<std::string> refusedByRule(const CloudRecord& record, long long now);
    std::string requester() const;
    void setCurrent(const User& u);
    CloudResult sendSms(const std::string& phone, long long now);
    CloudResult checkSms(const std::string& phone, const std::string& code, long long now, bool& verified);
    long long nowMs() const;
    Table& table(const std::string& className);
    bool writeTable(const std::string& className, const std::vector<Record>& records);
    bool loadUsers();
    bool writeUsers(const std::vector<User>& users);
    std::string newObjectId();
    CloudRecord toRecord(const std::string& className, const Record& r) const;
    std::filesystem::path tableFile(const std::string& className) const;
    std::filesystem::path usersFile() const;
    // Moves an unreadable file out of the way so the data in it is kept; false if stuck.
    bool setAside(const std::filesystem::path& file, const std::string& why) const;

    LocalCloudOptions options_;
    std::map<std::string, Table> tables_;  // worker thread only
    std::vector<User> users_;              // worker thread only
    bool usersLoaded_ = false, usersUnusable_ = false;
    std::map<std::string, SmsCode> smsCodes_;  // worker thread only
    mutable std::mutex userMutex_;
    std::optional<CloudUser> current_;
    std::atomic<int> counts_[8] = {};
    std::map<std::string, Function> functions_;  // defined before any request
    std::map<std::string, SaveRule> saveRules_;  // likewise
    std::unique_ptr<Worker> worker_;  // last: goes first, finishing queued requests
};

}  // namespace platform
