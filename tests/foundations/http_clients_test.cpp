/*
 * Runs HttpClients against a local HTTP server to check the body it sends, the replies it reads,
 * its failures, its cookies and its choice of address. The fixture starts the server on its own
 * thread before each test and stops it afterwards. Handlers record what arrived in fields of the
 * fixture, and the tests read these back once a request has returned. Failed requests are expected
 * to surface as HttpClients::Failure from the call itself.
 */
#include "foundations/HttpClients.h"

#include "platform/engine/engine.h"
#include "platform/services/curl_http.h"
#include "platform/services/json.h"
#include "platform/services/services.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A real server on 127.0.0.1 and a real client: what the game's online switches and gift
// codes go through.
struct HttpClientsTest : ::testing::Test {
    platform::Engine engine;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    // Atomic because handlers count on the server's threads while the test reads.
    std::atomic<int> posts{0};
    // Guards release, lastBody and lastContentType, which the test and the server's threads share.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::string lastBody, lastContentType;

    void SetUp() override {
        // Installed before any client is made, so that requests really travel over the network.
        engine.services().http = std::make_shared<platform::CurlHttp>();
        server.Post("/quillfenstudio/quillfen/verify", [this](const httplib::Request& req, httplib::Response& res) {
            ++posts;
            std::lock_guard lock(mutex);
            lastBody = req.body;
            lastContentType = req.get_header_value("Content-Type");
            res.set_content(R"({"resultCode":1,"type":3})", "application/json");
        });
        // Holds its reply until TearDown sets release, or for ten seconds at most, which is longer
        // than the client is expected to wait.
        server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
            res.set_content("late", "text/plain");
        });
        server.Post("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        server.Post("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "session=s1; Path=/");
            res.set_content("in", "text/plain");
        });
        server.Post("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        // The system picks a free port, so runs side by side don't collide. Binding comes before
        // the thread starts, so the port is known by then.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server that is already listening.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: a handler still waiting in /slow has to be let go first, or the shutdown
    // would have to wait for it. The joinable check allows a second call, which happens when a
    // test shuts the server down itself.
    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        if (serving.joinable()) serving.join();
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::string body() {
        std::lock_guard lock(mutex);
        return lastBody;
    }
};

}  // namespace

TEST_F(HttpClientsTest, PostsTheServersBodyFormAndReadsTheJsonReply) {
    HttpClients client;
    const auto reply = client.OpenPostUrl(url("/quillfenstudio/quillfen/verify"), {},
                                          {{"appName", "vantorels"}, {"platform", "ios"}});
    // The body looks like JSON but has no quotes, and each pair ends with a semicolon, the last
    // one too.
    EXPECT_EQ(body(), "{appName:vantorels;platform:ios;}");
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(lastContentType, "");
    }
    EXPECT_EQ(reply.StatusCode(), "OK");
    EXPECT_EQ(reply.Method(), "POST");
    const auto json = platform::parseJson(reply.GetContent("utf-8"));
    ASSERT_TRUE(json);
    EXPECT_EQ(platform::jsonInt(*json, "resultCode"), 1);
    EXPECT_EQ(platform::jsonInt(*json, "type"), 3);

    // Without data the body is still the pair of braces, not empty.
    client.OpenPostUrl(url("/quillfenstudio/quillfen/verify"), {}, {});
    EXPECT_EQ(body(), "{}");
}

// The body form has no escaping, so a colon, semicolon or brace in a name or value could pass for
// structure: "x;admin:1" would read as a second field. OpenPostUrl throws before anything is sent,
// as the count of zero shows, and DictToBytes returns an empty result instead.
TEST_F(HttpClientsTest, SeparatorsInTheDataAreRefusedNotSent) {
    HttpClients client;
    for (const char* value : {"a:b", "a;b", "{x", "y}"}) {
        EXPECT_THROW(client.OpenPostUrl(url("/quillfenstudio/quillfen/verify"), {}, {{"code", value}}),
                     HttpClients::Failure)
            << value;
        EXPECT_THROW(client.OpenPostUrl(url("/quillfenstudio/quillfen/verify"), {}, {{value, "1"}}),
                     HttpClients::Failure)
            << value;
    }
    EXPECT_EQ(posts.load(), 0);
    EXPECT_FALSE(HttpClients::DictToBytes({{"code", "x;admin:1"}}));
}

TEST_F(HttpClientsTest, FailuresComeOutOfTheOpenOperations) {
    HttpClients client;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(client.OpenPostUrl(url("/slow"), {}, {}), HttpClients::Failure);
    const auto waited = std::chrono::steady_clock::now() - started;
    // The client should give up after about three seconds. The lower bound leaves a little slack
    // for timers, and the upper one stays well below the ten seconds the handler may wait.
    EXPECT_GE(waited, std::chrono::milliseconds(2900));
    EXPECT_LT(waited, std::chrono::milliseconds(6000));

    // An error status counts as a failure just like a timeout: 500 here, and 404 for the path
    // without a handler below.
    EXPECT_THROW(client.OpenPostUrl(url("/broken"), {}, {}), HttpClients::Failure);
    EXPECT_THROW(client.OpenPostUrl(url("/nowhere"), {}, {}), HttpClients::Failure);
    EXPECT_THROW(ResultResponse().GetContent("utf-8"), HttpClients::Failure);

    const std::string closed = url("/quillfenstudio/quillfen/verify");
    // Nothing listens on the port after this, so the next request finds no server. The fixture
    // calls TearDown again at the end of the test.
    TearDown();
    EXPECT_THROW(client.OpenPostUrl(closed, {}, {}), HttpClients::Failure);
}

TEST_F(HttpClientsTest, CookiesStayWithTheirClient) {
    HttpClients first, second;
    first.OpenPostUrl(url("/login"), {}, {});
    EXPECT_EQ(first.OpenPostUrl(url("/whoami"), {}, {}).GetContent("utf-8"), "session=s1");
    EXPECT_EQ(second.OpenPostUrl(url("/whoami"), {}, {}).GetContent("utf-8"), "");
    // A null container is refused with false; the next line then hands over the first client's
    // container, and with it the session cookie.
    EXPECT_FALSE(second.SetCookieContainer(nullptr));
    EXPECT_TRUE(second.SetCookieContainer(first.GetCookieContainer()));
    EXPECT_EQ(second.OpenPostUrl(url("/whoami"), {}, {}).GetContent("utf-8"), "session=s1");
}

TEST_F(HttpClientsTest, ServerAddressComesFromTheSettingsElseTheShippedHttpsOne) {
    // rfind with position 0 tests for a prefix: the result is 0 only if the address starts with
    // https.
    EXPECT_EQ(HttpClients::ServerUrl("/quillfenstudio/quillfen/cross").rfind("https://", 0), 0u);
    // The setting ends in a slash and the path begins with one, yet the joined address must hold
    // just one.
    engine.settings().setString(HttpClients::kServerSetting, url("/"));
    EXPECT_EQ(HttpClients::ServerUrl("/quillfenstudio/quillfen/verify"), url("/quillfenstudio/quillfen/verify"));
    HttpClients client;
    EXPECT_NO_THROW(client.OpenPostUrl(HttpClients::ServerUrl("/quillfenstudio/quillfen/verify"), {}, {{"code", "A1"}}));
    EXPECT_EQ(body(), "{code:A1;}");
}
