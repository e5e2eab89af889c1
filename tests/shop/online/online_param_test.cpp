// Remote switches against a real server on 127.0.0.1: the reply's keys show or hide each
// element, and every failure gives the element's default without a message.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/curl_http.h"
#include "platform/services/fake_services.h"
#include "platform/services/services.h"
#include "shop/online/KVOnlineParam.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct OnlineParamTest : ::testing::Test {
    std::unique_ptr<platform::Engine> engine;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false, hold = false;
    std::string reply, lastBody;
    int posts = 0;

    void SetUp() override {
        // The handler runs on a server thread. Waiting on the condition variable gives up the
        // mutex, so several held requests can wait together and unblock() can still take it.
        server.Post(KVOnlineParam::kCrossPath, [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex);
            ++posts;
            lastBody = req.body;
            // With hold false the predicate is true at once. With hold set, the reply waits for
            // unblock() or ten seconds, which is longer than the three seconds after which the
            // client gives up.
            released.wait_for(lock, std::chrono::seconds(10), [this] { return !hold || release; });
            res.set_content(reply, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // listen_after_bind blocks until the server stops, so it needs its own thread. The port is
        // bound before that, so it is already known here.
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        platform::EngineOptions o;
        o.makeServices = platform::fakeServiceFactory();
        engine = std::make_unique<platform::Engine>(o);
        // The other services stay fake; HTTP alone goes over a real socket.
        engine->services().http = std::make_shared<platform::CurlHttp>();
        address("http://127.0.0.1:" + std::to_string(port));
    }
    void TearDown() override {
        // A handler still held would keep the server from finishing, so it is released before the
        // stop. The join must come before the fixture is destroyed, because destroying a joinable
        // std::thread ends the program.
        unblock();
        engine.reset();
        server.stop();
        if (serving.joinable()) serving.join();
    }
    void address(const std::string& a) { engine->settings().setString("server.address", a); }
    void unblock() {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    }
    KVOnlineParamTorVen& element(int index, bool shownByDefault, bool force = false) {
        // Index 0 reads key1, index 1 key2 and index 2 key3. The fields are set before the next
        // engine step, so the component has them when its request starts.
        auto& o = engine->createObject("Switch" + std::to_string(index));
        auto& s = o.addComponent<KVOnlineParamTorVen>();
        s.paramIndex = index;
        s.defaultShowState = shownByDefault;
        s.forceToShow = force;
        return s;
    }
    // Three switches, one per key, with the given defaults; their states once answered.
    std::vector<bool> run(const std::string& body, std::vector<bool> defaults) {
        reply = body;
        std::vector<KVOnlineParamTorVen*> all;
        for (int i = 0; i < 3; ++i) all.push_back(&element(i, defaults[size_t(i)]));
        // The first step starts the requests, waitIdle lets the workers finish, and the second
        // step applies the answers on the main thread. Without that second step the states read
        // below would be the old ones.
        engine->step();
        for (auto* s : all) s->request().waitIdle();
        engine->step();
        std::vector<bool> shown;
        for (auto* s : all) shown.push_back(s->gameObject().activeSelf());
        // The states are copied out before this, as the component pointers are of no use once the
        // objects are destroyed. Removing them also lets the next run create Switch0 to Switch2
        // afresh.
        for (auto* s : all) engine->destroy(s->gameObject());
        engine->step();
        return shown;
    }
};

}  // namespace

TEST_F(OnlineParamTest, TheKeysOfAGoodReplyDecideAndAnythingElseGivesTheDefault) {
    // The second case shows that the match with "ON" is exact: "on", an empty text and "ON " with
    // a space all hide the element although its default is to show. In the fourth, key3 is
    // missing, so even key1 falls back to its default, false, despite its "ON". A resultCode that
    // is absent or the text "0" does not count as 0.
    struct Case {
        const char* reply;
        std::vector<bool> defaults, shown;
    } cases[] = {
        {R"({"resultCode":0,"key1":"ON","key2":"OFF","key3":"ON"})", {false, true, false}, {true, false, true}},
        {R"({"resultCode":0,"key1":"on","key2":"","key3":"ON "})", {true, true, true}, {false, false, false}},
        {R"({"resultCode":1,"key1":"OFF","key2":"OFF","key3":"OFF"})", {true, false, true}, {true, false, true}},
        {R"({"resultCode":0,"key1":"ON","key2":"ON"})", {false, true, false}, {false, true, false}},
        {R"({"key1":"ON","key2":"ON","key3":"ON"})", {false, false, false}, {false, false, false}},
        {R"({"resultCode":"0","key1":"ON","key2":"ON","key3":"ON"})", {false, false, false}, {false, false, false}},
        {"not json", {true, false, true}, {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(run(c.reply, c.defaults), c.shown);
    }
    // The body carries no index, so it is the same whichever of the three switches posted last.
    EXPECT_EQ(lastBody, "{appName:vantorels;platform:android;language:chinese;channel:torven;}");
}

TEST_F(OnlineParamTest, NoServerGivesTheDefaults) {
    address("http://127.0.0.1:1");
    // The fixture's server is still running and would answer all ON, so a result of {false, true,
    // false} can come from the defaults alone.
    EXPECT_EQ(run(R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON"})", {false, true, false}),
              (std::vector<bool>{false, true, false}));
}

// The request waits on the worker: frames go on, and the timeout gives the default.
TEST_F(OnlineParamTest, ASlowServerBlocksNoFrameAndItsTimeoutGivesTheDefault) {
    hold = true;
    reply = R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON"})";
    // The default is hidden and the held reply says ON, so the element going inactive at the end
    // can only be the default at work.
    auto& s = element(0, false);
    engine->step();
    engine->runFrames(3);
    EXPECT_TRUE(s.gameObject().activeSelf());  // still as it was while the answer is out
    s.request().waitIdle();                     // the client gives up after 3 s
    engine->step();
    EXPECT_FALSE(s.gameObject().activeSelf());
}

// Both switches have a default of hidden yet stay active, so defaultShowState is not applied to a
// forced switch or to the plain KVOnlineParam.
TEST_F(OnlineParamTest, ForcedAndGenericSwitchesAskNothing) {
    auto& forced = element(0, false, true);
    auto& generic = engine->createObject("Generic").addComponent<KVOnlineParam>();
    generic.defaultShowState = false;
    forced.gameObject().setActive(true);
    engine->runFrames(3);
    EXPECT_TRUE(forced.gameObject().activeSelf());
    EXPECT_TRUE(generic.gameObject().activeSelf());
    std::lock_guard lock(mutex);
    EXPECT_EQ(posts, 0);
}
