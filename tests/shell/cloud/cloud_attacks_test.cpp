// What a second installation can try against the networked server with plain REST calls
// and nothing but what it holds itself (its own key, its own session, the application
// id): every attempt to act as someone else, to make users outside an installation's
// sign-in, to double an invite code or to send SMS codes unchecked is refused.
#include "platform/services/curl_http.h"
#include "platform/services/password_hash.h"
#include "shell/cloud/KVInviteRules.h"
#include "support/cloud_server.h"
#include "support/identity.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <future>
#include <thread>

using namespace platform;
using json = nlohmann::json;

namespace {

struct Answer {
    int status = 0;
    json body;
    bool ok() const { return status >= 200 && status < 300; }
    std::string error() const { return body.is_object() && body.contains("error") ? body["error"].dump() : body.dump(); }
};

Answer rest(const std::string& method, const std::string& path, const json& body = nullptr,
            const std::string& session = "") {
    static CurlHttp http;
    HttpRequest req;
    req.method = method;
    req.url = cloudServer().url + path;
    req.timeoutMs = 60000;
    req.headers = {{"X-Parse-Application-Id", cloudServer().appId}, {"Content-Type", "application/json"}};
    if (!session.empty()) req.headers.emplace_back("X-Parse-Session-Token", session);
    if (!body.is_null()) req.body = body.dump();
    HttpResponse res = http.request(req);
    return {res.status, json::parse(res.body, nullptr, false)};
}

std::string nonce() {
    Answer c = rest("POST", "/challenge", {{"challengeData", {{"games", json::object()}}}});
    return c.ok() ? c.body["challengeData"]["games"]["nonce"].get<std::string>() : std::string();
}

Answer logIn(const std::string& id, const InstallationKey& key, const std::string& signedFor = "") {
    std::string token = issueIdentityToken(key, signedFor.empty() ? id : signedFor, unixNow() + 600, nonce());
    return rest("POST", "/users", {{"authData", {{"games", {{"id", id}, {"token", token}}}}}});
}

// An installation of its own and its session.
struct Player {
    std::string id;
    InstallationKey key = InstallationKey::generate();
    std::string session, userId;
    explicit Player(std::string name) : id(std::move(name) + "-" + randomHex(4)) {
        Answer a = logIn(id, key);
        EXPECT_TRUE(a.ok()) << a.error();
        if (a.ok()) session = a.body["sessionToken"], userId = a.body["objectId"];
    }
    Answer call(const std::string& method, const std::string& path, const json& body = nullptr) const {
        return rest(method, path, body, session);
    }
};

}  // namespace

TEST(CloudAttacks, NoOtherInstallationCanLogInAsAnAccountOrReadWhatItSaved) {
    Player victim("victim");
    ASSERT_TRUE(victim.call("POST", "/classes/gameData", {{"userName", victim.id}, {"GDEData", "00ff"}}).ok());
    Player thief("thief");

    EXPECT_FALSE(logIn(victim.id, thief.key).ok()) << "the thief's own key";
    EXPECT_FALSE(logIn(victim.id, thief.key, thief.id).ok()) << "a token signed for the thief's account";
    // A token that logged in once is good no more, even for its own installation.
    std::string token = issueIdentityToken(thief.key, thief.id, unixNow() + 600, nonce());
    json authData = {{"authData", {{"games", {{"id", thief.id}, {"token", token}}}}}};
    ASSERT_TRUE(rest("POST", "/users", authData).ok());
    EXPECT_FALSE(rest("POST", "/users", authData).ok()) << "replayed";
    // Claiming the victim's id through the thief's own user.
    std::string forVictim = issueIdentityToken(thief.key, victim.id, unixNow() + 600, nonce());
    EXPECT_FALSE(thief.call("PUT", "/users/" + thief.userId,
                            {{"authData", {{"games", {{"id", victim.id}, {"token", forVictim}}}}}})
                     .ok());

    json where = {{"userName", victim.id}};
    Answer found = thief.call("GET", "/classes/gameData?where=" + where.dump());
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_TRUE(found.body["results"].empty());
    EXPECT_TRUE(logIn(victim.id, victim.key).ok()) << "the victim's own installation still can";
}

