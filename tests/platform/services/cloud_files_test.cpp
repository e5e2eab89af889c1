/*
 * Checks what the embedded cloud store keeps on disk and how it starts from files that are old or
 * damaged, along with its SMS codes. The restart tests open a store on a temporary folder, let it
 * go and open a second one there, so whatever the second knows came from the files. The helpers
 * turn callback requests into blocking calls, which lets each test read as a plain sequence of
 * steps.
 */
#include "cloud_test_support.h"
#include "log_capture.h"
#include "platform/engine/files.h"
#include "platform/services/fake_cloud_store.h"
#include "support/identity.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <future>

using namespace platform;
namespace fs = std::filesystem;

namespace {

LocalCloudOptions embedded(const fs::path& folder) {
    LocalCloudOptions o;
    o.folder = folder;
    // The cost of hashing a password grows with this count, and every sign-up and log-in pays it.
    o.passwordIterations = 1000;
    return o;
}

// Lists the files a store has renamed out of the way, known by the marker in their names. It does
// not look into subfolders, and it throws if dir does not exist.
std::vector<fs::path> setAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".unreadable-") != std::string::npos) out.push_back(e.path());
    return out;
}

bool verifyNow(CloudStore& s, const std::string& phone, const std::string& code) {
    std::promise<bool> p;
    s.verifySmsCode(phone, code, [&](const CloudResult& r, bool ok) { p.set_value(r.ok() && ok); });
    return p.get_future().get();
}

CloudResult requestNow(CloudStore& s, const std::string& phone) {
    std::promise<CloudResult> p;
    s.requestSmsCode(phone, [&](const CloudResult& r) { p.set_value(r); });
    return p.get_future().get();
}

}  // namespace

TEST(EmbeddedCloudStore, RecordsAndUsersSurviveARestartWithoutThePassword) {
    TempDir dir;
    std::string id;
    {
        // The block ends the first store before the second opens the same folder, so nothing can
        // be carried over in memory.
        LocalCloudStore store(embedded(dir / "cloud"));
        ASSERT_TRUE(signUpNow(store, "player1", "correct horse").result.ok());
        CloudRecord r("gameData");
        r.set("userName", "player1");
        r.set("version", "1.10.0");
        // Too large for 32 bits, so a value narrowed on the way to disk or back would show up
        // below.
        r.set("onlineTime", CloudValue(123456789012LL));
        id = saveNow(store, r).record.objectId();
    }
    EXPECT_TRUE(fs::exists(dir / "cloud" / "records" / "gameData.json"));
    auto users = files::readAll(dir / "cloud" / "users.json").value_or("");
    EXPECT_EQ(users.find("correct horse"), std::string::npos);
    // Also proves that the file was read: a missing one gives an empty string, which would pass
    // the check for the plain password.
    EXPECT_NE(users.find("pbkdf2-sha256$"), std::string::npos);

    LocalCloudStore again(embedded(dir / "cloud"));
    EXPECT_TRUE(findNow(again, "gameData", "userName", std::string("player1")).records.empty());  // not logged in
    EXPECT_TRUE(logInNow(again, "player1", "correct horse").result.ok());
    auto found = findNow(again, "gameData", "userName", std::string("player1")).records;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].objectId(), id);
    EXPECT_EQ(found[0].getText("version"), "1.10.0");
    EXPECT_EQ(found[0].getInt("onlineTime"), 123456789012LL);
    // The record belongs to player1 after the restart as well.
    again.logOut();
    ASSERT_TRUE(signUpNow(again, "player2", "pw").result.ok());
    // This copy was found while player1 was logged in and still carries its id, so the save tries
    // to update that record as player2.
    found[0].set("version", "9.9.9");
    EXPECT_FALSE(saveNow(again, found[0]).result.ok());
}

TEST(EmbeddedCloudStore, ADamagedFileIsSetAsideAndLoggedNeverHalfLoaded) {
    TempDir dir;
    // The second text starts with a sound record whose userName is x, followed by one without
    // times. A store that kept the good part would find x, so one bad record must reject the whole
    // file.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"not json", "{\"records\": [ {\"objectId\": \"a\""},
        {"a record without times", R"({"records":[{"objectId":"a","owner":"","createdAt":1,"updatedAt":1,"fields":{"userName":"x"}},
                                                  {"objectId":"b","owner":"","fields":{"userName":"y"}}]})"},
        {"a field of a strange type", R"({"records":[{"objectId":"a","owner":"","createdAt":1,"updatedAt":1,"fields":{"userName":["x"]}}]})"},
    };
    for (const auto& [what, text] : damages) {
        // Clears the files set aside by the previous case, so the count of one below belongs to
        // this case alone.
        fs::remove_all(dir / "cloud");
        fs::create_directories(dir / "cloud" / "records");
        ASSERT_TRUE(files::writeAtomic(dir / "cloud" / "records" / "gameData.json", text));
        // Made anew for each case, so an earlier message cannot satisfy the check, and before the
        // store, so that a message logged while it opens is caught too.
        LogCapture log;
        LocalCloudStore store(embedded(dir / "cloud"));
        // Searching first means the checks below hold whether the file is read when the store
        // opens or on first use.
        auto found = findNow(store, "gameData", "userName", std::string("x"));
        EXPECT_TRUE(found.result.ok()) << what;
        EXPECT_TRUE(found.records.empty()) << what;
        EXPECT_TRUE(log.has("gameData.json is damaged")) << what;
        auto aside = setAside(dir / "cloud" / "records");
        ASSERT_EQ(aside.size(), 1u) << what;
        // The damaged file is kept byte for byte, so its content can still be recovered by hand.
        EXPECT_EQ(files::readAll(aside[0]).value_or(""), text) << what;

        CloudRecord fresh("gameData");
        fresh.set("userName", "x");
        EXPECT_TRUE(saveNow(store, fresh).result.ok()) << what;
        EXPECT_EQ(findNow(store, "gameData", "userName", std::string("x")).records.size(), 1u) << what;
    }
}

