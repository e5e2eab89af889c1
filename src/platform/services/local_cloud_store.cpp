/*
 * Answers cloud store calls from tables, users and SMS codes kept by this process. An asynchronous
 * call checks its arguments on the caller's thread, throwing CloudError on misuse, then notes the
 * time, the requester or the forced outcome it needs and posts a job; the job does the work and
 * calls done. Changes to tables and users are made on a copy, written out, and moved into place
 * only after the write succeeds, so a failed write leaves memory as it was. The jobs work on
 * tables, users and codes without a lock because they run on the worker; the signed-in user is
 * shared with callers and sits behind userMutex_.
 */
#include "platform/services/local_cloud_store.h"

#include "platform/engine/log.h"
#include "platform/services/identity_token.h"
#include "platform/services/json.h"
#include "platform/services/password_hash.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace platform {
namespace {

using Clock = std::chrono::system_clock;
constexpr size_t kMaxFieldName = 128;
constexpr int kSmsWrongTries = 5;

CloudResult failed(std::string why) { return {CloudStatus::Failed, std::move(why)}; }

// Numbers are compared as doubles, so a stored 3 matches a query for 3.0. Anything else must hold
// the same variant type and an equal value.
bool sameValue(const CloudValue& a, const CloudValue& b) {
    auto num = [](const CloudValue& v, double& out) {
        if (auto* i = std::get_if<long long>(&v)) return out = static_cast<double>(*i), true;
        if (auto* d = std::get_if<double>(&v)) return out = *d, true;
        return false;
    };
    double x, y;
    if (num(a, x) && num(b, y)) return x == y;
    return a == b;
}

bool sameUserName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, and a plain char may be negative,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool validFieldName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxFieldName &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20; });
}

// Phone numbers are personal: logs show only the last digits.
std::string masked(const std::string& phone) {
    // "5551234" is logged as "***1234"; a number of four characters or fewer is hidden whole,
    // since its last four would be all of it.
    return phone.size() <= 4 ? std::string("***") : "***" + phone.substr(phone.size() - 4);
}

// Allows one leading plus, then 5 to 20 digits: "+12345" passes, while "+", "" and "12 345" do
// not.
bool plausiblePhone(const std::string& phone) {
    size_t start = !phone.empty() && phone[0] == '+' ? 1 : 0;
    size_t digits = phone.size() - start;
    return digits >= 5 && digits <= 20 &&
           std::all_of(phone.begin() + static_cast<long>(start), phone.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool LocalCloudStore::validClassName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && name[0] != '_' &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

LocalCloudStore::LocalCloudStore(LocalCloudOptions options)
    : options_(std::move(options)), worker_(std::make_unique<Worker>("cloud store", options_.delay)) {
    // No job has been posted yet, so the clock can still be filled in after the worker is made.
    if (!options_.now) options_.now = [] { return Clock::now(); };
}

// Jobs reach tables, users and codes through this, so the worker goes while those members still
// exist.
LocalCloudStore::~LocalCloudStore() { worker_.reset(); }

long long LocalCloudStore::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(options_.now().time_since_epoch()).count();
}

// Runs on the caller's thread after the argument checks, so a call that throws is not counted and
// one with a forced outcome is. The outcome is fixed here; changing it later does not touch jobs
// already queued.
std::optional<CloudResult> LocalCloudStore::start(CloudOp op) {
    beforeStart(op);
    counts_[static_cast<int>(op)]++;
    return forcedOutcome(op);
}

std::string LocalCloudStore::newObjectId() {
    static const char* alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    thread_local std::mt19937_64 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 61);
    for (;;) {
        std::string id;
        for (int i = 0; i < 10; ++i) id += alphabet[pick(gen)];
        // The id is compared with the records of every table in tables_, not just the one it is
        // meant for, and drawn again on a clash.
        bool taken = std::any_of(tables_.begin(), tables_.end(), [&](const auto& t) {
            return std::any_of(t.second.records.begin(), t.second.records.end(), [&](const Record& r) { return r.objectId == id; });
        });
        if (!taken) return id;
    }
}

// The owner does not go into the CloudRecord; Admin::Found carries it beside the record for code
// that needs it.
CloudRecord LocalCloudStore::toRecord(const std::string& className, const Record& r) const {
    CloudRecord out(className);
    out.replaceFields(r.fields);
    out.setStored(r.objectId, Clock::time_point(std::chrono::milliseconds(r.createdMs)),
                  Clock::time_point(std::chrono::milliseconds(r.updatedMs)));
    return out;
}

