#pragma once
// The cloud object store: records of a named class with typed fields, found by the
// value of one field; users; SMS codes.
//
// Every request either starts, and then runs its completion exactly once on a worker
// thread of the store, or throws CloudError at once without calling it. Completions
// must not touch game state: hand what they carry to the main thread (Engine::inbox(),
// with the owner's life token, since a completion may outlive whoever asked).
#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using CloudValue = std::variant<long long, double, bool, std::string>;

struct CloudError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class CloudStatus { Ok, Failed, Cancelled };

struct CloudResult {
    CloudStatus status = CloudStatus::Ok;
    std::string error;  // why it failed; never holds a password or a code
    bool ok() const { return status == CloudStatus::Ok; }
};

class CloudRecord {
public:
    CloudRecord() = default;
    explicit CloudRecord(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    const std::string& objectId() const { return objectId_; }  // empty until first saved
    bool isNew() const { return objectId_.empty(); }
    std::optional<std::chrono::system_clock::time_point> createdAt() const { return createdAt_; }
    std::optional<std::chrono::system_clock::time_point> updatedAt() const { return updatedAt_; }

    bool has(const std::string& field) const { return fields_.count(field) > 0; }
    // A missing field reads as 0 or the empty text; a number reads as an integer
    // (fraction cut off), a text holding an integer as that integer, anything else 0.
    long long getInt(const std::string& field) const;
    std::string getString(const std::string& field) const;  // empty unless a text
    std::string getText(const std::string& field) const;    // any value shown as text
    std::optional<CloudValue> get(const std::string& field) const;

    void set(const std::string& field, CloudValue value);
    void set(const std::string& field, int value) { set(field, CloudValue(static_cast<long long>(value))); }
    void set(const std::string& field, const char* value) { set(field, CloudValue(std::string(value))); }

    const std::map<std::string, CloudValue>& fields() const { return fields_; }
    // Fields set since the record was made or found; a save writes only these.
    const std::set<std::string>& changedFields() const { return changed_; }

    // Filled in by the stores.
    void setStored(std::string objectId, std::chrono::system_clock::time_point createdAt,
                   std::chrono::system_clock::time_point updatedAt);
    void clearChanges() { changed_.clear(); }
    void replaceFields(std::map<std::string, CloudValue> fields) { fields_ = std::move(fields); }

private:
    std::string className_;
    std::string objectId_;
    std::optional<std::chrono::system_clock::time_point> createdAt_, updatedAt_;
    std::map<std::string, CloudValue> fields_;
    std::set<std::string> changed_;
};

struct CloudUser {
    std::string objectId;
    std::string userName;
    std::string email;
};

class CloudStore {
public:
    using FindDone = std::function<void(const CloudResult&, std::vector<CloudRecord>)>;
    using SaveDone = std::function<void(const CloudResult&, CloudRecord saved)>;
    using UserDone = std::function<void(const CloudResult&, CloudUser)>;
    using Done = std::function<void(const CloudResult&)>;
    using VerifyDone = std::function<void(const CloudResult&, bool verified)>;
    using FunctionDone = std::function<void(const CloudResult&, nlohmann::json result)>;
    // Makes a sign-in provider's token over the nonce the store hands out for one log-in
    // (GamesService::identityToken); runs on the store's worker thread, again for each
    // log-in the store repeats after its session expired. Empty: no token.
    using IdentityProof = std::function<std::string(const std::string& nonce)>;

    virtual ~CloudStore() = default;

    // The records of the class whose field equals the value and that the caller may
    // read, oldest first.
    virtual void find(const std::string& className, const std::string& field, const CloudValue& value,
                      FindDone done) = 0;
    // A new record is inserted; a found one is updated in its changed fields only. The
    // completion gets the record as stored (object id, times, all fields).
    virtual void save(const CloudRecord& record, SaveDone done) = 0;

    // Sign-up logs the new user in. Records saved while a user is logged in belong to
    // that user: no other user may read or change them.
    virtual void signUp(const std::string& userName, const std::string& password, const std::string& email,
                        UserDone done) = 0;
    virtual void logIn(const std::string& userName, const std::string& password, UserDone done) = 0;
    // Logs in the account that a sign-in provider vouches for with a token over a fresh
    // nonce of the store; the account's user is made on its first log-in and bound to the
    // key that log-in was signed with.
    virtual void logInWith(const std::string& provider, const std::string& accountId, IdentityProof proof,
                           UserDone done) = 0;
    virtual void logOut() = 0;
    virtual std::optional<CloudUser> currentUser() const = 0;

    // An operation the store runs itself, with named parameters; its completion gets the
    // function's result.
    virtual void callFunction(const std::string& name, const nlohmann::json& params, FunctionDone done) = 0;

    // The SMS functions: "requestSmsCode" {phone}, "verifySmsCode" {phone, code} -> bool.
    void requestSmsCode(const std::string& phoneNumber, Done done);
    void verifySmsCode(const std::string& phoneNumber, const std::string& code, VerifyDone done);
};

}  // namespace platform
