/*
 * Takes SandboxStore and FakeStore through starting, buying, finishing and restoring, and judges
 * them by the outcomes their listener hears. The stores work on another thread, so a test asks,
 * calls waitIdle and only then looks. startStore must come before a purchase, which is refused
 * otherwise, and Outcomes gathers what the listener is told. Stores built one after another on the
 * same file stand for restarts of the game.
 */
#include "log_capture.h"
#include "platform/services/sandbox_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

// One product of each kind: the consumable can be bought again and again, the other is owned after
// one purchase.
const std::vector<ProductDefinition> kCatalogue = {
    {"app.gem50", ProductKind::Consumable},
    {"app.fond", ProductKind::NonConsumable},
};

// Collects outcomes from the store's thread for the test's thread. The listener holds a plain
// pointer to this object, so it must not be moved or copied after attach, and no outcome may
// arrive once it is gone.
struct Outcomes {
    std::mutex mutex;
    std::vector<PurchaseOutcome> list;
    // Filled together with list under the same lock, so threads[i] is the thread that delivered
    // list[i].
    std::vector<std::thread::id> threads;
    void attach(Store& store) {
        store.setListener([this](const PurchaseOutcome& o) {
            std::lock_guard lock(mutex);
            list.push_back(o);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // Hands out a copy, so the caller can go through it without the lock while the listener may
    // still be adding.
    std::vector<PurchaseOutcome> get() {
        std::lock_guard lock(mutex);
        return list;
    }
};

void startStore(SandboxStore& store) {
    // -1 means that no answer came, 0 a failed start and 1 a good one, so a missing callback is
    // not taken for a failure.
    std::atomic<int> ok{-1};
    store.initialize(kCatalogue, [&](bool good, const std::string&) { ok = good; });
    store.waitIdle();
    // ASSERT returns from this helper only: the calling test is marked as failed but runs on.
    ASSERT_EQ(ok, 1);
}

}  // namespace

TEST(SandboxStore, AConfirmedPurchaseCompletesOnceOnAnotherThread) {
    SandboxStore store;
    startStore(store);
    Outcomes outcomes;
    outcomes.attach(store);
    // Keeps the screen's callback beyond the call, so that the test can answer later in the
    // player's place.
    std::function<void(bool)> answer;
    store.setConfirmScreen([&](const Product& p, std::function<void(bool)> a) {
        EXPECT_EQ(p.id, "app.gem50");
        answer = std::move(a);
    });
    EXPECT_TRUE(store.purchase("app.gem50"));
    // A purchase still waiting for the player does not count as work in progress; otherwise this
    // wait would never end.
    store.waitIdle();
    EXPECT_TRUE(outcomes.get().empty());  // waits for the player
    answer(true);
    answer(true);  // a double tap on the confirm button
    // The first answer settles the purchase. A later one changes nothing, not even a refusal after
    // a confirmation.
    answer(false);
    store.waitIdle();
    auto got = outcomes.get();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, PurchaseStatus::Completed);
    EXPECT_EQ(got[0].productId, "app.gem50");
    EXPECT_FALSE(got[0].transactionId.empty());
    EXPECT_NE(outcomes.threads[0], std::this_thread::get_id());
}

TEST(SandboxStore, HeadlessItConfirmsAtOnceAndTheScreenCanCancel) {
    SandboxStore store;
    startStore(store);
    Outcomes outcomes;
    outcomes.attach(store);
    EXPECT_TRUE(store.purchase("app.gem50"));
    // There is no wait before this line, so a purchase asked for while no screen was set must
    // complete without one, even if its work is still under way.
    store.setConfirmScreen([](const Product&, std::function<void(bool)> a) { a(false); });
    EXPECT_TRUE(store.purchase("app.gem50"));
    store.waitIdle();
    auto got = outcomes.get();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].status, PurchaseStatus::Completed);
    EXPECT_EQ(got[1].status, PurchaseStatus::Cancelled);
}

TEST(SandboxStore, RefusedPurchasesAreLoggedAndGiveNoOutcome) {
    SandboxStore store;
    Outcomes outcomes;
    outcomes.attach(store);
    LogCapture log;
    EXPECT_FALSE(store.purchase("app.gem50"));
    EXPECT_TRUE(log.has("not started"));
    startStore(store);
    EXPECT_FALSE(store.purchase("app.star5"));
    EXPECT_TRUE(log.has("unknown product id app.star5"));
    // The product is known and the store has started, so being unavailable is the only ground left
    // for refusing.
    store.setAvailable("app.gem50", false);
    EXPECT_FALSE(store.purchase("app.gem50"));
    store.waitIdle();
    EXPECT_TRUE(outcomes.get().empty());
}

TEST(SandboxStore, NonConsumablesAreOwnedOnceAndRestoredAfterARestart) {
    TempDir dir;
    {
        SandboxStore store(dir / "store_sandbox.json");
        startStore(store);
        Outcomes outcomes;
        outcomes.attach(store);
        store.purchase("app.fond");
        // An owned product is not refused on the spot: the purchase is taken and then fails
        // through the listener. That is why three outcomes are expected below.
        store.purchase("app.fond");
        store.purchase("app.gem50");
        store.waitIdle();
        auto got = outcomes.get();
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].status, PurchaseStatus::Completed);
        EXPECT_EQ(got[1].status, PurchaseStatus::Failed);
        EXPECT_EQ(got[1].reason, "already owned");
        // Completed purchases that are not finished are delivered again at the next start. Closing
        // them here leaves the restore as the only source of outcomes in the second half.
        for (const auto& o : got)
            if (o.status == PurchaseStatus::Completed) store.finish(o.transactionId);
    }
    SandboxStore store(dir / "store_sandbox.json");
    startStore(store);
    Outcomes outcomes;
    outcomes.attach(store);
    std::atomic<int> done{-1};
    store.restore([&](bool ok, const std::string&) { done = ok; });
    store.waitIdle();
    EXPECT_EQ(done, 1);
    auto got = outcomes.get();
    ASSERT_EQ(got.size(), 1u);  // consumables are not restored
    EXPECT_EQ(got[0].productId, "app.fond");
    EXPECT_TRUE(got[0].restored);
}