void LocalCloudStore::find(const std::string& className, const std::string& field, const CloudValue& value, FindDone done) {
    if (!validClassName(className)) throw CloudError("cloud store: not a class name: '" + className + "'");
    if (!validFieldName(field)) throw CloudError("cloud store: not a field name");
    auto forced = start(CloudOp::Find);
    // Taken at the call, not in the job: a log-out or a change of user while the job waits does
    // not alter whose records it may see.
    std::string caller = requester();
    worker_->post([this, className, field, value, caller, forced, done = std::move(done)] {
        if (forced) return done(*forced, {});
        Table& t = table(className);
        if (t.unusable) return done(failed("the records of " + className + " cannot be read"), {});
        std::vector<CloudRecord> out;
        for (const auto& r : t.records) {
            // An empty owner marks a public record. A signed-out caller has an empty id and so
            // sees public records alone.
            if (!r.owner.empty() && r.owner != caller) continue;  // another account's
            auto it = r.fields.find(field);
            if (it != r.fields.end() && sameValue(it->second, value)) out.push_back(toRecord(className, r));
        }
        // Finding nothing is a success with an empty list; a failure means the table could not be
        // read or an outcome was forced.
        done({}, std::move(out));
    });
}

void LocalCloudStore::save(const CloudRecord& record, SaveDone done) {
    if (!validClassName(record.className())) throw CloudError("cloud store: not a class name: '" + record.className() + "'");
    for (const auto& [name, v] : record.fields())
        if (!validFieldName(name)) throw CloudError("cloud store: not a field name");
    auto forced = start(CloudOp::Save);
    std::string requester = this->requester();
    long long now = nowMs();
    worker_->post([this, record, requester, now, forced, done = std::move(done)] {
        if (forced) return done(*forced, record);
        const std::string& cls = record.className();
        Table& t = table(cls);
        if (t.unusable) return done(failed("the records of " + cls + " cannot be read"), record);
        // Edits go to this copy, so the early returns below can leave without undoing anything.
        std::vector<Record> next = t.records;
        Record* target = nullptr;
        if (auto why = refusedByRule(record, now)) {
            logWarning("cloud store: refused a ", cls, " save: ", *why);
            return done(failed(*why), record);
        }
        if (record.isNew()) {
            next.push_back({newObjectId(), requester, now, now, record.fields()});
            // Taken after push_back, which may move the elements; next does not grow again while
            // target is in use.
            target = &next.back();
        } else {
            auto it = std::find_if(next.begin(), next.end(), [&](const Record& r) { return r.objectId == record.objectId(); });
            if (it == next.end()) return done(failed("no such record"), record);
            // Records with an owner change only for that owner, so a signed-out caller, whose id
            // is empty, is refused. A public record passes this test for anyone.
            if (!it->owner.empty() && it->owner != requester) {
                logWarning("cloud store: refused a change to a ", cls, " record that belongs to another account");
                return done(failed("the record belongs to another account"), record);
            }
            // Merges just the fields this caller changed. If the caller's copy is old and only
            // "score" was changed, a "name" stored by someone else in the meantime is kept.
            for (const auto& name : record.changedFields()) {
                auto v = record.get(name);
                if (v) it->fields[name] = *v;
            }
            // Keeps updated from falling before created when the clock has gone back: created at
            // 5000 and saved at 4000 gives 5000.
            it->updatedMs = std::max(now, it->createdMs);
            target = &*it;
        }
        // target points into next, so the answer is built before next is moved into the table.
        CloudRecord stored = toRecord(cls, *target);
        if (!writeTable(cls, next)) return done(failed("the records could not be written"), record);
        t.records = std::move(next);
        done({}, std::move(stored));
    });
}

