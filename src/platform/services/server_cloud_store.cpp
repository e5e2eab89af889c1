/*
 * Turns cloud store operations into REST requests and the replies into records, users or errors.
 * Methods that need the server check their arguments and throw on the caller's thread, then queue
 * a task that reports through its done callback on the worker thread. Data requests go through
 * call(), which can renew an expired session, log-ins go through logInNow(), and both use
 * exchange() for the HTTP itself. mutex_ guards the token, the user and the remembered log-in,
 * which callers and the worker share; it is not held during a request.
 */
#include "platform/services/server_cloud_store.h"

#include "platform/engine/log.h"
#include "platform/services/json.h"

#include <cstdio>
#include <ctime>

namespace platform {
namespace {

using nlohmann::json;
using Clock = std::chrono::system_clock;

constexpr int kInvalidSession = 209;  // the server's code for an expired or unknown session

CloudResult serverCloudStoreFailed(std::string why) { return {CloudStatus::Failed, std::move(why)}; }

// Works on bytes, not characters: "é" in UTF-8 is C3 A9 and becomes "%C3%A9". The loop variable is
// unsigned so that bytes from 0x80 up are valid for isalnum and give digit indexes from 0 to 15.
std::string percentEncoded(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// The JSON kind follows the alternative the variant holds, so a bool is sent as true or false and
// a string is quoted.
json serverCloudStoreToJson(const CloudValue& v) {
    return std::visit([](const auto& x) { return json(x); }, v);
}

// "2026-12-27T22:33:44.123Z"; none for anything else.
std::optional<Clock::time_point> parseTime(const json& value) {
    if (!value.is_string()) return std::nullopt;
    std::tm tm{};
    int ms = 0;
    const std::string& s = value.get_ref<const std::string&>();
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3dZ", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &ms) != 7)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. timegm reads the
    // result as UTC; mktime would shift it by the machine's time zone.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return Clock::from_time_t(timegm(&tm)) + std::chrono::milliseconds(ms);
}

// Names that toRecord() keeps out of the game's fields. The id and the two times reach the record
// through setStored() instead.
const std::set<std::string> kServerFields = {"objectId", "createdAt", "updatedAt", "ACL", "owner"};

// A record of the class from the server's JSON object; fields of kinds the game does not
// keep (pointers, dates) are left out. One without an id is none: saved again, it would
// become a second record of the account instead of this one.
std::optional<CloudRecord> toRecord(const std::string& className, const json& o) {
    if (!o.is_object() || !o.contains("objectId") || !o["objectId"].is_string() ||
        o["objectId"].get_ref<const std::string&>().empty())
        return std::nullopt;
    auto created = parseTime(o.contains("createdAt") ? o["createdAt"] : json());
    // A missing updatedAt falls back to the creation time, but one that is present and unreadable
    // rejects the record, as does a missing createdAt.
    auto updated = o.contains("updatedAt") ? parseTime(o["updatedAt"]) : created;
    if (!created || !updated) return std::nullopt;
    CloudRecord r(className);
    std::map<std::string, CloudValue> fields;
    for (const auto& [name, v] : o.items()) {
        if (kServerFields.count(name)) continue;
        // The number's written form picks the type: 3 is kept as long long and 3.0 as double.
        // Null, arrays and objects match no branch and are skipped.
        if (v.is_boolean()) fields[name] = v.get<bool>();
        else if (v.is_number_integer()) fields[name] = v.get<long long>();
        else if (v.is_number_float()) fields[name] = v.get<double>();
        else if (v.is_string()) fields[name] = v.get<std::string>();
    }
    r.replaceFields(std::move(fields));
    r.setStored(o["objectId"], *created, *updated);
    return r;
}

}  // namespace

ServerCloudStore::ServerCloudStore(std::shared_ptr<Http> http, ServerCloudOptions options)
    : http_(std::move(http)), options_(std::move(options)), worker_(std::make_unique<Worker>("cloud server")) {
    while (!options_.serverUrl.empty() && options_.serverUrl.back() == '/') options_.serverUrl.pop_back();
}

// Queued tasks hold a bare `this`, so the worker has to end while the other members still exist.
ServerCloudStore::~ServerCloudStore() { worker_.reset(); }

// The name goes into the URL path unescaped, so only letters, digits and underscores pass. A
// leading underscore is refused because Parse keeps such names for its own classes, such as _User.
void ServerCloudStore::checkClassName(const std::string& className) const {
    bool ok = !className.empty() && className.size() <= 64 && className[0] != '_';
    for (unsigned char c : className) ok = ok && (std::isalnum(c) || c == '_');
    if (!ok) throw CloudError("cloud store: not a class name: '" + className + "'");
    if (options_.serverUrl.empty()) throw CloudError("cloud store: no server address is set");
}

// Makes one HTTP request without retrying. Success gives an object body, an error status gives a
// body with just "code", and no answer gives a null body; call() relies on that difference.
ServerCloudStore::Reply ServerCloudStore::exchange(const std::string& method, const std::string& path,
                                                   const json& body) {
    HttpRequest req;
    req.method = method;
    req.url = options_.serverUrl + path;
    req.timeoutMs = options_.timeoutMs;
    // The REST API never redirects: a 3xx answer fails the request, so the session token
    // is never sent on to wherever the answer points.
    req.followRedirects = false;
    req.headers = {{"X-Parse-Application-Id", options_.appId}, {"Content-Type", "application/json"}};
    {
        // The lock covers only the copying of the token, so currentUser() and logOut() do not wait
        // for the network.
        std::lock_guard lock(mutex_);
        if (!sessionToken_.empty()) req.headers.emplace_back("X-Parse-Session-Token", sessionToken_);
    }
    if (method != "GET") req.body = body.dump();
    HttpResponse res = http_->request(req);
    if (!res.answered()) {
        // The query is cut from the logged path because it holds the searched values:
        // "/classes/Save?where=..." is logged as "/classes/Save".
        logWarning("cloud server: ", method, " ", path.substr(0, path.find('?')), " got no answer: ", res.errorText);
        return {serverCloudStoreFailed("the cloud server did not answer: " + res.errorText), {}};
    }
    // With exceptions off, bad JSON gives a discarded value that is not an object. An HTML error
    // page with status 502 therefore ends as "HTTP 502" below.
    json doc = json::parse(res.body, nullptr, false);
    if (res.status < 200 || res.status >= 300) {
        std::string why = doc.is_object() && doc.contains("error") && doc["error"].is_string()
                              ? doc["error"].get<std::string>()
                              : "HTTP " + std::to_string(res.status);
        int code = doc.is_object() && doc.contains("code") && doc["code"].is_number_integer() ? doc["code"].get<int>() : 0;
        Reply r{serverCloudStoreFailed(why), json::object()};
        // Passes the server's error code on to call(), which looks for the expired session there;
        // 0 means that none was given.
        r.body["code"] = code;
        return r;
    }
    if (!doc.is_object()) return {serverCloudStoreFailed("the cloud server's reply is not a JSON object"), {}};
    return {{}, std::move(doc)};
}

ServerCloudStore::Reply ServerCloudStore::call(const std::string& method, const std::string& path, const json& body) {
    Reply r = exchange(method, path, body);
    // Success, silence and any other error code go straight back; only an expired session goes on
    // to the new log-in.
    if (r.result.ok() || !r.body.is_object() || jsonInt(r.body, "code") != kInvalidSession) return r;
    std::optional<Login> login;
    {
        std::lock_guard lock(mutex_);
        sessionToken_.clear();
        login = lastLogin_;
    }
    if (!login) return r;
    logInfo("cloud server: the session has expired; logging in again");
    Reply again = logInNow(*login);
    // When the new log-in fails, its reason replaces the expired-session error.
    if (!again.result.ok()) return again;
    // Uses exchange() and not call(), so a second expired-session answer is returned instead of
    // starting another round.
    return exchange(method, path, body);
}

ServerCloudStore::Reply ServerCloudStore::logInNow(const Login& login) {
    {
        std::lock_guard lock(mutex_);
        // The old token must go first, or exchange() would attach it to the challenge and log-in
        // requests.
        sessionToken_.clear();
    }
    json body = login.body;
    // With a proof the stored body is ignored and built from a fresh nonce; a password log-in
    // sends its stored body as it is.
    if (login.proof) {
        Reply c = exchange("POST", "/challenge", {{"challengeData", {{login.provider, {{"id", login.accountId}}}}}});
        if (!c.result.ok()) return c;
        const json* nonce = nullptr;
        if (c.body.contains("challengeData") && c.body["challengeData"].is_object() &&
            c.body["challengeData"].contains(login.provider) && c.body["challengeData"][login.provider].is_object() &&
            c.body["challengeData"][login.provider].contains("nonce"))
            nonce = &c.body["challengeData"][login.provider]["nonce"];
        if (!nonce || !nonce->is_string()) return {serverCloudStoreFailed("the cloud server's challenge has no nonce"), {}};
        // The proof maker runs on the worker thread with mutex_ released; an empty token ends the
        // log-in before the second request.
        std::string token = login.proof(nonce->get<std::string>());
        if (token.empty()) return {serverCloudStoreFailed("the sign-in provider gave no token"), {}};
        body = {{"authData", {{login.provider, {{"id", login.accountId}, {"token", token}}}}}};
    }
    Reply r = exchange(login.method, login.path, body);
    if (!r.result.ok()) return r;
    const json& b = r.body;
    if (!b.contains("sessionToken") || !b["sessionToken"].is_string() || !b.contains("objectId") ||
        !b["objectId"].is_string())
        return {serverCloudStoreFailed("the cloud server's log-in reply has no session"), {}};
    // Token, user and log-in change together, after the reply has been checked. A failed attempt
    // leaves user_ and lastLogin_ as they were, with the token cleared.
    std::lock_guard lock(mutex_);
    sessionToken_ = b["sessionToken"];
    user_ = CloudUser{b["objectId"], jsonText(b, "username"), jsonText(b, "email")};
    lastLogin_ = login;
    return r;
}

void ServerCloudStore::startLogIn(Login login, UserDone done) {
    worker_->post([this, login = std::move(login), done = std::move(done)] {
        Reply r = logInNow(login);
        if (!r.result.ok()) return done(r.result, {});
        done({}, *currentUser());
    });
}

void ServerCloudStore::signUp(const std::string& userName, const std::string& password, const std::string& email,
                              UserDone done) {
    // Bad arguments throw here, before anything is queued; later failures arrive through done.
    if (userName.empty() || password.empty()) throw CloudError("cloud store: sign-up needs a user name and a password");
    if (options_.serverUrl.empty()) throw CloudError("cloud store: no server address is set");
    // Only the first log-in signs up; a repeat after an expired session logs in.
    worker_->post([this, userName, password, email, done = std::move(done)] {
        Reply r = logInNow({"POST", "/users", {{"username", userName}, {"password", password}, {"email", email}}, "", "", {}});
        if (!r.result.ok()) return done(r.result, {});
        {
            std::lock_guard lock(mutex_);
            // logInNow() has just remembered the sign-up request itself. Repeating that after an
            // expiry would try to create the same user again, so it is replaced by a password
            // log-in.
            lastLogin_ = Login{"POST", "/login", {{"username", userName}, {"password", password}}, "", "", {}};
        }
        done({}, *currentUser());
    });
}

void ServerCloudStore::logIn(const std::string& userName, const std::string& password, UserDone done) {
    if (userName.empty()) throw CloudError("cloud store: log-in needs a user name");
    if (options_.serverUrl.empty()) throw CloudError("cloud store: no server address is set");
    startLogIn({"POST", "/login", {{"username", userName}, {"password", password}}, "", "", {}}, std::move(done));
}

void ServerCloudStore::logInWith(const std::string& provider, const std::string& accountId, IdentityProof proof,
                                 UserDone done) {
    if (provider.empty() || accountId.empty()) throw CloudError("cloud store: log-in needs a provider and an account");
    if (!proof) throw CloudError("cloud store: a provider's log-in needs its token maker");
    if (options_.serverUrl.empty()) throw CloudError("cloud store: no server address is set");
    // The body stays empty because logInNow() fills in authData. Parse answers such a POST to
    // /users by logging in the linked user or creating one.
    startLogIn({"POST", "/users", json::object(), provider, accountId, std::move(proof)}, std::move(done));
}

void ServerCloudStore::logOut() {
    std::lock_guard lock(mutex_);
    user_.reset();
    sessionToken_.clear();
    // Without a remembered log-in, call() returns a later expired-session error instead of logging
    // the account back in.
    lastLogin_.reset();
}

std::optional<CloudUser> ServerCloudStore::currentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

void ServerCloudStore::find(const std::string& className, const std::string& field, const CloudValue& value,
                            FindDone done) {
    checkClassName(className);
    if (field.empty()) throw CloudError("cloud store: not a field name");
    json where = {{field, serverCloudStoreToJson(value)}};
    // A search for name "Ann" gives where=%7B%22name%22%3A%22Ann%22%7D. Sorting by createdAt puts
    // the oldest record first.
    std::string path = "/classes/" + className + "?where=" + percentEncoded(where.dump()) + "&order=createdAt";
    worker_->post([this, className, path, done = std::move(done)] {
        Reply r = call("GET", path, json());
        if (!r.result.ok()) return done(r.result, {});
        if (!r.body.contains("results") || !r.body["results"].is_array())
            return done(serverCloudStoreFailed("the cloud server's reply has no results"), {});
        std::vector<CloudRecord> out;
        for (const auto& o : r.body["results"]) {
            auto rec = toRecord(className, o);
            // One unreadable record fails the whole search, so a caller does not take a shortened
            // list for the full one.
            if (!rec) return done(serverCloudStoreFailed("the cloud server sent a record it cannot read"), {});
            out.push_back(std::move(*rec));
        }
        done({}, std::move(out));
    });
}

void ServerCloudStore::save(const CloudRecord& record, SaveDone done) {
    checkClassName(record.className());
    json body = json::object();
    // Only changed fields are sent, so an update leaves the server's values of the others alone.
    for (const auto& name : record.changedFields())
        if (auto v = record.get(name)) body[name] = serverCloudStoreToJson(*v);
    worker_->post([this, record, body, done = std::move(done)] {
        bool isNew = record.isNew();
        // A new record is a POST to "/classes/Save"; a stored one with id x1 is a PUT to
        // "/classes/Save/x1".
        std::string path = "/classes/" + record.className() + (isNew ? "" : "/" + record.objectId());
        Reply r = call(isNew ? "POST" : "PUT", path, body);
        // On failure the caller gets the record back as it was passed in, so the save can be tried
        // again.
        if (!r.result.ok()) return done(r.result, record);
        // The reply carries the times (and a new record's id); the fields are ours.
        CloudRecord out(record.className());
        out.replaceFields(record.fields());
        const json& b = r.body;
        std::string id = isNew ? jsonText(b, "objectId") : record.objectId();
        auto created = isNew ? parseTime(b.contains("createdAt") ? b["createdAt"] : json()) : record.createdAt();
        // Parse answers a creation with objectId and createdAt only, and an update with updatedAt.
        // A new record thus takes its creation time for both, and a stored one keeps its own id
        // and creation time.
        auto updated = isNew ? created : parseTime(b.contains("updatedAt") ? b["updatedAt"] : json());
        if (id.empty() || !created || !updated)
            return done(serverCloudStoreFailed("the cloud server's reply to a save cannot be read"), record);
        out.setStored(id, *created, *updated);
        done({}, std::move(out));
    });
}

void ServerCloudStore::callFunction(const std::string& name, const nlohmann::json& params, FunctionDone done) {
    // The name is put into the path as it is, where "/", "?" or "#" would change which address is
    // called.
    if (name.empty() || name.find_first_of("/?#") != std::string::npos)
        throw CloudError("cloud store: not a function name");
    if (!params.is_object()) throw CloudError("cloud store: function parameters must be an object");
    if (options_.serverUrl.empty()) throw CloudError("cloud store: no server address is set");
    worker_->post([this, name, params, done = std::move(done)] {
        Reply r = call("POST", "/functions/" + name, params);
        if (!r.result.ok()) return done(r.result, nullptr);
        // A result that is present but null counts as success and is passed on as null; only a
        // missing key fails.
        if (!r.body.contains("result")) return done(serverCloudStoreFailed("the cloud server's reply has no result"), nullptr);
        done({}, r.body["result"]);
    });
}

}  // namespace platform
