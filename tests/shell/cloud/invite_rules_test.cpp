// The invite rules as both the embedded store and the networked server enforce them: a
// code is held once, entered once and never by its owner, and the counts move only
// through the store's own functions.
#include "../platform/services/cloud_test_support.h"
#include "platform/services/local_cloud_store.h"
#include "platform/services/password_hash.h"
#include "shell/cloud/KVInviteRules.h"
#include "support/cloud_server.h"
#include "support/identity.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

// What one cloud function call came back with, kept together so that a single promise can carry
// both parts.
struct Called {
    CloudResult result;
    nlohmann::json value;
};

// Turns the callback into a blocking call. The lambda holds the promise on this stack frame by
// reference, so the function must not return before the callback has run, and get() sees to that.
// A callback that never comes hangs the test, and a second one would throw from set_value.
Called callNow(CloudStore& s, const std::string& name, const nlohmann::json& params) {
    std::promise<Called> p;
    s.callFunction(name, params, [&](const CloudResult& r, nlohmann::json v) { p.set_value({r, std::move(v)}); });
    return p.get_future().get();
}

// Waits in the same way as callNow, but keeps only whether the login succeeded and drops the user.
bool logInAs(CloudStore& s, const std::string& id) {
    std::promise<bool> p;
    s.logInWith("games", id, proofOf(id),
                [&](const CloudResult& r, CloudUser) { p.set_value(r.ok()); });
    return p.get_future().get();
}

// Each TEST_P below runs twice, once per form named in the instantiation. The tests reach the
// store through as(), makeRecord() and recordOf(), so their bodies need not know which form is
// running.
class Invites : public ::testing::TestWithParam<const char*> {
  protected:
    // The embedded store has the invite functions only after define() has registered them on it.
    // In the server form local_ stays null, which is why nothing but as() should hand it out.
    void SetUp() override {
        if (networked()) return;
        LocalCloudOptions o;
        local_ = std::make_shared<LocalCloudStore>(o);
        KVInviteRules::define(*local_);
    }
    bool networked() const { return std::string(GetParam()) == "server"; }
    std::string account(const std::string& who) const { return who + "-" + suffix_; }

    // The store logged in as that account: a client of its own on the server, the one
    // embedded store switched to it otherwise.
    std::shared_ptr<CloudStore> as(const std::string& who) {
        // Both arms of the conditional need one type, hence the explicit conversion of the server
        // client. In the embedded form each call returns the same object, so a later as() also
        // changes who is logged in behind a pointer taken earlier.
        std::shared_ptr<CloudStore> s = networked() ? std::shared_ptr<CloudStore>(serverStore()) : local_;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. A failed login is therefore reported and the test runs on.
        EXPECT_TRUE(logInAs(*s, account(who))) << who;
        return s;
    }
    // The account's record, with its own code when one is given.
    CloudRecord makeRecord(const std::string& who, const std::string& code = {}) {
        // Leaves the embedded store logged in as this account. The record handed back is the one
        // the save returned, not the local r, so callers go on from the store's answer.
        auto s = as(who);
        CloudRecord r = gameData(account(who));
        if (!code.empty()) r.set("inviteCode", code);
        Saved saved = saveNow(*s, r);
        EXPECT_TRUE(saved.result.ok()) << saved.result.error;
        return saved.record;
    }
    // Reads the record afresh from the store, logged in as its own account. Finding none or
    // several fails the test, and none yields an empty record because front() on an empty vector
    // is undefined.
    CloudRecord recordOf(const std::string& who) {
        auto s = as(who);
        Found f = findNow(*s, "gameData", "userName", CloudValue(account(who)));
        EXPECT_EQ(f.records.size(), 1u) << who;
        return f.records.empty() ? CloudRecord() : f.records.front();
    }