void LocalCloudStore::signUp(const std::string& userName, const std::string& password, const std::string& email,
                             UserDone done) {
    if (userName.empty() || password.empty()) throw CloudError("cloud store: sign-up needs a user name and a password");
    auto forced = start(CloudOp::SignUp);
    worker_->post([this, userName, password, email, forced, done = std::move(done)] {
        if (forced) return done(*forced, {});
        // Has to come before the search for a taken name, which looks only at users_.
        if (!loadUsers()) return done(failed("the users cannot be read"), {});
        for (const auto& u : users_)
            if (sameUserName(u.userName, userName)) return done(failed("that user name is taken"), {});
        std::string id;
        do id = randomHex(5);
        while (std::any_of(users_.begin(), users_.end(), [&](const User& u) { return u.objectId == id; }));
        auto next = users_;
        // The password is hashed here, in the job, so the caller's thread does not wait for it.
        // The two empty texts are the provider login and the public key, which a password account
        // starts without.
        next.push_back({id, userName, email, hashPassword(password, options_.passwordIterations), "", ""});
        if (!writeUsers(next)) return done(failed("the users could not be written"), {});
        users_ = std::move(next);
        CloudUser user{id, userName, email};
        {
            // The lock ends with this block because done may call currentUser, which takes the
            // same mutex.
            std::lock_guard lock(userMutex_);
            current_ = user;
        }
        done({}, user);
    });
}

void LocalCloudStore::logIn(const std::string& userName, const std::string& password, UserDone done) {
    if (userName.empty()) throw CloudError("cloud store: log-in needs a user name");
    auto forced = start(CloudOp::LogIn);
    worker_->post([this, userName, password, forced, done = std::move(done)] {
        if (forced) return done(*forced, {});
        if (!loadUsers()) return done(failed("the users cannot be read"), {});
        for (const auto& u : users_) {
            if (!sameUserName(u.userName, userName) || !checkPassword(password, u.passwordHash)) continue;
            CloudUser user{u.objectId, u.userName, u.email};
            {
                std::lock_guard lock(userMutex_);
                current_ = user;
            }
            return done({}, user);
        }
        // An unknown name and a wrong password end in the same answer, so the caller cannot tell
        // which of the two was wrong.
        done(failed("wrong user name or password"), {});
    });
}

// Takes effect at once instead of queueing. Finds, saves and function calls already posted keep
// the requester they were given.
void LocalCloudStore::logOut() {
    std::lock_guard lock(userMutex_);
    current_.reset();
}

std::optional<CloudUser> LocalCloudStore::currentUser() const {
    std::lock_guard lock(userMutex_);
    return current_;
}

std::string LocalCloudStore::requester() const {
    std::lock_guard lock(userMutex_);
    return current_ ? current_->objectId : std::string();
}

void LocalCloudStore::setCurrent(const User& u) {
    std::lock_guard lock(userMutex_);
    current_ = CloudUser{u.objectId, u.userName, u.email};
}

// Proves the account by challenge: the job makes a nonce, has proof turn it into a token, and
// checks that token against accountId. A known login must show the key bound to it; an unknown one
// gets a new account bound to the key it showed. Note that proof is called on the worker, not on
// the caller's thread.
void LocalCloudStore::logInWith(const std::string& provider, const std::string& accountId, IdentityProof proof,
                                UserDone done) {
    if (provider.empty() || accountId.empty()) throw CloudError("cloud store: log-in needs a provider and an account");
    auto forced = start(CloudOp::LogInWith);
    // Token expiries are in seconds, so 1700000000123 ms becomes 1700000000.
    long long now = nowMs() / 1000;
    worker_->post([this, provider, accountId, proof = std::move(proof), now, forced, done = std::move(done)] {
        if (forced) return done(*forced, {});
        auto refused = [&] { done(failed("the sign-in could not be confirmed"), {}); };
        if (provider != kGamesProvider || !proof) return refused();
        // The nonce lives only for this one request: a token made over another is refused.
        std::string nonce = randomHex(16);
        auto claim = parseIdentityToken(proof(nonce));
        // The nonce is compared here because checkIdentityClaim verifies the signature over
        // whatever nonce the claim itself carries. The tests run left to right, so claim is not
        // read when parsing gave none.
        if (!claim || claim->nonce != nonce || !checkIdentityClaim(*claim, accountId, now)) return refused();
        if (!loadUsers()) return done(failed("the users cannot be read"), {});
        std::string login = provider + ":" + accountId;
        for (std::size_t i = 0; i < users_.size(); ++i) {
            const User& u = users_[i];
            if (u.providerLogin != login) continue;
            // Once a key is bound, a valid signature by another key is not enough to enter the
            // account.
            if (!u.publicKey.empty() && u.publicKey != claim->publicKeyHex) return refused();
            if (u.publicKey.empty()) {
                // An account of before the keys: the first key it shows becomes its own.
                auto next = users_;
                next[i].publicKey = claim->publicKeyHex;
                if (!writeUsers(next)) return done(failed("the users could not be written"), {});
                users_ = std::move(next);
            }
            // Reads through the index, not u: moving next into users_ above destroys the element
            // that u referred to.
            setCurrent(users_[i]);
            return done({}, CloudUser{users_[i].objectId, users_[i].userName, users_[i].email});
        }
        std::string id;
        do id = randomHex(5);
        while (std::any_of(users_.begin(), users_.end(), [&](const User& u) { return u.objectId == id; }));
        auto next = users_;
        // The account gets a random user name, no email and no password hash; its login text and
        // key are stored in the same write.
        next.push_back({id, randomHex(8), "", "", login, claim->publicKeyHex});
        if (!writeUsers(next)) return done(failed("the users could not be written"), {});
        users_ = std::move(next);
        setCurrent(users_.back());
        done({}, CloudUser{users_.back().objectId, users_.back().userName, ""});
    });
}

