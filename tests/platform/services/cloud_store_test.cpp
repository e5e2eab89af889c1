/*
 * Runs one set of contract tests against both the embedded store and the fake, so tests built on
 * the fake can expect the same behaviour from it. Requests complete on a worker thread; the
 * helpers wait for that, while one test follows a result through the engine's inbox to the main
 * thread. The last tests cover what is special to the fake, such as failures on demand, and how
 * record fields convert when read.
 */
#include "cloud_test_support.h"
#include "platform/engine/engine.h"
#include "platform/services/fake_cloud_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform;

namespace {

// The contract holds for the desktop's embedded store and for the test fake alike.
struct StoreKind {
    const char* name;
    bool embedded;
};
// GoogleTest finds this through the namespace of StoreKind and uses it to show the parameter by
// name instead of as raw bytes.
void PrintTo(const StoreKind& k, std::ostream* out) { *out << k.name; }

class CloudContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam().embedded) {
            LocalCloudOptions o;
            o.folder = dir_.path() / "cloud";
            o.delay = std::chrono::milliseconds(5);
            o.passwordIterations = 1000;
            store_ = std::make_unique<LocalCloudStore>(o);
        } else {
            store_ = std::make_unique<FakeCloudStore>();
        }
    }
    // Declared before store_, so the store is destroyed first and its folder is still there while
    // it shuts down.
    TempDir dir_;
    std::unique_ptr<LocalCloudStore> store_;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Forms, CloudContract, ::testing::Values(StoreKind{"embedded", true}, StoreKind{"fake", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CloudContract, FindsByOneFieldAndUpdatesOnlyTheChangedFields) {
    auto first = saveNow(*store_, gameData("alice"));
    ASSERT_TRUE(first.result.ok()) << first.result.error;
    EXPECT_FALSE(first.record.objectId().empty());
    saveNow(*store_, gameData("bob"));

    auto found = findNow(*store_, "gameData", "userName", std::string("alice"));
    ASSERT_TRUE(found.result.ok());
    ASSERT_EQ(found.records.size(), 1u);
    CloudRecord rec = found.records[0];
    EXPECT_EQ(rec.objectId(), first.record.objectId());
    // A record that comes from a search has nothing pending, so the save below sends only the two
    // fields set after it.
    EXPECT_TRUE(rec.changedFields().empty());
    rec.set("gem", 40);
    rec.set("inviteCode", "abcdefghjkmn");
    auto updated = saveNow(*store_, rec);
    ASSERT_TRUE(updated.result.ok());

    auto again = findNow(*store_, "gameData", "inviteCode", std::string("abcdefghjkmn")).records;
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].getInt("gem"), 40);
    EXPECT_EQ(again[0].getString("GDEData"), "00ff");
    EXPECT_EQ(again[0].getString("userName"), "alice");
    EXPECT_GE(*again[0].updatedAt(), *first.record.updatedAt());

    EXPECT_TRUE(findNow(*store_, "gameData", "userName", std::string("carol")).records.empty());
    // Searching a collection that was never written to gives an empty list, just like a search
    // without a match.
    EXPECT_TRUE(findNow(*store_, "gameParam", "Param", std::string("ALL")).records.empty());
    // Both records began with gem 12; the update moved alice to 40, so one is left.
    EXPECT_EQ(findNow(*store_, "gameData", "gem", 12).records.size(), 1u);  // bob
}

