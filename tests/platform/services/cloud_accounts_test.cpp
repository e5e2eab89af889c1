// What both the embedded store and the networked server promise about accounts: a
// log-in only the account's own installation can make, records only their owner can see or change,
// saves that keep the fields they do not set, and the SMS functions.
#include "cloud_test_support.h"
#include "platform/services/local_cloud_store.h"
#include "platform/services/password_hash.h"
#include "support/cloud_server.h"
#include "support/identity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace platform;

namespace {

// Written by the embedded store's SMS callback and read by lastCode, which may be on different
// threads, hence the mutex. It is shared by the tests of this file, and a new code for a number
// replaces the old one.
std::map<std::string, std::string> localOutbox;
std::mutex localOutboxMutex;

// Runs each test twice through the common store interface: the parameter "server" picks the
// networked store, and any other value an embedded one made afresh for the test.
class Accounts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (networked()) {
            store_ = serverStore();
        } else {
            LocalCloudOptions o;
            // With no wait between codes, a request is not refused for coming too soon.
            o.smsResendWait = std::chrono::seconds(0);
            o.deliverSms = [](const std::string& phone, const std::string& code) {
                std::lock_guard lock(localOutboxMutex);
                localOutbox[phone] = code;
            };
            store_ = std::make_shared<LocalCloudStore>(o);
        }
    }
    bool networked() const { return std::string(GetParam()) == "server"; }
    // Accounts of this test alone: the server outlives it.
    std::string account(const std::string& who) { return who + "-" + suffix_; }
    // Turns the asynchronous log-in into a blocking call. The store calls proof with its nonce and
    // expects a token made for that nonce. The completion refers to the local promise, which works
    // because this function waits until the completion has set it; a log-in that never completed
    // would hang the test.
    UserAnswer logInWith(const std::string& id, CloudStore::IdentityProof proof) {
        std::promise<UserAnswer> p;
        store_->logInWith("games", id, std::move(proof),
                          [&](const CloudResult& r, CloudUser u) { p.set_value({r, std::move(u)}); });
        return p.get_future().get();
    }
    UserAnswer logInAs(const std::string& id) { return logInWith(id, proofOf(id)); }
    // If no embedded code was delivered for the number, the map lookup gives an empty string,
    // which the caller's check for six characters catches.
    std::string lastCode(const std::string& phone) {
        if (networked()) return outboxCode(phone);
        std::lock_guard lock(localOutboxMutex);
        return localOutbox[phone];
    }
    // Calls a store function by name and blocks for the answer. Pass result to learn whether it
    // succeeded, since the returned value alone does not tell.
    nlohmann::json call(const std::string& name, const nlohmann::json& params, CloudResult* result = nullptr) {
        std::promise<std::pair<CloudResult, nlohmann::json>> p;
        store_->callFunction(name, params, [&](const CloudResult& r, nlohmann::json v) { p.set_value({r, std::move(v)}); });
        auto [r, v] = p.get_future().get();
        if (result) *result = r;
        return v;
    }

    std::shared_ptr<CloudStore> store_;
    // Keeps the accounts of one test apart from those of other tests and runs. Other code here
    // relies on its being hexadecimal and at least four characters long.
    std::string suffix_ = randomHex(4);
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Forms, Accounts, ::testing::Values("embedded", "server"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(Accounts, OnlyTheInstallationThatMadeAnAccountLogsItIn) {
    std::string a = account("alice"), b = account("bob");
    // Has to be the same key that proofOf(a) signs with: the first log-in below ties the account
    // to it, and the later logInAs(a) must reach the same user.
    const InstallationKey mine = installationOf(a);
    std::string used;  // a token that logged in once
    auto first = logInWith(a, [&](const std::string& nonce) {
        // Keeps the accepted token so that a case below can present it again, when the store has
        // given a new nonce.
        used = issueIdentityToken(mine, a, unixNow() + 600, nonce);
        return used;
    });
    ASSERT_TRUE(first.result.ok()) << first.result.error;
    store_->logOut();
    EXPECT_EQ(logInAs(a).user.objectId, first.user.objectId);  // the same user every time
    store_->logOut();
    ASSERT_TRUE(logInAs(b).result.ok());
    store_->logOut();

    // Builds a proof that signs with the given key, account and lifetime. An empty nonce means the
    // one the store gives; any other value replaces it. The inner lambda copies its values because
    // it runs after made has returned and its parameters are gone.
    auto made = [&](const InstallationKey& key, const std::string& id, long long life, std::string nonce = {}) {
        return [key, id, life, nonce](const std::string& given) {
            return issueIdentityToken(key, id, unixNow() + life, nonce.empty() ? given : nonce);
        };
    };
    struct Case {
        const char* what;
        std::string id;
        // Each row built with made departs from a good log-in of this account in one thing only:
        // the key, the account signed for, the lifetime or the nonce. So a refusal can be traced
        // to that one check.
        CloudStore::IdentityProof proof;
    } refused[] = {
        {"a second installation claiming the account", a, made(InstallationKey::generate(), a, 600)},
        {"another account's installation claiming it", a, made(installationOf(b), a, 600)},
        {"a token signed for another account", a, made(mine, b, 600)},
        {"expired", a, made(mine, a, -5)},
        {"living too long", a, made(mine, a, 2 * kIdentityTokenMaxLife)},
        {"a nonce the store never gave", a, made(mine, a, 600, std::string(32, 'a'))},
        {"a token used before", a, [&](const std::string&) { return used; }},
        {"not a token", a, [](const std::string&) { return std::string("garbage"); }},
        {"empty", a, [](const std::string&) { return std::string(); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(logInWith(c.id, c.proof).result.ok());
        // The store was logged out before the loop, so a current user here could only come from
        // the attempt that was refused.
        EXPECT_FALSE(store_->currentUser());
    }
    EXPECT_EQ(logInAs(a).user.objectId, first.user.objectId);  // nothing above moved the account
}

TEST_P(Accounts, AnotherAccountCanNeitherFindNorOverwriteARecord) {
    std::string a = account("alice"), b = account("bob");
    ASSERT_TRUE(logInAs(a).result.ok());
    // Saved while a is logged in, which makes a the owner of the record.
    auto mine = saveNow(*store_, gameData(a));
    ASSERT_TRUE(mine.result.ok()) << mine.result.error;
    store_->logOut();

    ASSERT_TRUE(logInAs(b).result.ok());
    auto found = findNow(*store_, "gameData", "userName", a);
    // The search succeeds with no records instead of failing, so the answer does not reveal that a
    // matching record exists.
    ASSERT_TRUE(found.result.ok()) << found.result.error;
    EXPECT_TRUE(found.records.empty());
    CloudRecord theirs = mine.record;  // known by its id all the same
    theirs.set("GDEData", "stolen");
    EXPECT_FALSE(saveNow(*store_, theirs).result.ok());
    store_->logOut();

    ASSERT_TRUE(logInAs(a).result.ok());
    // Reading the record back as its owner shows that the refused save wrote nothing, not merely
    // that it reported an error.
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
    // A suffix that starts with 4071 gives ABCDEFGH4071 and, after the replacement, ABCDEFGH4Z71:
    // twelve characters without a 0.
    std::replace(code.begin(), code.end(), '0', 'Z');
    invite.set("inviteCode", code);
    ASSERT_TRUE(saveNow(*store_, invite).result.ok());

    CloudRecord upload("gameData");
    // Marks the record as already stored under this id without loading its fields, so the save is
    // an update that carries gem alone. The times come from before the invite code was added, so
    // this caller knows nothing of that code, yet it must survive.
    upload.setStored(made.record.objectId(), *made.record.createdAt(), *made.record.updatedAt());
    upload.set("gem", 40);
    auto saved = saveNow(*store_, upload);
    ASSERT_TRUE(saved.result.ok()) << saved.result.error;
    // Equal times are allowed, since two saves may fall within the same tick of the clock.
    EXPECT_GE(*saved.record.updatedAt(), *made.record.updatedAt());

    auto now = findNow(*store_, "gameData", "userName", a).records.at(0);
    EXPECT_EQ(now.getInt("gem"), 40);
    EXPECT_EQ(now.getString("GDEData"), "00ff");
    EXPECT_EQ(now.getString("inviteCode"), code);
}

TEST_P(Accounts, AnSmsCodeVerifiesOnceForItsNumberOnly) {
    // Three hexadecimal digits give 0 to 4095, so the last part runs from 1000 to 5095 and always
    // has four digits. For example 0a3 is 163, which gives 13800001163, an eleven-digit number.
    std::string phone = "1380000" + std::to_string(1000 + std::stoi(suffix_.substr(0, 3), nullptr, 16) % 9000);
    ASSERT_TRUE(logInAs(account("sms")).result.ok());
    CloudResult r;
    call("requestSmsCode", {{"phone", phone}}, &r);
    ASSERT_TRUE(r.ok()) << r.error;
    std::string code = lastCode(phone);
    ASSERT_EQ(code.size(), 6u);

    // True only if the request succeeded and the code matched; a failed request and a plain no
    // look the same to the checks below.
    auto verify = [&](const std::string& number, const std::string& c) {
        std::promise<bool> p;
        store_->verifySmsCode(number, c, [&](const CloudResult& res, bool ok) { p.set_value(res.ok() && ok); });
        return p.get_future().get();
    };
    EXPECT_FALSE(verify("13900000000", code));
    // The wrong code is chosen to differ from the real one even if that happens to be 000000. This
    // try and the one before it must not spend the code, because the next line still needs it.
    EXPECT_FALSE(verify(phone, code == "000000" ? "111111" : "000000"));
    EXPECT_TRUE(verify(phone, code));
    EXPECT_FALSE(verify(phone, code));  // spent
    call("requestSmsCode", {{"phone", "not a number"}}, &r);
    EXPECT_FALSE(r.ok());
}