// Stored without a lock while callers and jobs read the map, so define functions before calls are
// under way. A second definition under the same name replaces the first.
void LocalCloudStore::defineFunction(const std::string& name, Function fn) { functions_[name] = std::move(fn); }

void LocalCloudStore::defineSaveRule(const std::string& className, SaveRule rule) {
    saveRules_[className] = std::move(rule);
}

// Gives the reason for a refusal, or none when the save may go on; a class without a rule is not
// restricted here. The rule gets the stored record beside the incoming one so it can compare them.
// stored is empty for a new record and also for an id that is not in the table, so a rule must
// test it before use.
std::optional<std::string> LocalCloudStore::refusedByRule(const CloudRecord& record, long long now) {
    auto rule = saveRules_.find(record.className());
    if (rule == saveRules_.end()) return std::nullopt;
    std::optional<CloudRecord> stored;
    if (!record.isNew()) {
        const Table& t = table(record.className());
        auto it = std::find_if(t.records.begin(), t.records.end(),
                               [&](const Record& r) { return r.objectId == record.objectId(); });
        if (it != t.records.end()) stored = toRecord(record.className(), *it);
    }
    Admin admin(*this, now);
    return rule->second(record, stored, admin);
}

void LocalCloudStore::runAdmin(std::function<void(Admin&)> fn) {
    // The time is read when the job is posted, not when it runs, as it is for saves and function
    // calls.
    worker_->post([this, now = nowMs(), fn = std::move(fn)] {
        Admin admin(*this, now);
        fn(admin);
    });
}

// Unlike the store's own find, this passes over no owner: it returns matching records of all
// accounts, each with its owner.
std::vector<LocalCloudStore::Admin::Found> LocalCloudStore::Admin::find(const std::string& className,
                                                                        const std::string& field,
                                                                        const CloudValue& value) {
    std::vector<Found> out;
    for (const auto& r : store_.table(className).records) {
        auto it = r.fields.find(field);
        if (it != r.fields.end() && sameValue(it->second, value)) out.push_back({store_.toRecord(className, r), r.owner});
    }
    return out;
}

std::vector<LocalCloudStore::Admin::Found> LocalCloudStore::Admin::owned(const std::string& className,
                                                                         const std::string& owner) {
    std::vector<Found> out;
    // An empty owner stands for public records, so without this line a signed-out caller's empty
    // id would match all of them.
    if (owner.empty()) return out;
    for (const auto& r : store_.table(className).records)
        if (r.owner == owner) out.push_back({store_.toRecord(className, r), r.owner});
    return out;
}

bool LocalCloudStore::Admin::update(const std::string& className, const std::string& objectId,
                                    const std::map<std::string, CloudValue>& set,
                                    const std::map<std::string, long long>& add) {
    Table& t = store_.table(className);
    if (t.unusable) return false;
    std::vector<Record> next = t.records;
    auto it = std::find_if(next.begin(), next.end(), [&](const Record& r) { return r.objectId == objectId; });
    if (it == next.end()) return false;
    // Sets come before adds, so a field in both gets their sum: set 10 and add 5 stores 15.
    for (const auto& [name, v] : set) it->fields[name] = v;
    for (const auto& [name, n] : add) {
        auto f = it->fields.find(name);
        // A missing field, or one that holds no number, counts as 0. A double loses its fraction:
        // 2.9 plus 1 is stored as the integer 3.
        long long was = 0;
        if (f != it->fields.end()) {
            if (auto* i = std::get_if<long long>(&f->second)) was = *i;
            else if (auto* d = std::get_if<double>(&f->second)) was = static_cast<long long>(*d);
        }
        it->fields[name] = was + n;
    }
    it->updatedMs = std::max(nowMs_, it->createdMs);
    // Sets and adds share one write, so the caller gets the whole change or, on false, none of it.
    if (!store_.writeTable(className, next)) return false;
    t.records = std::move(next);
    return true;
}

