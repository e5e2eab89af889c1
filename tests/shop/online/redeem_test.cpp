// Gift codes in the town: the built-in codes, the host's check and the game's own check
// against a real server on 127.0.0.1.
#include "platform/services/curl_http.h"
#include "platform/services/password_hash.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/online/KVRedeem.h"
#include "support/play_world.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

struct RedeemTest : ::testing::Test {
    PlayWorld world;
    std::shared_ptr<platform::FakeHostActivity> host;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::mutex mutex;
    // Tests that never call setReply get this grant of 1000 gems, so an unexpected post would also
    // show up in the gem count.
    std::string reply = R"({"resultCode":0,"type":"gem1000"})";
    // The strings reply and lastBody are shared with the server thread under the mutex. posts is
    // atomic instead, so tests can read it without the lock.
    std::string lastBody;
    std::atomic<int> posts{0};

    void SetUp() override {
        server.Post(KVRedeem::kVerifyPath, [this](const httplib::Request& req, httplib::Response& res) {
            ++posts;
            std::lock_guard lock(mutex);
            lastBody = req.body;
            res.set_content(reply, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host = world.fakes().host;
        // The real HTTP client and the server's address are in place before HomeScene loads, so
        // its components start with them.
        world.engine().services().http = std::make_shared<platform::CurlHttp>();
        world.engine().settings().setString("server.address", "http://127.0.0.1:" + std::to_string(port));
        world.load("HomeScene");
        world.advance(0.5f);
    }
    void TearDown() override {
        // stop() makes listen_after_bind return, so the join can finish. The thread is not
        // joinable when SetUp failed before starting it.
        server.stop();
        if (serving.joinable()) serving.join();
    }

    KVRedeem& redeem() { return *world.engine().findObjectOfType<KVRedeem>(); }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    void setReply(std::string r) {
        std::lock_guard lock(mutex);
        reply = std::move(r);
    }
    std::string body() {
        std::lock_guard lock(mutex);
        return lastBody;
    }
    // Types the code and redeems it; any online answer has arrived on return.
    void enter(const std::string& code) {
        redeem().inputField->setText(code);
        redeem().redeemBtnTapped();
        // Built-in and malformed codes come through here too and send nothing, so the wait has
        // nothing to wait for. The frames after it let an answer from the worker or the host be
        // handled on the main thread.
        redeem().request().waitIdle();
        world.frames(2);
    }
    std::string status() { return redeem().text->text; }
    bool messageShown(const char* term) {
        // Several popouts can be open at once, so each is compared with the translated term; one
        // match is enough.
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
            if (p->message() == ZNGameManager::T(term)) return true;
        return false;
    }
    void setCode(const std::string& name, const std::string& text) {
        // The settings hold a hash of the code, not its text, so a test stores the hash of a text
        // of its own and then types that text.
        world.engine().settings().setString("redeem.code." + name, platform::hashPassword(text, 10));
    }
    void open() {
        world.tap("HomeCanvas/RedeemOpenButton");
        world.advance(0.5f);
    }
};

}  // namespace

TEST_F(RedeemTest, TheServersAnswersDecideTheGrantAndTheTexts) {
    // A resultCode of 0 with the unknown type gem5000 still reads as redeemed but grants nothing,
    // while a reply without a type counts as failed. Code 2 has its own text for a used code;
    // other codes, such as 5, are appended to the failure text.
    struct Case {
        std::string reply;
        int gems;
        std::string status;
        const char* message;  // null: the gem reward alert or nothing
    } cases[] = {
        {R"({"resultCode":0,"type":"gem1000"})", 1000, KVRedeem::kRedeemed, nullptr},
        {R"({"resultCode":0,"type":"gem300"})", 300, KVRedeem::kRedeemed, nullptr},
        {R"({"resultCode":0,"type":"gem5000"})", 0, KVRedeem::kRedeemed, nullptr},
        {R"({"resultCode":2,"type":""})", 0, KVRedeem::kUsed, "RedeemUsed"},
        {R"({"resultCode":5,"type":""})", 0, std::string(KVRedeem::kFailedWithCode) + "5", "RedeemFail"},
        {R"({"resultCode":0})", 0, KVRedeem::kFailed, "RedeemFail"},
        {"<html>busy</html>", 0, KVRedeem::kFailed, "RedeemFail"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setReply(c.reply);
        // Gems add up over the cases, so each one is measured from its own start: 1000 for the
        // first, then 300 for the second.
        const int before = dm().GetGem();
        enter("Spring2024");
        EXPECT_EQ(dm().GetGem() - before, c.gems);
        EXPECT_EQ(status(), c.status);
        if (c.message) {
            EXPECT_TRUE(messageShown(c.message));
        }
        // Failures must end the check as well, or the loading panel would stay over the town.
        EXPECT_FALSE(redeem().checkOutstanding());
        EXPECT_FALSE(redeem().LoadingPanel->activeSelf());
        // Three cases in a row expect RedeemFail; a message left open from one would satisfy the
        // next.
        world.advance(3);  // the messages go
    }
    EXPECT_EQ(body(), "{appName:vantorel;redeemCode:Spring2024;}");
}

TEST_F(RedeemTest, NoServerFailsQuietlyWithoutBlockingTheFrame) {
    world.engine().settings().setString("server.address", "http://127.0.0.1:1");
    open();
    redeem().inputField->setText("Spring2024");
    // The button is tapped directly because enter() waits for the answer, and the loading panel
    // would be gone before it could be seen.
    world.tap("HomeCanvas/RedeemPanel/RedeemButton");
    EXPECT_TRUE(redeem().LoadingPanel->activeSelf());  // the tap's frame is over, the answer not yet in
    redeem().request().waitIdle();
    world.frames(2);
    EXPECT_EQ(status(), KVRedeem::kFailed);
    EXPECT_TRUE(messageShown("RedeemFail"));
}

TEST_F(RedeemTest, ACodeOfTheWrongShapeIsRefusedBeforeAnythingIsSent) {
    open();
    // The request body is built as {appName:vantorel;redeemCode:...;}, so characters such as ; : {
    // and } would change its structure: "a;b:c" would read as code "a" followed by a field b.
    // Refusing by shape keeps the typed text a single value.
    for (const char* code : {"", "Spring-24", "two words", "a;b:c", "礼包码", "\"},{x"}) {
        SCOPED_TRACE(code);
        enter(code);
        EXPECT_EQ(status(), KVRedeem::kFailed);
        EXPECT_TRUE(messageShown("RedeemFail"));
        EXPECT_FALSE(redeem().checkOutstanding());
    }
    // Neither route was used: no post to the server and no checkRedeem call to the host.
    EXPECT_EQ(posts.load(), 0);
    EXPECT_TRUE(host->calls("checkRedeem").empty());
    EXPECT_TRUE(KVRedeem::isWellFormed(std::string(32, 'a')));
    EXPECT_FALSE(KVRedeem::isWellFormed(std::string(33, 'a')));
}

TEST_F(RedeemTest, APasteLongerThanACodeIsRefusedNeverCutAndSent) {
    open();
    struct Case {
        size_t length;
        bool checked;
    } cases[] = {{32, true}, {33, false}, {60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        int before = posts.load();
        // The field is emptied first, since insert adds to the text already there and 32
        // characters from the case before would spoil the length.
        redeem().inputField->setText("");
        // If the field cut the 33 letters to 32, the rest would be a well-formed code and would be
        // posted. The count of 0 posts shows that the overlong text reaches the check whole.
        redeem().inputField->insert(std::string(c.length, 'q'));
        redeem().redeemBtnTapped();
        redeem().request().waitIdle();
        world.frames(2);
        EXPECT_EQ(posts.load() - before, c.checked ? 1 : 0);
        if (!c.checked) {
            EXPECT_EQ(status(), KVRedeem::kFailed);
        }
    }
}

TEST_F(RedeemTest, OnlyTheOutstandingCheckIsAnswered) {
    open();
    // Two checks in a row: the first reply belongs to a check that was replaced.
    redeem().inputField->setText("First1");
    // No frame runs between the two taps, so the first reply cannot be handled before the second
    // check replaces it. Both posts reach the server, yet the gems rise by 1000 and not 2000.
    redeem().redeemBtnTapped();
    redeem().inputField->setText("Second2");
    const int before = dm().GetGem();
    redeem().redeemBtnTapped();
    redeem().request().waitIdle();
    world.frames(2);
    EXPECT_EQ(posts.load(), 2);
    EXPECT_EQ(dm().GetGem() - before, 1000);
}

TEST_F(RedeemTest, TheHostsAnswersCountOnceAndOnlyForACheck) {
    // With an answer set for checkRedeem the host does the check and the game posts nothing. The
    // amounts tell the sources apart: 300 is the host's answer, 1000 would be the unasked one or
    // the server's.
    host->setAnswer("checkRedeem", std::vector<platform::HostAnswer>{{"CheckRedeemSuccess", "gem300"}});
    const int before = dm().GetGem();
    host->answerNow({"CheckRedeemSuccess", "gem1000"});  // nobody asked
    world.frames(2);
    EXPECT_EQ(dm().GetGem(), before);
    open();
    enter("Summer2024");
    ASSERT_EQ(host->calls("checkRedeem").size(), 1u);
    EXPECT_EQ(host->calls("checkRedeem")[0].args, (std::vector<std::string>{"vantorel", "Summer2024"}));
    EXPECT_EQ(posts.load(), 0);  // the host checks, not the game
    EXPECT_EQ(dm().GetGem() - before, 300);
    host->answerNow({"CheckRedeemSuccess", "gem300"});  // the same answer again
    // A late failure must not overwrite the outcome: the status stays redeemed, although result
    // code 2 would mean used.
    host->answerNow({"CheckRedeemFailWithResultCode", "2"});
    world.frames(2);
    EXPECT_EQ(dm().GetGem() - before, 300);
    EXPECT_EQ(status(), KVRedeem::kRedeemed);
}

TEST_F(RedeemTest, MakerCodesOnceEachAndTheSharedFlagOfTwoCodes) {
    world.engine().testClock()->setLocal({2019, 5, 20, 12, 0, 0});
    setCode("maker2", "MakerTwo");
    setCode("maker5", "MakerFive");
    setCode("publisher4", "PubFour");
    open();
    int gems = dm().GetGem();
    enter("MakerTwo");
    EXPECT_EQ(dm().GetGem() - gems, 50);
    EXPECT_EQ(status(), KVRedeem::kRedeemed);
    // The base is taken again after the 50 gems, so the repeat must add nothing, and the 188 of
    // PubFour below is counted from here too.
    gems = dm().GetGem();
    enter("MakerTwo");
    EXPECT_EQ(dm().GetGem(), gems);
    EXPECT_EQ(status(), KVRedeem::kUsed);
    EXPECT_TRUE(messageShown("RedeemUsed"));

    // Publisher code 4 and maker code 5 share one flag: the first taken locks the other.
    const Number coins = dm().GetCoin();
    const int potions = dm().getPotionNum(10090);
    enter("PubFour");
    EXPECT_EQ(dm().GetGem() - gems, 188);
    EXPECT_EQ(dm().GetCoin() - coins, Number(99999));
    EXPECT_EQ(dm().getPotionNum(10090) - potions, 5);
    gems = dm().GetGem();
    // MakerFive has not been entered before, so its used status comes from the flag PubFour set.
    enter("MakerFive");
    EXPECT_EQ(dm().GetGem(), gems);
    EXPECT_EQ(status(), KVRedeem::kUsed);
    // Built-in codes are settled in the game, the refused repeats included, so none of them
    // reaches the server.
    EXPECT_EQ(posts.load(), 0);
}

TEST_F(RedeemTest, APackWithAFullPotionBagGrantsNothingAndStaysRedeemable) {
    world.engine().testClock()->setLocal({2019, 5, 20, 12, 0, 0});
    setCode("publisher2", "PubTwo");
    auto& d = dm();
    // One potion of each id is added until the bag reports full. The id bound ends the loop in any
    // case, and the ASSERT below stops the test if the bag still has room.
    for (int id = 10040; !d.checkPotionUpToMaxNum(0) && id < 10200; ++id) d.addPotion(id, true, 1);
    ASSERT_TRUE(d.checkPotionUpToMaxNum(0));
    open();
    const int gems = d.GetGem();
    enter("PubTwo");
    // Room for the potions has to be checked before any part of the pack is paid out. Otherwise
    // the gems would be granted while the flag stays 0, and the code could be entered again for
    // more.
    EXPECT_TRUE(messageShown("Inventory_Full_Buy"));
    EXPECT_EQ(d.GetGem(), gems);
    EXPECT_EQ(d.settingData->giftCodeRedeemed7(), 0);
}

#if VANTORELS_DEV_TOOLS
TEST_F(RedeemTest, ADeveloperCodeRepeats) {
    setCode("dev2", "DevTwo");
    open();
    const int gems = dm().GetGem();
    enter("DevTwo");
    world.advance(1);
    enter("DevTwo");
    // Two entries of 100000 each: unlike a maker code, this one leaves no used mark behind.
    EXPECT_EQ(dm().GetGem() - gems, 200000);
    EXPECT_EQ(posts.load(), 0);
}
#endif