TEST(EmbeddedCloudStore, ADamagedUsersFileIsSetAsideAndSignUpStillWorks) {
    TempDir dir;
    fs::create_directories(dir / "cloud");
    // Valid JSON of the wrong shape: users is a number where a list is needed, so parsing alone
    // would not notice the damage.
    ASSERT_TRUE(files::writeAtomic(dir / "cloud" / "users.json", "{\"users\": 3}"));
    LogCapture log;
    LocalCloudStore store(embedded(dir / "cloud"));
    EXPECT_TRUE(signUpNow(store, "again", "pw").result.ok());
    EXPECT_TRUE(log.has("users.json is damaged"));
    EXPECT_EQ(setAside(dir / "cloud").size(), 1u);
}

TEST(EmbeddedCloudStore, SmsCodesVerifyOnceAndResistGuessing) {
    std::map<std::string, std::string> sent;
    // The map and its mutex are declared before the store, so they outlive it and its delivery
    // callback can still use them.
    std::mutex m;
    LocalCloudOptions o;
    o.smsResendWait = std::chrono::seconds(0);
    o.deliverSms = [&](const std::string& phone, const std::string& code) {
        std::lock_guard lock(m);
        sent[phone] = code;
    };
    LogCapture log;
    LocalCloudStore store(o);
    const std::string phone = "13812345678";
    ASSERT_TRUE(requestNow(store, phone).ok());
    std::string code;
    {
        std::lock_guard lock(m);
        code = sent[phone];
    }
    ASSERT_EQ(code.size(), 6u);
    EXPECT_FALSE(log.has(code));  // the code goes to the phone, not to the log
    EXPECT_FALSE(log.has(phone));
    std::string wrong = code == "000000" ? "000001" : "000000";
    EXPECT_FALSE(verifyNow(store, "13800000000", code));
    EXPECT_FALSE(verifyNow(store, phone, wrong));
    EXPECT_TRUE(verifyNow(store, phone, code));
    EXPECT_FALSE(verifyNow(store, phone, code));  // spent

    // The first code is spent, so the guessing test needs a new one. This works straight away only
    // because the resend wait is zero.
    ASSERT_TRUE(requestNow(store, phone).ok());
    {
        std::lock_guard lock(m);
        code = sent[phone];
    }
    wrong = code == "000000" ? "000001" : "000000";
    // One wrong guess earlier left the code usable; after five, even the right code is refused on
    // the sixth try.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(verifyNow(store, phone, wrong));
    EXPECT_FALSE(verifyNow(store, phone, code));  // too many guesses spent it

    EXPECT_FALSE(requestNow(store, "12ab").ok());
}

TEST(EmbeddedCloudStore, AskingForAnotherCodeTooSoonFails) {
    auto now = std::chrono::system_clock::now();
    LocalCloudOptions o;
    // Reads the test's variable by reference, so adding to now moves the store's clock without any
    // real waiting.
    o.now = [&] { return now; };
    LocalCloudStore store(o);
    EXPECT_TRUE(requestNow(store, "13812345678").ok());
    now += std::chrono::seconds(30);
    EXPECT_FALSE(requestNow(store, "13812345678").ok());
    // This is 61 s after the first code, while the refused request came at 30 s. The default wait
    // therefore ends somewhere between the two.
    now += std::chrono::seconds(31);
    EXPECT_TRUE(requestNow(store, "13812345678").ok());
}

TEST(FakeCloudStore, ShowsTheSmsCodeItSent) {
    FakeCloudStore store;
    ASSERT_TRUE(requestNow(store, "+8613812345678").ok());
    // The fake remembers the code itself, so no delivery callback has to be set up. The number
    // with its + prefix must be given in the same form throughout.
    auto code = store.lastSmsCode("+8613812345678");
    EXPECT_TRUE(verifyNow(store, "+8613812345678", code));
}

// Users file of before the installation keys: the account takes the first key it shows,
// keeps it across a restart, and no other key logs it in afterwards.
TEST(EmbeddedCloudStore, AnAccountOfBeforeTheKeysIsBoundToItsFirstKey) {
    TempDir dir;
    fs::create_directories(dir / "cloud");
    // The entry holds no key. Its login joins the provider and the account id that logIn passes
    // below, games and local-old, which is how the store finds it.
    ASSERT_TRUE(files::writeAtomic(dir / "cloud" / "users.json",
                                   R"({"users":[{"objectId":"u0","userName":"x","email":"","password":"",)"
                                   R"("login":"games:local-old"}]})"));
    auto logIn = [&](CloudStore& s, const InstallationKey& key) {
        std::promise<UserAnswer> p;
        s.logInWith("games", "local-old", proofBy(key, "local-old"),
                    [&](const CloudResult& r, CloudUser u) { p.set_value({r, std::move(u)}); });
        return p.get_future().get();
    };
    InstallationKey first = InstallationKey::generate(), other = InstallationKey::generate();
    {
        LocalCloudStore store(embedded(dir / "cloud"));
        auto in = logIn(store, first);
        ASSERT_TRUE(in.result.ok()) << in.result.error;
        // The old user id shows that the log-in took over the existing entry and did not create a
        // second account.
        EXPECT_EQ(in.user.objectId, "u0");
    }
    LocalCloudStore store(embedded(dir / "cloud"));
    // The other key goes first on purpose: had the binding not been written to disk, this store
    // would accept it as the first key it sees.
    EXPECT_FALSE(logIn(store, other).result.ok());
    EXPECT_EQ(logIn(store, first).user.objectId, "u0");
}