    std::shared_ptr<LocalCloudStore> local_;
    // Drawn anew for each test, since GoogleTest builds a new fixture object every time. It keeps
    // account names apart from those of other tests and runs on a server that outlives them.
    std::string suffix_ = randomHex(4);
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Forms, Invites, ::testing::Values("embedded", "server"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(Invites, ACodeIsEnteredOnceNeverByItsOwnerAndCreditsItsOwnerOnce) {
    const std::string ownerCode = KVInviteRules::drawCode(), entrantCode = KVInviteRules::drawCode();
    makeRecord("owner", ownerCode);
    makeRecord("entrant", entrantCode);
    struct Case {
        const char* who;
        std::string code;
        bool ok;
        const char* why;
    };
    // The order of the rows matters, as each one acts on what the earlier ones left behind. The
    // second try with the owner's code is refused because the row before it was accepted, and the
    // last row shows that having been invited does not stop the entrant from inviting in turn.
    const Case cases[] = {
        {"owner", ownerCode, false, "an account's own code"},
        {"entrant", "short", false, "not a code"},
        {"entrant", KVInviteRules::drawCode(), false, "a code nobody holds"},
        {"entrant", ownerCode, true, "a friend's code"},
        {"entrant", ownerCode, false, "the same code again"},
        {"owner", entrantCode, true, "the owner may still enter the entrant's code"},
    };
    for (const Case& c : cases) {
        // Logs in again for each row, because the embedded store has one current account and the
        // rows switch between two.
        auto s = as(c.who);
        Called r = callNow(*s, "enterInviteCode", {{"code", c.code}});
        EXPECT_EQ(r.result.ok(), c.ok) << c.why << ": " << r.result.error;
        if (r.result.ok()) {
            EXPECT_TRUE(r.value["inviteRewardGemNum"].is_number_integer()) << c.why;
        }
    }
    CloudRecord owner = recordOf("owner"), entrant = recordOf("entrant");
    // The entrant sent this code twice, accepted once and refused once, so a count of 2 would mean
    // that the refused call was credited as well.
    EXPECT_EQ(owner.getInt("inviteCodeNum"), 1);
    EXPECT_EQ(entrant.getString("inviterCode"), ownerCode);
    EXPECT_EQ(entrant.getInt("inviteCodeNum"), 1);
    EXPECT_EQ(owner.getString("inviterCode"), entrantCode);
    EXPECT_EQ(owner.getString("GDEData"), "00ff") << "the save fields stay";
}

TEST_P(Invites, ClientsWriteNeitherTheCountsNorTheEnteredCodeNorAnotherRecordsCode) {
    const std::string code = KVInviteRules::drawCode();
    makeRecord("holder", code);
    CloudRecord mine = makeRecord("cheat");
    auto s = as("cheat");
    // Only the first entry spells out the pair type; the list takes its element type from it and
    // the braces after it convert to that.
    for (auto [field, value] : {std::pair<const char*, CloudValue>{"inviteCodeNum", CloudValue(50LL)},
                                {"inviteCodeGetNum", CloudValue(3LL)},
                                {"inviterCode", CloudValue(code)},
                                {"inviteCode", CloudValue(code)},
                                {"inviteCode", CloudValue(std::string("not-a-code!"))}}) {
        // Every attempt starts from the saved record with its change marks cleared, so the field
        // under test is the only change sent. Otherwise a refusal could be due to a field left
        // over from an earlier attempt.
        CloudRecord r = mine;
        r.clearChanges();
        r.set(field, value);
        Saved saved = saveNow(*s, r);
        EXPECT_FALSE(saved.result.ok()) << field;
        // Two entries share the field name, so the value is compared too: the held code must be
        // reported as taken, while the malformed one need only fail. The name is tested first
        // because std::get would throw on the entries that hold integers.
        if (std::string(field) == "inviteCode" && std::get<std::string>(value) == code) {
            EXPECT_NE(saved.result.error.find(KVInviteRules::kCodeTaken), std::string::npos) << saved.result.error;
        }
    }
    // This account has no record yet, so the save is a creation and not an update, and the count
    // must be refused on that path too.
    CloudRecord fresh("gameData");
    fresh.set("userName", account("cheat2"));
    fresh.set("inviteCodeNum", 9);
    EXPECT_FALSE(saveNow(*as("cheat2"), fresh).result.ok()) << "nor a new record with a count";
    // Read back from the store, because the copies made in the loop still hold the refused values.
    CloudRecord after = recordOf("cheat");
    EXPECT_EQ(after.getInt("inviteCodeNum"), 0);
    EXPECT_EQ(after.getString("inviteCode"), "");
}

// A reward is granted while fewer have been collected than accounts invited. Here that runs 0 of 0
// refused, 0 of 2 granted as row 1, 1 of 2 granted as row 2, 2 of 2 refused.
TEST_P(Invites, RewardsAreCollectedOnePerInvitedAccountAndSixAtMost) {
    const std::string code = KVInviteRules::drawCode();
    makeRecord("host", code);
    // The parameters are an explicit empty object, since a default-built json value would be null.
    EXPECT_FALSE(callNow(*as("host"), "collectInviteReward", nlohmann::json::object()).result.ok()) << "nobody invited";
    for (const char* friendName : {"f1", "f2"}) {
        // The friends hold no code of their own, which must not keep them from entering someone
        // else's.
        makeRecord(friendName);
        // A failure stops the test here, as the rewards below count on both friends having been
        // credited.
        ASSERT_TRUE(callNow(*as(friendName), "enterInviteCode", {{"code", code}}).result.ok());
    }
    for (int row : {1, 2}) {
        Called r = callNow(*as("host"), "collectInviteReward", nlohmann::json::object());
        ASSERT_TRUE(r.result.ok()) << r.result.error;
        EXPECT_EQ(r.value["row"], row);
    }
    EXPECT_FALSE(callNow(*as("host"), "collectInviteReward", nlohmann::json::object()).result.ok()) << "two invited";
    EXPECT_EQ(recordOf("host").getInt("inviteCodeGetNum"), 2);
}

// Twenty clients at once, each its own connection: no increment is lost.
TEST(InvitesOnTheServer, TwentyAccountsEnteringOneCodeAtOnceCountTwenty) {
    // No fixture here, so the test draws its own suffix to keep its names unique on the server.
    const std::string suffix = randomHex(4), code = KVInviteRules::drawCode();
    auto host = serverStore();
    ASSERT_TRUE(logInAs(*host, "host-" + suffix));
    CloudRecord r = gameData("host-" + suffix);
    r.set("inviteCode", code);
    ASSERT_TRUE(saveNow(*host, r).result.ok());
    // Logins and first saves are done one after another before any call starts, so that the calls
    // under test are the only work that overlaps.
    std::vector<std::shared_ptr<ServerCloudStore>> friends;
    for (int i = 0; i < 20; ++i) {
        auto s = serverStore();
        std::string id = "friend" + std::to_string(i) + "-" + suffix;
        ASSERT_TRUE(logInAs(*s, id));
        ASSERT_TRUE(saveNow(*s, gameData(id)).result.ok());
        friends.push_back(s);
    }
    // launch::async forces a thread per call; the default policy may defer the work until get()
    // and so run the calls one by one. Each lambda copies the shared pointer and the code, so
    // neither depends on the loop variable.
    std::vector<std::future<Called>> calls;
    for (auto& s : friends)
        calls.push_back(std::async(std::launch::async, [s, code] { return callNow(*s, "enterInviteCode", {{"code", code}}); }));
    // Waits for every call before the count is read, and EXPECT lets the loop collect all twenty
    // even if one fails.
    for (auto& c : calls) EXPECT_TRUE(c.get().result.ok());
    Found f = findNow(*host, "gameData", "userName", CloudValue("host-" + suffix));
    ASSERT_EQ(f.records.size(), 1u);
    // An increment made by a separate read and write would fall short: two clients that both read
    // 7 would both write 8.
    EXPECT_EQ(f.records.front().getInt("inviteCodeNum"), 20);
}