TEST(CloudAttacks, UsersComeOnlyFromAnInstallationsSignIn) {
    std::string name = "walk-in-" + randomHex(4);
    struct Case {
        const char* what;
        json body;
    } signUps[] = {
        {"a name and a password", {{"username", name}, {"password", "mirtavosk"}}},
        {"a name, a password and an e-mail", {{"username", name}, {"password", "x"}, {"email", name + "@example.com"}}},
        {"an anonymous id", {{"authData", {{"anonymous", {{"id", randomHex(8)}}}}}}},
        {"a games id without a token", {{"authData", {{"games", {{"id", name}}}}}}},
    };
    for (const auto& c : signUps) {
        SCOPED_TRACE(c.what);
        Answer a = rest("POST", "/users", c.body);
        EXPECT_FALSE(a.ok()) << a.body.dump();
    }
    EXPECT_FALSE(rest("POST", "/login", {{"username", name}, {"password", "mirtavosk"}}).ok());

    Player player("player");
    for (json change : {json{{"username", "someone-else"}}, json{{"password", "known-now"}},
                        json{{"email", "me@example.com"}}}) {
        SCOPED_TRACE(change.dump());
        EXPECT_FALSE(player.call("PUT", "/users/" + player.userId, change).ok());
    }
}

TEST(CloudAttacks, ClassesTheGameDoesNotUseAndBatchesAreClosed) {
    Player player("closer");
    for (const char* path : {"/installations", "/roles", "/classes/_Installation", "/classes/_Role"}) {
        SCOPED_TRACE(path);
        json body = std::string(path).find("ole") != std::string::npos
                        ? json{{"name", "admins" + randomHex(3)}, {"ACL", {{"*", {{"read", true}}}}}}
                        : json{{"deviceType", "android"}, {"installationId", randomHex(16)}};
        EXPECT_FALSE(player.call("POST", path, body).ok()) << "logged in";
        EXPECT_FALSE(rest("POST", path, body).ok()) << "nobody";
    }
    json batch = {{"requests", {{{"method", "POST"}, {"path", "/parse/classes/gameData"}, {"body", {{"gem", 1}}}}}}};
    Answer a = player.call("POST", "/batch", batch);
    EXPECT_EQ(a.status, 400);
    EXPECT_NE(a.error().find("batch requests are not served"), std::string::npos) << a.error();
}

// Saves racing with one code: the database keeps one holder, the rest are told the code
// is taken, so their clients draw again.
TEST(CloudAttacks, TwoRecordsNeverHoldOneInviteCode) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 6; ++i) players.push_back(std::make_unique<Player>("racer" + std::to_string(i)));
    for (int round = 0; round < 3; ++round) {
        std::string code = KVInviteRules::drawCode();
        std::vector<std::future<Answer>> saves;
        for (auto& p : players)
            saves.push_back(std::async(std::launch::async, [&p, code, round] {
                return p->call("POST", "/classes/gameData",
                               {{"userName", p->id + "-" + std::to_string(round)}, {"inviteCode", code}});
            }));
        int accepted = 0;
        for (auto& s : saves) {
            Answer a = s.get();
            if (a.ok()) ++accepted;
            else EXPECT_TRUE(KVInviteRules::isCodeTaken(a.error())) << a.error();
        }
        EXPECT_EQ(accepted, 1) << "round " << round;
    }
}

TEST(CloudAttacks, SmsCodesGoOnlyToLoggedInAccountsAndAFewADay) {
    auto phone = [] { return "139" + std::to_string(10000000 + std::stoll(randomHex(3), nullptr, 16) * 997 % 89999999); };
    EXPECT_FALSE(rest("POST", "/functions/requestSmsCode", {{"phone", phone()}}).ok()) << "nobody logged in";
    EXPECT_FALSE(rest("POST", "/functions/verifySmsCode", {{"phone", phone()}, {"code", "123456"}}).ok());

    Player asker("asker");
    for (int i = 0; i < 5; ++i) {
        Answer a = asker.call("POST", "/functions/requestSmsCode", {{"phone", phone()}});
        ASSERT_TRUE(a.ok()) << i << ": " << a.error();
    }
    Answer sixth = asker.call("POST", "/functions/requestSmsCode", {{"phone", phone()}});
    EXPECT_FALSE(sixth.ok());
    EXPECT_NE(sixth.error().find("too many codes"), std::string::npos) << sixth.error();

    // One number, many accounts: five codes a day reach it all the same. The test server
    // waits a second between two codes to a number, not a minute.
    std::string target = phone();
    for (int i = 0; i < 6; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Player p("spammer" + std::to_string(i));
        Answer a = p.call("POST", "/functions/requestSmsCode", {{"phone", target}});
        if (i < 5) EXPECT_TRUE(a.ok()) << i << ": " << a.error();
        else EXPECT_NE(a.error().find("too many codes sent to that number"), std::string::npos) << a.error();
    }
}