TEST(SandboxStore, PriceTextsAndAFailedStart) {
    SandboxStore store;
    std::atomic<int> ok{-1};
    // An empty catalogue makes the start fail, and the same store can still be started properly
    // afterwards.
    store.initialize({}, [&](bool good, const std::string&) { ok = good; });
    store.waitIdle();
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(store.initialized());
    startStore(store);
    store.setPriceTexts({{"app.gem50", "¥6.00"}});
    EXPECT_EQ(store.priceText("app.gem50"), "¥6.00");
    // A missing price gives an empty text, whether the product is in the catalogue or the id is
    // unknown.
    EXPECT_EQ(store.priceText("app.fond"), "");
    EXPECT_EQ(store.priceText("app.none"), "");
    EXPECT_EQ(store.product("app.fond")->kind, ProductKind::NonConsumable);
}

TEST(FakeStore, OutcomesOnDemand) {
    FakeStore store;
    startStore(store);
    Outcomes outcomes;
    outcomes.attach(store);
    // Applies to the next purchase only: of the two that follow, the first fails with this reason
    // and the second completes.
    store.failNext(PurchaseStatus::Failed, "declined");
    store.purchase("app.gem50");
    store.purchase("app.gem50");
    store.waitIdle();
    auto got = outcomes.get();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].status, PurchaseStatus::Failed);
    EXPECT_EQ(got[0].reason, "declined");
    EXPECT_EQ(got[0].productId, "app.gem50");
    EXPECT_EQ(got[1].status, PurchaseStatus::Completed);
    EXPECT_EQ(store.purchasesAsked().size(), 2u);

    FakeStore broken;
    // Has to be set before initialize, which then reports failure and leaves the store refusing
    // purchases.
    broken.failInitialize("no network");
    std::atomic<int> ok{-1};
    broken.initialize(kCatalogue, [&](bool good, const std::string&) { ok = good; });
    broken.waitIdle();
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(broken.purchase("app.gem50"));
}

TEST(SandboxStore, OpenTransactionsComeBackAtEveryStartUntilFinished) {
    TempDir dir;
    PurchaseOutcome first;
    {
        FakeStore store(dir / "store_sandbox.json");
        startStore(store);
        Outcomes outcomes;
        outcomes.attach(store);
        store.purchase("app.gem50");
        store.holdBack(true);  // paid, then the game died before it heard
        store.purchase("app.gem50");
        store.waitIdle();
        ASSERT_EQ(outcomes.get().size(), 1u);
        first = outcomes.get()[0];
        EXPECT_TRUE(store.verify(first));
        // Both purchases are completed as far as the store is concerned, though the listener heard
        // of only one.
        EXPECT_EQ(store.completedCount(), 2);
    }
    // The first pass finishes nothing, so the second must be given the same two transactions
    // again. The second pass finishes both, and the start after the loop finds none.
    for (int start = 0; start < 2; ++start) {
        FakeStore store(dir / "store_sandbox.json");
        Outcomes outcomes;
        // Attached before the start, unlike in the other tests, because open transactions are
        // delivered while the store starts.
        outcomes.attach(store);
        startStore(store);
        auto got = outcomes.get();
        ASSERT_EQ(got.size(), 2u) << "start " << start;
        EXPECT_EQ(got[0].transactionId, first.transactionId);
        EXPECT_NE(got[1].transactionId, first.transactionId);
        for (const auto& o : got) EXPECT_TRUE(store.verify(o));
        if (start == 1) {
            store.finish(got[0].transactionId);
            store.finish(got[1].transactionId);
        }
    }
    FakeStore store(dir / "store_sandbox.json");
    Outcomes outcomes;
    outcomes.attach(store);
    startStore(store);
    EXPECT_TRUE(outcomes.get().empty());
    store.purchase("app.gem50");  // ids stay unique across runs
    store.waitIdle();
    ASSERT_EQ(outcomes.get().size(), 1u);
    // The number after the last "-" goes on from the file: two purchases were made before, so this
    // one ends in -3 although both are finished and the store object is new.
    EXPECT_EQ(outcomes.get()[0].transactionId.substr(outcomes.get()[0].transactionId.rfind('-')), "-3");
}

TEST(SandboxStore, ReceiptsAreSignedWithTheStoresKey) {
    SandboxStore store({}, "key-one");
    // Neither store has a file and they are built alike except for the key.
    SandboxStore other({}, "key-two");
    startStore(store);
    Outcomes outcomes;
    outcomes.attach(store);
    store.purchase("app.gem50");
    store.waitIdle();
    auto good = outcomes.get().at(0);
    EXPECT_TRUE(store.verify(good));
    EXPECT_FALSE(other.verify(good));
    // Each altered copy changes one field and keeps the rest. The receipt is bound to the product
    // id and to the transaction id, so changing either breaks it, and an empty receipt does not
    // verify.
    auto moved = good;
    moved.productId = "app.fond";  // a receipt for one product does not buy another
    EXPECT_FALSE(store.verify(moved));
    auto forged = good;
    forged.transactionId += "0";
    EXPECT_FALSE(store.verify(forged));
    forged = good;
    forged.receipt.clear();
    EXPECT_FALSE(store.verify(forged));
}
