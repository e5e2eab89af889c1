#include "cloud_test_support.h"
#include "log_capture.h"
#include "platform/services/fake_http.h"
#include "platform/services/server_cloud_store.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace platform;
using nlohmann::json;

namespace {

constexpr const char* kBase = "http://cloud.test/parse";

std::string header(const HttpRequest& r, const std::string& name) {
    for (const auto& [k, v] : r.headers)
        if (k == name) return v;
    return {};
}

struct Server {
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    ServerCloudStore store{http, {std::string(kBase) + "/", "vantorels", 500}};
    int logIns = 0, challenges = 0;

    Server() {
        http->answer("POST", std::string(kBase) + "/challenge", [this](const HttpRequest&) {
            ++challenges;
            return httpAnswer(200, json{{"challengeData", {{"games", {{"nonce", "n" + std::to_string(challenges)}}}}}}.dump());
        });
        http->answer("POST", std::string(kBase) + "/users", [this](const HttpRequest&) {
            ++logIns;
            return httpAnswer(200, json{{"objectId", "u1"}, {"sessionToken", "r:session-" + std::to_string(logIns)}}.dump());
        });
    }
    UserAnswer logIn() {
        std::promise<UserAnswer> p;
        store.logInWith("games", "acc-1", [](const std::string& nonce) { return "token-over-" + nonce; },
                        [&](const CloudResult& r, CloudUser u) { p.set_value({r, std::move(u)}); });
        return p.get_future().get();
    }
};

json storedRecord() {
    return {{"objectId", "r1"},          {"createdAt", "2026-12-27T10:00:00.250Z"},
            {"updatedAt", "2026-12-27T11:30:00.000Z"}, {"userName", "acc-1"},
            {"gem", 12},                 {"GDEData", "00ff"},
            {"owner", {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", "u1"}}}};
}

}  // namespace

TEST(ServerCloudStore, SpeaksTheRestApiWithTheSessionInAHeaderOnly) {
    Server s;
    LogCapture log;
    ASSERT_TRUE(s.logIn().result.ok());
    auto challenge = s.http->requests().at(0), login = s.http->requests().at(1);
    EXPECT_EQ(json::parse(challenge.body), (json{{"challengeData", {{"games", {{"id", "acc-1"}}}}}}));
    EXPECT_EQ(json::parse(login.body), (json{{"authData", {{"games", {{"id", "acc-1"}, {"token", "token-over-n1"}}}}}}));
    EXPECT_EQ(s.store.currentUser()->objectId, "u1");

    s.http->answer("GET", std::string(kBase) + "/classes/gameData*", 200, json{{"results", {storedRecord()}}}.dump());
    auto found = findNow(s.store, "gameData", "userName", std::string("acc-1"));
    ASSERT_TRUE(found.result.ok()) << found.result.error;
    ASSERT_EQ(found.records.size(), 1u);
    const auto& rec = found.records[0];
    EXPECT_EQ(rec.objectId(), "r1");
    EXPECT_EQ(rec.getInt("gem"), 12);
    EXPECT_FALSE(rec.has("owner"));
    EXPECT_EQ(std::chrono::system_clock::to_time_t(*rec.updatedAt()) - std::chrono::system_clock::to_time_t(*rec.createdAt()),
              5400);
    auto get = s.http->requests().back();
    EXPECT_EQ(get.url, std::string(kBase) + "/classes/gameData?where=%7B%22userName%22%3A%22acc-1%22%7D&order=createdAt");
    EXPECT_EQ(header(get, "X-Parse-Session-Token"), "r:session-1");
    EXPECT_EQ(header(get, "X-Parse-Application-Id"), "vantorels");
    EXPECT_EQ(header(get, "X-Parse-Master-Key"), "");

    CloudRecord changed = rec;
    changed.set("gem", 40);
    s.http->answer("PUT", std::string(kBase) + "/classes/gameData/r1", 200, R"({"updatedAt":"2026-12-27T12:00:00.000Z"})");
    auto saved = saveNow(s.store, changed);
    ASSERT_TRUE(saved.result.ok()) << saved.result.error;
    EXPECT_EQ(json::parse(s.http->requests().back().body), (json{{"gem", 40}}));  // the changed field only
    EXPECT_EQ(saved.record.getString("GDEData"), "00ff");
    EXPECT_EQ(saved.record.createdAt(), rec.createdAt());

    s.http->answer("POST", std::string(kBase) + "/functions/verifySmsCode", 200, R"({"result":true})");
    std::promise<bool> verified;
    s.store.verifySmsCode("13812345678", "123456", [&](const CloudResult& r, bool ok) { verified.set_value(r.ok() && ok); });
    EXPECT_TRUE(verified.get_future().get());

    for (const auto& line : log.lines()) EXPECT_EQ(line.find("r:session"), std::string::npos) << line;
}

TEST(ServerCloudStore, AnExpiredSessionLogsInOnceAndRetriesOnce) {
    Server s;
    ASSERT_TRUE(s.logIn().result.ok());
    int finds = 0;
    s.http->answer("GET", std::string(kBase) + "/classes/*", [&](const HttpRequest& r) {
        ++finds;
        if (header(r, "X-Parse-Session-Token") == "r:session-1")
            return httpAnswer(400, R"({"code":209,"error":"Invalid session token"})");
        return httpAnswer(200, R"({"results":[]})");
    });
    auto found = findNow(s.store, "gameData", "userName", std::string("acc-1"));
    EXPECT_TRUE(found.result.ok()) << found.result.error;
    EXPECT_EQ(s.logIns, 2);
    EXPECT_EQ(finds, 2);
    // Each log-in signs a nonce of its own: a token is good once on the server.
    std::vector<std::string> tokens;
    for (const auto& r : s.http->requests())
        if (r.url == std::string(kBase) + "/users") tokens.push_back(json::parse(r.body)["authData"]["games"]["token"]);
    EXPECT_EQ(tokens, (std::vector<std::string>{"token-over-n1", "token-over-n2"}));

    // A session refused again right after the new log-in fails the request, no loop.
    s.http->answer("GET", std::string(kBase) + "/classes/*", 400, R"({"code":209,"error":"Invalid session token"})");
    auto again = findNow(s.store, "gameData", "userName", std::string("acc-1"));
    EXPECT_FALSE(again.result.ok());
    EXPECT_EQ(again.result.error, "Invalid session token");
    EXPECT_EQ(s.logIns, 3);
}

TEST(ServerCloudStore, ARedirectFailsTheRequestAndTheSessionGoesNowhereElse) {
    Server s;
    ASSERT_TRUE(s.logIn().result.ok());
    s.http->answer("GET", std::string(kBase) + "/classes/*", 302, "", {{"Location", "https://elsewhere.test/steal"}});
    s.http->answer("GET", "https://elsewhere.test/*", 200, R"({"results":[]})");
    auto found = findNow(s.store, "gameData", "userName", std::string("acc-1"));
    EXPECT_FALSE(found.result.ok());
    EXPECT_NE(found.result.error.find("HTTP 302"), std::string::npos) << found.result.error;
    for (const auto& r : s.http->requests()) EXPECT_EQ(r.url.find("elsewhere"), std::string::npos) << r.url;
}

TEST(ServerCloudStore, BadAnswersFailTheRequestWithTheReason) {
    struct Case {
        const char* what;
        int status;  // 0: no answer
        const char* body;
        const char* error;
    } cases[] = {
        {"no answer", 0, "", "did not answer"},
        {"server error", 400, R"({"code":119,"error":"Permission denied"})", "Permission denied"},
        {"error page", 502, "<html>bad gateway</html>", "HTTP 502"},
        {"not JSON", 200, "results: none", "not a JSON object"},
        {"no results", 200, R"({"rows":[]})", "has no results"},
        {"unreadable record", 200, R"({"results":[{"objectId":"r1","createdAt":"yesterday"}]})", "cannot read"},
        {"record without an id", 200, R"({"results":[{"objectId":"","createdAt":"2026-12-27T10:00:00.250Z"}]})",
         "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Server s;
        LogCapture log;
        if (c.status == 0)
            s.http->fail("GET", std::string(kBase) + "/classes/*", HttpError::Timeout);
        else
            s.http->answer("GET", std::string(kBase) + "/classes/*", c.status, c.body);
        auto found = findNow(s.store, "gameData", "userName", std::string("acc-1"));
        EXPECT_FALSE(found.result.ok());
        EXPECT_NE(found.result.error.find(c.error), std::string::npos) << found.result.error;
        if (c.status == 0) {
            auto lines = log.lines();
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("cloud server") != std::string::npos; }),
                      1);
        }
    }
}
