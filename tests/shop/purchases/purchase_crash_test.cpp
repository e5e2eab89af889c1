// A player may lose the game at any moment between paying and receiving: killed at
// random while buying, the next start always ends with exactly the goods the store was
// paid for, each transaction delivered once.
#include "data/GDEDataManager.h"
#include "shop/purchases/KVPurchaseLedger.h"
#include "shop_world.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace {

// The child: a game that buys gem800 packs one after another and reports each delivery.
[[noreturn]] void buyForever(const std::filesystem::path& folder, int report) {
    ShopWorld w(folder);
    w.enter();
    for (int i = 1;; ++i) {
        w.panel().buyGem800();
        w.settle();
        if (::write(report, &i, sizeof i) != sizeof i) ::_exit(2);
    }
}

// The child: starts one buy, whose payment screen never answers, says so and waits to be
// killed.
[[noreturn]] void startBuyAndHang(const std::filesystem::path& folder, const std::function<void(ShopWorld&)>& buy,
                                  int report) {
    ShopWorld w(folder);
    w.enter();
    w.store().setConfirmScreen([](const platform::Product&, std::function<void(bool)>) {});
    buy(w);
    w.settle();
    const int started = static_cast<int>(KVPurchaseLedger::allStarted().size());
    if (::write(report, &started, sizeof started) != sizeof started) ::_exit(2);
    for (;;) ::pause();
}

}  // namespace

// Killed after the game wrote down the player's choice and before the store took the
// money: that choice must not go to the next buy of the same product.
TEST(PurchaseCrash, ABuyKilledBeforeThePaymentLendsNothingToTheNextBuy) {
    using Career = ZNConstants::CareerType;
    struct Case {
        const char* name;
        std::function<void(ShopWorld&)> killed, bought;
        std::function<void(ShopWorld&, const std::vector<Career>&)> check;
    };
    auto giftBuy = [](void (KVPurchasePanel::*buy)()) {
        return [buy](ShopWorld& w) {
            (w.panel().*buy)();
            w.world->tap("PopoutNoviceGiftPurchaseConfirmCon/AlertWindow/ConfirmButton");
        };
    };
    const Case cases[] = {
        {"new-class pack", [](ShopWorld& w) { w.panel().buyNewClass(Career::Dancer); },
         [](ShopWorld& w) { w.panel().buyNewClass(Career::Tamer); },
         [](ShopWorld&, const std::vector<Career>& packs) { EXPECT_EQ(packs, std::vector<Career>{Career::Tamer}); }},
        {"novice gift", giftBuy(&KVPurchasePanel::buyNoviceGift3), giftBuy(&KVPurchasePanel::buyNoviceGift1),
         [](ShopWorld& w, const std::vector<Career>&) {
             EXPECT_EQ(w.dm().settingData->NoviceGift1Finish(), 1);
             EXPECT_EQ(w.dm().settingData->NoviceGift3Finish(), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto folder = dir.path() / "device";
        ReportingChild child([&](int report) { startBuyAndHang(folder, c.killed, report); });
        ASSERT_TRUE(child.started());
        int started = 0;
        ASSERT_EQ(::read(child.report(), &started, sizeof started), ssize_t(sizeof started));
        child.kill();
        ASSERT_EQ(started, 1) << "the choice was written down before the store was asked";

        ShopWorld next(folder);
        std::vector<Career> packs;
        KVPurchasePanel::hooks(next.world->engine()).initNewClassSummonPackage.bind([&](auto k) { packs.push_back(k); });
        next.enter();
        EXPECT_TRUE(KVPurchaseLedger::allStarted().empty()) << "a buy the store never took is dropped at start";
        EXPECT_TRUE(next.store().unfinished().empty());
        c.bought(next);
        next.settle();
        c.check(next, packs);
        EXPECT_TRUE(KVPurchaseLedger::allStarted().empty());
        EXPECT_TRUE(next.store().unfinished().empty());
    }
}

TEST(PurchaseCrash, AKillAtAnyMomentNeitherLosesNorDoublesAPaidPack) {
    TempDir dir;
    const auto folder = dir.path() / "device";
    int startGems = 0;
    {
        ShopWorld first(folder);
        first.enter();
        startGems = first.dm().GetGem();
    }
    std::minstd_rand moments(20261228);
    int paid = 0;
    for (int kill = 0; kill < 100; ++kill) {
        ReportingChild child([&](int report) { buyForever(folder, report); });
        ASSERT_TRUE(child.started());
        int first = 0;
        // Killed before the first delivery as often as after a few.
        if (kill % 2 == 1) (void)!::read(child.report(), &first, sizeof first);
        ::usleep(useconds_t(moments() % 40000));
        ASSERT_TRUE(WIFSIGNALED(child.kill())) << "the child stopped on its own";

        ShopWorld next(folder);
        next.enter();
        paid = next.store().completedCount();
        ASSERT_EQ(next.dm().GetGem() - startGems, 800 * paid) << "kill " << kill << ", " << paid << " paid";
        ASSERT_TRUE(next.store().unfinished().empty()) << "kill " << kill;
    }
    // Every second kill waits for a delivery first, so at least 50 packs were paid whatever
    // the machine's speed: the kills fell among purchases, not only before them.
    EXPECT_GE(paid, 50);
}
