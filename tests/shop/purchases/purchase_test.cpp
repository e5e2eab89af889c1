// Buying from the top bar's store: each purchase charged and delivered once, whatever
// the store tells twice, forges or holds back.
#include "shop/offers/KVChargeGift.h"
#include "shop/purchases/KVPurchaseLedger.h"
#include "shop/purchases/Purchaser.h"
#include "shop_world.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using platform::PurchaseStatus;

namespace {
// Buys packs through the panel or by taps and lets the fake store answer, late, twice, falsely or
// not at all. settle() follows each step so that the answer has been handled before gems, charge
// and records are compared. A delivery needs both a buy noted in KVPurchaseLedger and a receipt
// that verifies; once it is done, the ledger and the store's unfinished list are both empty. The
// restart tests keep their world in a named folder, so what they find afterwards comes from the
// save.
std::string id(const char* suffix) { return Purchaser::productId(suffix); }
}  // namespace

TEST(Purchase, Gem50DoublesTheFirstTimeOnlyAndIsFinishedAfterItsSave) {
    ShopWorld w;
    w.enter();
    w.openStore();
    const int gems = w.dm().GetGem(), tickets = w.dm().getAdsTicketsNum();
    const int charge = w.dm().playerData->playerChargeNum();
    w.tapBuy("Gem50Button");
    w.settle();
    EXPECT_EQ(w.dm().GetGem(), gems + 360);
    EXPECT_EQ(w.dm().getAdsTicketsNum(), tickets + 36);
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), charge + 6);
    // The reward window is closed first, so that the second tap reaches the pack button beneath
    // it.
    w.world->tap("PopoutGemRewardConfirmCon/AlertWindow/OkayButton");
    w.world->advance(1.0f);
    w.tapBuy("Gem50Button");
    w.settle();
    // The first buy gives 360 gems and 36 tickets, the second only 196 and 19, while the charge
    // grows by 6 each time.
    EXPECT_EQ(w.dm().GetGem(), gems + 360 + 196);
    EXPECT_EQ(w.dm().getAdsTicketsNum(), tickets + 36 + 19);
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), charge + 12);
    EXPECT_EQ(w.store().finishedIds().size(), 2u);
    EXPECT_TRUE(w.store().unfinished().empty());
    EXPECT_TRUE(KVPurchaseLedger::allStarted().empty());
    EXPECT_EQ(w.world->fakes().analytics->labels("BuySuccess"), (std::vector<std::string>{"Gem50", "Gem50"}));
}

TEST(Purchase, ADoubleTapAsksTheStoreOnce) {
    ShopWorld w;
    w.enter();
    w.openStore();
    w.store().holdBack(true);  // the store's screen is still up
    w.panel().buyGem800();
    w.panel().buyGem800();
    // A different product is refused as well: while one purchase is in flight, no other may start.
    w.panel().buyGem300();
    w.settle();
    EXPECT_EQ(w.store().purchasesAsked(), std::vector<std::string>{id("gem800")});
    EXPECT_TRUE(w.world->object("HomeCanvas/InPurchaseStore/LoadingPanel").activeSelf());
}

TEST(Purchase, ReplayedForgedAndUnaskedCompletionsGrantNothing) {
    ShopWorld w;
    w.enter();
    // Holding back leaves the purchase paid but untold, which gives the test a genuine transaction
    // to replay.
    w.store().holdBack(true);
    w.panel().buyGem800();
    w.settle();
    const auto paid = w.store().unfinished().at(0);
    w.store().holdBack(false);
    const int gems = w.dm().GetGem();
    w.store().replay(paid);  // the store tells it at last ...
    w.settle();
    EXPECT_EQ(w.dm().GetGem(), gems + 800);
    w.store().replay(paid);  // ... and again
    w.settle();
    EXPECT_EQ(w.dm().GetGem(), gems + 800);
    // The repeated completion is finished a second time with the store but grants nothing. Left
    // unfinished, it would keep coming back.
    EXPECT_EQ(w.store().finishedIds(), (std::vector<std::string>{paid.transactionId, paid.transactionId}));

    w.store().forge(id("gem800"));
    w.settle();
    EXPECT_EQ(w.dm().GetGem(), gems + 800);
    EXPECT_TRUE(w.world->logged("the receipt does not verify"));

    // A real completion the game never asked for stays open for a later start.
    w.store().purchase(id("gem300"));
    w.settle();
    EXPECT_EQ(w.dm().GetGem(), gems + 800);
    // The receipt is genuine, so the purchase is neither granted nor finished; closing it would
    // lose something that was paid for.
    EXPECT_EQ(w.store().unfinished().size(), 1u);
    EXPECT_TRUE(w.world->logged("no purchase of it was started; it stays open"));
}

