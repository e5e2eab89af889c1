// The host activity's store path: payments matched once to the purchase the game started,
// and the host's product list read safely.
#include "battle/adverts/ExternalManagerGP.h"
#include "shop/purchases/KVIPAManager.h"
#include "shop/purchases/Purchaser.h"
#include "shop/purchases/ShopListener.h"
#include "shop_world.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {
// Plays the host's side of a payment against a running shop world: KVIPAManager announces a buy to
// the host, and the test answers by calling ShopListener as the host would. The fixture enters the
// world, gives the listener its panels and lets one frame pass before a test acts. The payment
// tests call BuyProductID first and PaySuccess second, because an answer without a started buy
// grants nothing. The other tests cover reading the product list, the game service screens, a
// restart during a reveal and the price labels.
struct HostShop {
    ShopWorld w;
    ShopListener* listener = nullptr;
    KVIPAManager* ipa = nullptr;
    HostShop() {
        w.enter();
        auto& o = w.world->engine().createObject("ShopListener");
        listener = &o.addComponent<ShopListener>();
        listener->purchasePanelOfficial = w.panel();
        listener->purchasePanel = w.panel();
        ipa = &w.world->engine().createObject("IPA").addComponent<KVIPAManager>();
        w.world->frames(1);
    }
};
}  // namespace

TEST(HostStore, APaymentCountsOnceAndOnlyForAStartedPurchase) {
    HostShop h;
    auto& dm = h.w.dm();
    const std::string gem50 = Purchaser::productId("gem50");
    const int gems = dm.GetGem();
    h.listener->PaySuccess(gem50);  // never asked for
    EXPECT_EQ(dm.GetGem(), gems);
    h.ipa->BuyProductID(gem50);
    EXPECT_EQ(h.w.world->fakes().host->calls("onPay").size(), 1u);
    h.listener->PaySuccess(gem50);
    h.listener->PaySuccess(gem50);  // the host tells it twice
    // Three PaySuccess calls were made, but one buy was started, so 360 gems arrive once; the
    // answer uses up the started buy.
    EXPECT_EQ(dm.GetGem(), gems + 360);
    EXPECT_EQ(dm.playerData->playerChargeNum(), 6);

    // gift4 is the month card, charged and delivered also while one runs.
    for (int i = 0; i < 2; ++i) {
        h.ipa->BuyProductID(Purchaser::productId("gift4"));
        h.listener->PaySuccess(Purchaser::productId("gift4"));
    }
    EXPECT_TRUE(dm.GetSubscibeState());
    // The 6 left by gem50 plus 60 for the two cards: the second card is charged although the first
    // still runs.
    EXPECT_EQ(dm.playerData->playerChargeNum(), 66);

    h.ipa->BuyProductID(Purchaser::productId("gift5"));  // never offered
    // gem50 and two gift4 make three calls; gift5 is turned away before the host hears of it.
    EXPECT_EQ(h.w.world->fakes().host->calls("onPay").size(), 3u);
}

TEST(HostStore, AFailedRestoreLeavesTheCardRunning) {
    HostShop h;
    auto& dm = h.w.dm();
    dm.SetSubscibeState(true);
    dm.saveSubscribeBuyTime();
    // A restore that fails says nothing about the card itself, so it must not clear the state set
    // above.
    h.listener->RestoreFailed("no network");
    EXPECT_TRUE(dm.GetSubscibeState());
}

TEST(HostStore, TheProductListIsReadInPairs) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string text;
        Map want;
    };
    // Ids and prices alternate, and a comma also closes the last field. In "a.gem50,¥6,a.fond,"
    // the first two fields make a pair, while a.fond has no price after it and is dropped. A lone
    // comma yields no entry with an empty id.
    for (const Case& c : {
             Case{"", {}},
             Case{"a.gem50,¥6,a.fond,¥98,", {{"a.gem50", "¥6"}, {"a.fond", "¥98"}}},
             Case{"a.gem50,¥6,a.fond,", {{"a.gem50", "¥6"}}},           // an unpaired id
             Case{"a.gem50,¥6,a.gem50,¥7,", {{"a.gem50", "¥7"}}},       // the last price wins
             Case{",", {}},
         })
        EXPECT_EQ(ShopListener::parseProducts(c.text), c.want) << c.text;
}

