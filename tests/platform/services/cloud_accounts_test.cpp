// What both the embedded store and the networked server promise about accounts: a
// log-in the games service vouches for, records only their owner can see or change,
// saves that keep the fields they do not set, and the SMS functions.
#include "cloud_test_support.h"
#include "platform/services/identity_token.h"
#include "platform/services/local_cloud_store.h"
#include "platform/services/password_hash.h"
#include "support/cloud_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace platform;

namespace {

constexpr const char* kLocalKey = "embedded-test-key";
std::map<std::string, std::string> localOutbox;
std::mutex localOutboxMutex;

long long unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class Accounts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (networked()) {
            store_ = serverStore();
            key_ = cloudServer().identityKey;
        } else {
            LocalCloudOptions o;
            o.identityKey = kLocalKey;
            o.smsResendWait = std::chrono::seconds(0);
            o.deliverSms = [](const std::string& phone, const std::string& code) {
                std::lock_guard lock(localOutboxMutex);
                localOutbox[phone] = code;
            };
            store_ = std::make_shared<LocalCloudStore>(o);
            key_ = kLocalKey;
        }
    }
    bool networked() const { return std::string(GetParam()) == "server"; }
    // Accounts of this test alone: the server outlives it.
    std::string account(const std::string& who) { return who + "-" + suffix_; }
    UserAnswer logInWith(const std::string& id, const std::string& token) {
        std::promise<UserAnswer> p;
        store_->logInWith("games", id, token, [&](const CloudResult& r, CloudUser u) { p.set_value({r, std::move(u)}); });
        return p.get_future().get();
    }
    UserAnswer logInAs(const std::string& id) { return logInWith(id, issueIdentityToken(key_, id, unixNow() + 600)); }
    std::string lastCode(const std::string& phone) {
        if (networked()) return outboxCode(phone);
        std::lock_guard lock(localOutboxMutex);
        return localOutbox[phone];
    }
    nlohmann::json call(const std::string& name, const nlohmann::json& params, CloudResult* result = nullptr) {
        std::promise<std::pair<CloudResult, nlohmann::json>> p;
        store_->callFunction(name, params, [&](const CloudResult& r, nlohmann::json v) { p.set_value({r, std::move(v)}); });
        auto [r, v] = p.get_future().get();
        if (result) *result = r;
        return v;
    }

    std::shared_ptr<CloudStore> store_;
    std::string key_;
    std::string suffix_ = randomHex(4);
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Forms, Accounts, ::testing::Values("embedded", "server"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(Accounts, TheGamesServiceVouchesForTheAccountAndNothingElseLogsItIn) {
    std::string a = account("alice");
    auto first = logInAs(a);
    ASSERT_TRUE(first.result.ok()) << first.result.error;
    store_->logOut();
    EXPECT_EQ(logInAs(a).user.objectId, first.user.objectId);  // the same user every time
    store_->logOut();

    struct Case {
        const char* what;
        std::string token;
    } refused[] = {
        {"another key", issueIdentityToken("not-the-key", a, unixNow() + 600)},
        {"another account's token", issueIdentityToken(key_, account("bob"), unixNow() + 600)},
        {"expired", issueIdentityToken(key_, a, unixNow() - 5)},
        {"living too long", issueIdentityToken(key_, a, unixNow() + 2 * kIdentityTokenMaxLife)},
        {"not a token", "garbage"},
        {"empty", ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(logInWith(a, c.token).result.ok());
        EXPECT_FALSE(store_->currentUser());
    }
}

TEST_P(Accounts, AnotherAccountCanNeitherFindNorOverwriteARecord) {
    std::string a = account("alice"), b = account("bob");
    ASSERT_TRUE(logInAs(a).result.ok());
    auto mine = saveNow(*store_, gameData(a));
    ASSERT_TRUE(mine.result.ok()) << mine.result.error;
    store_->logOut();

    ASSERT_TRUE(logInAs(b).result.ok());
    auto found = findNow(*store_, "gameData", "userName", a);
    ASSERT_TRUE(found.result.ok()) << found.result.error;
    EXPECT_TRUE(found.records.empty());
    CloudRecord theirs = mine.record;  // known by its id all the same
    theirs.set("GDEData", "stolen");
    EXPECT_FALSE(saveNow(*store_, theirs).result.ok());
    store_->logOut();

    ASSERT_TRUE(logInAs(a).result.ok());
    auto back = findNow(*store_, "gameData", "userName", a).records;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].getString("GDEData"), "00ff");
}

TEST_P(Accounts, ASaveKeepsTheFieldsItDoesNotSet) {
    std::string a = account("carol");
    ASSERT_TRUE(logInAs(a).result.ok());
    auto made = saveNow(*store_, gameData(a));
    ASSERT_TRUE(made.result.ok()) << made.result.error;

    CloudRecord invite = findNow(*store_, "gameData", "userName", a).records.at(0);
    // A code of the invite alphabet (no 0) that no earlier run holds.
    std::string code = "ABCDEFGH" + suffix_.substr(0, 4);
    std::replace(code.begin(), code.end(), '0', 'Z');
    invite.set("inviteCode", code);
    ASSERT_TRUE(saveNow(*store_, invite).result.ok());

    CloudRecord upload("gameData");
    upload.setStored(made.record.objectId(), *made.record.createdAt(), *made.record.updatedAt());
    upload.set("gem", 40);
    auto saved = saveNow(*store_, upload);
    ASSERT_TRUE(saved.result.ok()) << saved.result.error;
    EXPECT_GE(*saved.record.updatedAt(), *made.record.updatedAt());

    auto now = findNow(*store_, "gameData", "userName", a).records.at(0);
    EXPECT_EQ(now.getInt("gem"), 40);
    EXPECT_EQ(now.getString("GDEData"), "00ff");
    EXPECT_EQ(now.getString("inviteCode"), code);
}

TEST_P(Accounts, AnSmsCodeVerifiesOnceForItsNumberOnly) {
    std::string phone = "1380000" + std::to_string(1000 + std::stoi(suffix_.substr(0, 3), nullptr, 16) % 9000);
    CloudResult r;
    call("requestSmsCode", {{"phone", phone}}, &r);
    ASSERT_TRUE(r.ok()) << r.error;
    std::string code = lastCode(phone);
    ASSERT_EQ(code.size(), 6u);

    auto verify = [&](const std::string& number, const std::string& c) {
        std::promise<bool> p;
        store_->verifySmsCode(number, c, [&](const CloudResult& res, bool ok) { p.set_value(res.ok() && ok); });
        return p.get_future().get();
    };
    EXPECT_FALSE(verify("13900000000", code));
    EXPECT_FALSE(verify(phone, code == "000000" ? "111111" : "000000"));
    EXPECT_TRUE(verify(phone, code));
    EXPECT_FALSE(verify(phone, code));  // spent
    call("requestSmsCode", {{"phone", "not a number"}}, &r);
    EXPECT_FALSE(r.ok());
}