bool LocalCloudStore::Admin::insertPublic(const std::string& className, std::map<std::string, CloudValue> fields) {
    Table& t = store_.table(className);
    if (t.unusable) return false;
    std::vector<Record> next = t.records;
    // The empty owner makes the record public, so find shows it to every caller.
    next.push_back({store_.newObjectId(), "", nowMs_, nowMs_, std::move(fields)});
    if (!store_.writeTable(className, next)) return false;
    t.records = std::move(next);
    return true;
}

void LocalCloudStore::callFunction(const std::string& name, const nlohmann::json& params, FunctionDone done) {
    // The two SMS names are settled first, so a function defined under either of them is not
    // reached from here.
    CloudOp op = name == "requestSmsCode" ? CloudOp::RequestSms
                 : name == "verifySmsCode" ? CloudOp::VerifySms
                                           : CloudOp::Function;
    if (op == CloudOp::Function && !functions_.count(name)) throw CloudError("cloud store: no function '" + name + "'");
    if (!params.is_object()) throw CloudError("cloud store: function parameters must be an object");
    auto forced = start(op);
    long long now = nowMs();
    std::string caller = requester();
    worker_->post([this, name, op, params, now, caller, forced, done = std::move(done)] {
        if (forced) return done(*forced, nullptr);
        std::string phone = jsonText(params, "phone");
        if (op == CloudOp::RequestSms) {
            auto r = sendSms(phone, now);
            return done(r, r.ok() ? nlohmann::json(true) : nlohmann::json());
        }
        if (op == CloudOp::VerifySms) {
            bool verified = false;
            auto r = checkSms(phone, jsonText(params, "code"), now, verified);
            // A wrong or expired code is not a failed call: the result is ok and the value is
            // false. Callers must look at both.
            return done(r, verified);
        }
        nlohmann::json result;
        Admin admin(*this, now);
        // The name was looked up before posting, so at() finds it. The caller's id comes from the
        // session, apart from params, which the client fills in as it likes.
        auto r = functions_.at(name)(params, caller, result, admin);
        done(r, std::move(result));
    });
}

CloudResult LocalCloudStore::sendSms(const std::string& phone, long long now) {
    if (!plausiblePhone(phone)) return failed("not a phone number");
    auto it = smsCodes_.find(phone);
    long long wait = std::chrono::duration_cast<std::chrono::milliseconds>(options_.smsResendWait).count();
    // A request that comes too soon is refused but leaves the earlier code valid.
    if (it != smsCodes_.end() && now - it->second.sentMs < wait) return failed("asked again too soon");
    thread_local std::mt19937 gen{std::random_device{}()};
    char code[8];
    // Padded to six digits, 42 becomes "000042"; codes are compared as text, so the leading zeros
    // count.
    std::snprintf(code, sizeof code, "%06d", std::uniform_int_distribution<int>(0, 999999)(gen));
    // Replaces an earlier code and resets its count of wrong tries. It is stored before delivery,
    // so the code already works when the receiver gets it.
    smsCodes_[phone] = {code, now, 0};
    if (options_.deliverSms) options_.deliverSms(phone, code);
    logInfo("cloud store: SMS code sent to ", masked(phone));
    return {};
}

CloudResult LocalCloudStore::checkSms(const std::string& phone, const std::string& code, long long now, bool& verified) {
    verified = false;
    if (phone.empty()) return failed("verifying needs a phone number");
    auto it = smsCodes_.find(phone);
    long long life = std::chrono::duration_cast<std::chrono::milliseconds>(options_.smsCodeLife).count();
    // No code and an expired code give the same quiet false. A code whose age is exactly
    // smsCodeLife still counts.
    if (it == smsCodes_.end() || now - it->second.sentMs > life) return {};
    // The fifth wrong try erases the entry; after that even the right code gives false until a new
    // one is sent.
    if (it->second.code != code) {
        // A code can be guessed at only a few times before it is spent.
        if (++it->second.wrongTries >= kSmsWrongTries) smsCodes_.erase(it);
        return {};
    }
    // A code works once: checking the same one again finds no entry and gives false.
    smsCodes_.erase(it);
    verified = true;
    return {};
}

}  // namespace platform