TEST(HostStore, TheGamesServiceScreensAskForASignInFirst) {
    ShopWorld w;
    w.enter();
    auto& bridge = w.world->engine().createObject("ExternalManagerGP").addComponent<ExternalManagerGP>();
    auto games = w.world->fakes().games;
    games->signOut();
    bridge.ShowLeaderboard();  // signs in instead
    w.world->frames(2);
    EXPECT_TRUE(games->signedIn());
    EXPECT_EQ(games->screensShown(), 0);
    bridge.ShowLeaderboard();
    EXPECT_EQ(games->screensShown(), 1);
    bridge.SubmitAchievement("level10");
    bridge.ReportScore(120, "levels");
    w.world->frames(2);
    EXPECT_EQ(games->achievements().at("level10"), 100.0);
    EXPECT_EQ(games->scores().at("levels"), 120);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with these words.
    EXPECT_EQ(ExternalManagerGP::permissionText("Chinese (Traditional)").rfind("需要讀寫", 0), 0u);
    EXPECT_EQ(ExternalManagerGP::permissionText("English").rfind("Please enable", 0), 0u);
}

TEST(HostStore, TheFiveStarKnightIsKeptWhenTheGameStopsDuringItsReveal) {
    // Declared before the world, so it is destroyed after it: the save folder outlives the game
    // using it.
    TempDir dir;
    ShopWorld w(dir.path() / "device");
    int fiveStars = 0;
    {
        w.enter();
        fiveStars = w.dm().getStar5KnightsNum();
        auto& listener = w.world->engine().createObject("ShopListener").addComponent<ShopListener>();
        listener.purchasePanelOfficial = w.panel();
        auto& ipa = w.world->engine().createObject("IPA").addComponent<KVIPAManager>();
        w.world->frames(1);
        const std::string star5 = Purchaser::productId("star5");
        ipa.BuyProductID(star5);
        listener.PaySuccess(star5);
        w.world->frames(2);
    }
    EXPECT_EQ(w.dm().getStar5KnightsNum(), fiveStars + 1);
    EXPECT_EQ(w.dm().settingData->lastBuyStar5Time(), ZNDataManager::getMyCurrTime().dayText());
    // The count had already risen before this restart, so afterwards it must come from the saved
    // data, not from the reveal reaching its end.
    w.restart();  // while the reveal still plays
    EXPECT_EQ(w.dm().getStar5KnightsNum(), fiveStars + 1);
}

// The host's price list fills the store's labels a second after it arrives; the month
// card's label says so while the card runs.
TEST(HostStore, TheHostPriceListFillsThePriceLabelsASecondLater) {
    ShopWorld w;
    w.enter();
    w.openStore();
    auto* listener = w.world->engine().findObjectOfType<ShopListener>(true);
    ASSERT_TRUE(listener);
    const std::string gem50 = "HomeCanvas/InPurchaseStore/PackList/Packs/Gem50Button/Price";
    const std::string card = "HomeCanvas/InPurchaseStore/PackList/Packs/VIPButton/Price";
    const std::string before = w.world->text(gem50);
    // Set before the list arrives, so the card's label must show the "Purchased" text instead of
    // the HK$ 38.00 sent for it.
    w.dm().SetSubscibeState(true);
    listener->Products(Purchaser::productId("gem50") + ",HK$ 7.00," + Purchaser::productId("gift4") + ",HK$ 38.00,");
    w.world->advance(0.5f);
    EXPECT_EQ(w.world->text(gem50), before) << "not yet";
    // 0.5 + 0.7 makes 1.2 seconds since the list arrived, just past the one-second delay.
    w.world->advance(0.7f);
    EXPECT_EQ(w.world->text(gem50), "HK$ 7.00");
    EXPECT_EQ(w.world->text(card), ZNGameManager::T("Purchased"));
}