TEST(Purchase, ACancelOrFailureChargesNothingAndEndsTheWait) {
    ShopWorld w;
    w.enter();
    const int gems = w.dm().GetGem(), charge = w.dm().playerData->playerChargeNum();
    for (auto status : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        w.store().failNext(status);
        w.panel().buyGem800();
        w.settle();
        EXPECT_EQ(w.dm().GetGem(), gems);
        EXPECT_EQ(w.dm().playerData->playerChargeNum(), charge);
        // The ledger entry must go with the failed buy, or a later completion could be matched to
        // it.
        EXPECT_TRUE(KVPurchaseLedger::allStarted().empty());
    }
    w.panel().buyGem800();  // not refused as in flight
    w.settle();
    EXPECT_EQ(w.dm().GetGem(), gems + 800);
    // One cancelled, one failed and one successful: the store was asked each time, so neither
    // failure left the panel waiting.
    EXPECT_EQ(w.store().purchasesAsked().size(), 3u);
}

TEST(Purchase, TheSummonLimitAndFullBagsRefuseBeforeTheStoreIsAsked) {
    ShopWorld w;
    w.enter();
    auto& s = *w.dm().settingData;
    s.set_lastBuySummonTime(ZNDataManager::getMyCurrTime().dayText());
    // Three summons already bought today is the limit, so the store must not even be asked.
    s.set_lastBuySummonNum(3);
    w.panel().buySummon();
    w.settle();
    EXPECT_TRUE(w.store().purchasesAsked().empty());
    EXPECT_TRUE(w.world->logged("SummonDone") || w.world->shows("PopoutMessage"));
    s.set_lastBuySummonTime("20000101");  // another day: three again
    int summons = 0;
    KVPurchasePanel::hooks(w.world->engine()).summonSuccess.bind([&] { ++summons; });
    w.panel().buySummon();
    w.settle();
    EXPECT_EQ(summons, 1);
    // The count starts again at 1 on a new day instead of going on to 4.
    EXPECT_EQ(s.lastBuySummonNum(), 1);
}

TEST(Purchase, ANewClassPackKeepsItsCareerOverARestart) {
    TempDir dir;
    ShopWorld w(dir.path() / "device");
    w.enter();
    w.store().holdBack(true);
    w.panel().buyNewClass(ZNConstants::CareerType::Dancer);
    w.settle();
    ASSERT_EQ(w.store().unfinished().size(), 1u);

    std::vector<ZNConstants::CareerType> packs;
    w.start(w.dir);
    // The hook belongs to the new engine, so it is bound after start(); and the open purchase is
    // delivered during enter(), so it must be bound before that.
    KVPurchasePanel::hooks(w.world->engine()).initNewClassSummonPackage.bind([&](auto c) { packs.push_back(c); });
    w.enter();
    EXPECT_EQ(packs, std::vector<ZNConstants::CareerType>{ZNConstants::CareerType::Dancer});
    EXPECT_TRUE(w.store().unfinished().empty());
}

TEST(Purchase, ANewClassPackWithoutACareerStaysOpenAndAsks) {
    ShopWorld w;
    w.enter();
    std::vector<std::string> asked;
    KVPurchasePanel::hooks(w.world->engine()).askNewClassCareer.bind([&](std::string p) { asked.push_back(p); });
    // Written by hand, because buyNewClass() would have noted a career with the buy.
    KVPurchaseLedger::start({id("new_class"), -1, -1, "store", {}});
    w.store().purchase(id("new_class"));
    w.settle();
    EXPECT_EQ(asked, std::vector<std::string>{id("new_class")});
    EXPECT_EQ(w.store().unfinished().size(), 1u);
    // The charge is counted with the delivery, so a purchase still waiting for its career adds
    // nothing.
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), 0);
}

TEST(Purchase, ADoubleCoinBoughtDuringABuffAddsAWholePeriod) {
    ShopWorld w;
    w.enter();
    w.clockAt(2026, 5, 1, 10, 0, 0);
    w.panel().buyDoubleCoin();
    w.settle();
    EXPECT_EQ(w.dm().getDoubleCoinRatio(), 2);
    // The first buy runs until 10:00 on 2 May. The second adds 24 hours to the 12 still left, so
    // the buff ends at 10:00 on 3 May; the checks below fall a minute before that and a second
    // after it.
    w.clockAt(2026, 5, 1, 22, 0, 0);  // 12 hours left
    w.panel().buyDoubleCoin();
    w.settle();
    w.clockAt(2026, 5, 3, 9, 59, 0);  // 36 hours after the second buy
    EXPECT_EQ(w.dm().getDoubleCoinRatio(), 2);
    w.clockAt(2026, 5, 3, 10, 0, 1);
    EXPECT_EQ(w.dm().getDoubleCoinRatio(), 1);
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), 2);
}