TEST_P(CloudContract, AnAccountCanNeitherFindNorOverwriteAnotherAccountsRecord) {
    ASSERT_TRUE(signUpNow(*store_, "userA", "pw-a").result.ok());
    auto mine = saveNow(*store_, gameData("A"));
    ASSERT_TRUE(mine.result.ok());
    store_->logOut();

    ASSERT_TRUE(signUpNow(*store_, "userB", "pw-b").result.ok());
    EXPECT_TRUE(findNow(*store_, "gameData", "userName", std::string("A")).records.empty());
    CloudRecord theirs = mine.record;  // known by its id all the same
    theirs.set("GDEData", "stolen");
    auto refused = saveNow(*store_, theirs);
    EXPECT_FALSE(refused.result.ok());
    // The reason is checked too, so a save that failed for some unrelated cause would not pass.
    EXPECT_NE(refused.result.error.find("another account"), std::string::npos);
    EXPECT_TRUE(saveNow(*store_, gameData("B")).result.ok());
    store_->logOut();

    ASSERT_TRUE(logInNow(*store_, "userA", "pw-a").result.ok());
    CloudRecord back = findNow(*store_, "gameData", "userName", std::string("A")).records.at(0);
    EXPECT_EQ(back.getString("GDEData"), "00ff");
    back.set("gem", 99);
    EXPECT_TRUE(saveNow(*store_, back).result.ok());

    // Records saved with nobody logged in belong to no one.
    store_->logOut();
    auto open = saveNow(*store_, gameData("nobody")).record;
    ASSERT_TRUE(logInNow(*store_, "userB", "pw-b").result.ok());
    EXPECT_EQ(findNow(*store_, "gameData", "userName", std::string("nobody")).records.size(), 1u);
    // The record has no owner, so userB may change it although it was saved by a session without a
    // user.
    open.set("gem", 1);
    EXPECT_TRUE(saveNow(*store_, open).result.ok());
}

TEST_P(CloudContract, UsersLogInOnlyWithTheirPassword) {
    auto made = signUpNow(*store_, "Keeper", "s3cret-pw");
    ASSERT_TRUE(made.result.ok());
    EXPECT_FALSE(made.user.objectId.empty());
    // Signing up also logs the new user in.
    EXPECT_EQ(store_->currentUser()->userName, "Keeper");
    EXPECT_FALSE(signUpNow(*store_, "keeper", "other").result.ok());  // names ignore case
    store_->logOut();
    EXPECT_FALSE(store_->currentUser());

    // Differs from the real password only in the case of its first letter: names ignore case,
    // passwords do not.
    auto wrong = logInNow(*store_, "Keeper", "S3cret-pw");
    EXPECT_FALSE(wrong.result.ok());
    EXPECT_EQ(wrong.result.error, logInNow(*store_, "nobody", "x").result.error);  // no hint which was wrong
    EXPECT_FALSE(store_->currentUser());
    EXPECT_EQ(logInNow(*store_, "Keeper", "s3cret-pw").user.objectId, made.user.objectId);
}

TEST_P(CloudContract, CompletionsRunOnAWorkerAndReachTheGameThroughTheInbox) {
    Engine engine;
    // Stands for the lifetime of whatever receives the result; the inbox ties each hand-over to
    // it.
    auto owner = std::make_shared<const bool>(true);
    std::thread::id completedOn;
    int seen = -1;
    store_->save(gameData("alice"), [&](const CloudResult&, CloudRecord rec) {
        completedOn = std::this_thread::get_id();
        // Copies the gem value into the posted function, because rec is gone by the time the main
        // thread runs it.
        engine.inbox().post(owner, [&seen, gem = rec.getInt("gem")] { seen = static_cast<int>(gem); });
    });
    // Waits until the completion has run, so completedOn can be read here and the hand-over is
    // already in the inbox.
    store_->waitIdle();
    EXPECT_NE(completedOn, std::this_thread::get_id());
    EXPECT_EQ(seen, -1);  // nothing touches game state before the main thread's next frame
    engine.step();
    EXPECT_EQ(seen, 12);

    // A hand-over whose owner is gone by then is dropped.
    seen = -1;
    store_->find("gameData", "userName", std::string("alice"), [&](const CloudResult&, std::vector<CloudRecord>) {
        engine.inbox().post(owner, [&seen] { seen = 1; });
    });
    store_->waitIdle();
    // Must come after waitIdle, since the completion reads owner by reference on the worker. The
    // hand-over was posted while the owner lived, so the inbox has to check again when it runs the
    // function and must not keep the owner alive itself.
    owner.reset();
    engine.step();
    EXPECT_EQ(seen, -1);
}