TEST(ChargeGift, TheGiftIsGrantedAndSavedAtTheTapOnce) {
    TempDir dir;
    ShopWorld w(dir.path() / "device");
    w.enter();
    auto& gift = *w.world->engine().findObjectOfType<KVChargeGift>(true);
    // The list of knights may not exist yet in a new game; that counts as none.
    const size_t knights = w.dm().playerData->heroesOwned ? w.dm().playerData->heroesOwned->size() : 0;
    gift.chargeGotBtnTapped();  // nothing bought yet: only the way to the store
    EXPECT_FALSE(w.dm().settingData->ChargeGiftGotState());
    w.panel().buyGem50();
    w.settle();
    // Read after the pack was bought, so that the difference below is the gift's coins alone.
    const Number paidCoins = w.dm().GetCoin();
    gift.chargeGotBtnTapped();
    gift.chargeGotBtnTapped();  // a double tap
    EXPECT_TRUE(w.dm().settingData->ChargeGiftGotState());
    EXPECT_EQ(w.dm().playerData->heroesOwned->size(), knights + 1);
    EXPECT_EQ(w.dm().GetCoin(), paidCoins + Number(KVChargeGift::kCoins));

    w.restart();  // at once, in the middle of the reveal
    EXPECT_TRUE(w.dm().settingData->ChargeGiftGotState());
    EXPECT_EQ(w.dm().playerData->heroesOwned->size(), knights + 1);
}

TEST(ChargeGift, TheTownOpensItByItselfOnceFromPassLevelThirty) {
    TempDir dir;
    ShopWorld w(dir.path() / "device");
    // Set before the town is entered, since the panel opens by itself on arrival.
    w.dm().playerData->set_SumMaxPassLevel(30);
    w.enter();
    w.world->advance(1.0f);
    EXPECT_TRUE(w.world->shows("HomeCanvas/ChargeGiftPanel/CloseButton"));
    EXPECT_TRUE(w.dm().settingData->ChargeGiftFirstShow());
    w.world->tap("HomeCanvas/ChargeGiftPanel/CloseButton");
    w.world->advance(1.0f);
    EXPECT_FALSE(w.world->shows("HomeCanvas/ChargeGiftPanel"));
    // The device folder keeps the note that the panel was shown, so the second start must leave it
    // closed.
    w.restart();
    w.world->advance(1.0f);
    EXPECT_FALSE(w.world->shows("HomeCanvas/ChargeGiftPanel")) << "only the first time";
}

TEST(Purchase, ANewClassPackThatLostItsCareerIsDeliveredOnceOneIsChosen) {
    ShopWorld w;
    w.enter();
    std::vector<ZNConstants::CareerType> packs;
    // Unlike in the earlier test, askNewClassCareer is left alone here, so the game's own choice
    // screen comes up.
    KVPurchasePanel::hooks(w.world->engine()).initNewClassSummonPackage.bind([&](auto c) { packs.push_back(c); });
    KVPurchaseLedger::start({id("new_class"), -1, -1, "store", {}});
    w.store().purchase(id("new_class"));
    w.settle();
    ASSERT_TRUE(w.world->shows("HomeCanvas/NewClassChoice/Tamer"));
    EXPECT_TRUE(packs.empty());
    w.world->tap("HomeCanvas/NewClassChoice/Tamer");
    w.settle();
    EXPECT_EQ(packs, std::vector<ZNConstants::CareerType>{ZNConstants::CareerType::Tamer});
    EXPECT_FALSE(w.world->shows("HomeCanvas/NewClassChoice"));
    EXPECT_TRUE(w.store().unfinished().empty());
    EXPECT_TRUE(KVPurchaseLedger::allStarted().empty());
    // The 6 are charged now that the pack is delivered.
    EXPECT_EQ(w.dm().playerData->playerChargeNum(), 6);
}

// A paid purchase whose receipt no longer verifies (the store's key was lost) is not kept
// open to be refused at every start out of sight: the player is told once, with the code
// to give the support, and the store closes it.
TEST(Purchase, AReceiptThatDoesNotVerifyIsToldOnceAndClosed) {
    TempDir dir;
    const auto folder = dir.path() / "device";
    // An ofstream does not create missing folders, so the device folder must exist before the file
    // is written.
    std::filesystem::create_directories(folder);
    nlohmann::json open = {{"product", id("gem800")}, {"transaction", "sandbox-lost-7"}, {"receipt", std::string(64, 'a')}};
    // The store's state is written before the world exists, so the game finds one open purchase at
    // its very first start. The temporary stream closes at the end of this statement, which
    // completes the file before it is read.
    std::ofstream(folder / "store_sandbox.json") << nlohmann::json{{"owned", nlohmann::json::array()}, {"open", {open}}, {"next", 8}}.dump();
    ShopWorld w(folder);
    w.enter();
    const int gems = w.dm().GetGem();
    const std::string shown = w.world->text("PopoutMessage/AlertWindow/MessageText");
    EXPECT_NE(shown.find("could not confirm a purchase"), std::string::npos) << shown;
    EXPECT_NE(shown.find("sandbox-lost-7"), std::string::npos) << shown;
    // Closing the purchase is what keeps the message from returning at the next start.
    EXPECT_TRUE(w.store().unfinished().empty());

    w.restart();
    EXPECT_FALSE(w.world->shows("PopoutMessage"));
    EXPECT_FALSE(w.world->logged("does not verify"));
    EXPECT_EQ(w.dm().GetGem(), gems);
}