TEST_P(CloudContract, ARequestThatCannotStartThrowsAtOnceAndNeverCompletes) {
    std::atomic<int> completions{0};
    // The generic second parameter lets one lambda serve find, save and signUp, whose completions
    // carry different values. The counter is atomic because completions run on a worker.
    auto count = [&](const CloudResult&, auto&&) { ++completions; };
    // A collection is stored in a file of its own name, so a name that contains a path is refused
    // before any work starts.
    EXPECT_THROW(store_->find("../users", "userName", std::string("a"), count), CloudError);
    EXPECT_THROW(store_->find("gameData", "", std::string("a"), count), CloudError);
    EXPECT_THROW(store_->save(CloudRecord(""), count), CloudError);
    EXPECT_THROW(store_->signUp("", "pw", "", count), CloudError);
    EXPECT_THROW(store_->signUp("name", "", "", count), CloudError);
    EXPECT_THROW(store_->requestSmsCode("", [&](const CloudResult&) { ++completions; }), CloudError);
    store_->waitIdle();
    EXPECT_EQ(completions, 0);
    // A request that throws at the start is not counted as made.
    EXPECT_EQ(store_->requestCount(CloudOp::Find), 0);
}

TEST_P(CloudContract, ASavedRecordThatWasRemovedFailsInsteadOfComingBack) {
    CloudRecord ghost("gameData");
    // Having an id turns the save into an update. With no such record in the store it must fail,
    // not create one under that id.
    ghost.setStored("doesNotExist", {}, {});
    ghost.set("gem", 1);
    EXPECT_FALSE(saveNow(*store_, ghost).result.ok());
    EXPECT_TRUE(findNow(*store_, "gameData", "gem", 1).records.empty());
}

TEST(FakeCloudStore, FailsOrRefusesOnDemand) {
    FakeCloudStore store;
    // Applies to the next request of that kind only: the second search below succeeds. Without a
    // status, as for the save, the result is Failed.
    store.failNext(CloudOp::Find, CloudStatus::Cancelled);
    store.failNext(CloudOp::Save);
    auto cancelled = findNow(store, "gameData", "userName", std::string("a"));
    EXPECT_EQ(cancelled.result.status, CloudStatus::Cancelled);
    EXPECT_EQ(saveNow(store, gameData("a")).result.status, CloudStatus::Failed);
    EXPECT_TRUE(findNow(store, "gameData", "userName", std::string("a")).records.empty());  // the failed save wrote nothing
    EXPECT_TRUE(saveNow(store, gameData("a")).result.ok());

    // Unlike failNext this stays in force until it is switched off, and it makes the call throw
    // instead of completing with an error.
    store.refuseToStart(CloudOp::Find);
    bool called = false;
    EXPECT_THROW(store.find("gameData", "userName", std::string("a"), [&](auto&&, auto&&) { called = true; }), CloudError);
    store.refuseToStart(CloudOp::Find, false);
    EXPECT_EQ(findNow(store, "gameData", "userName", std::string("a")).records.size(), 1u);
    store.waitIdle();
    EXPECT_FALSE(called);
    // Counts the cancelled search, the one after the failed save and the last one; the refused
    // search is left out.
    EXPECT_EQ(store.requestCount(CloudOp::Find), 3);
}

TEST(CloudRecord, FieldsReadAsTheCallersAsk) {
    CloudRecord r("gameData");
    r.set("n", 7);
    r.set("big", CloudValue(5000000000LL));
    r.set("f", CloudValue(2.75));
    r.set("t", "12");
    r.set("word", "v1.2");
    r.set("yes", CloudValue(true));
    struct Case {
        const char* field;
        long long asInt;
        const char* asString;
        const char* asText;
    };
    // getInt cuts 2.75 to 2, reads the text 12 as a number, takes true as 1 and gives 0 for v1.2
    // or a missing field. getString answers only for fields that hold text and is empty otherwise,
    // while getText writes out a value of any type used here.
    const Case cases[] = {
        {"n", 7, "", "7"},       {"big", 5000000000LL, "", "5000000000"}, {"f", 2, "", "2.75"},
        {"t", 12, "12", "12"},   {"word", 0, "v1.2", "v1.2"},            {"yes", 1, "", "true"},
        {"missing", 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.getInt(c.field), c.asInt) << c.field;
        EXPECT_EQ(r.getString(c.field), c.asString) << c.field;
        EXPECT_EQ(r.getText(c.field), c.asText) << c.field;
    }
    EXPECT_TRUE(r.has("n"));
    EXPECT_FALSE(r.has("missing"));
}
