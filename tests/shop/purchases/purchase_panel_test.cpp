// The store screen around its purchases: the tabs, the pack cells, the gifts on offer,
// the daily advert rewards, the exchanges and what closing it refreshes.
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVChargeGift.h"
#include "shop/adverts/KVDoubleCoinPanel.h"
#include "shop/purchases/Purchaser.h"
#include "store_screen.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

using T = ZNGameManager;

namespace {
// Works the store screen as a player does, through taps, adverts and clock changes, and compares
// its labels, sprites and active objects with the player's data. The StoreScreen fixture supplies
// the opening, tapping and reading helpers, with paths relative to the store panel. Much of the
// screen is worked out when it opens, so tests that change the clock or the saved state close the
// store first and open it again. Limits are also tried by calling the panel's methods directly,
// since a hidden button alone would not prove that the reward is refused.
const std::string kCoin = "<color=#FFFFFF>①</color>";
// Builds the label an exchange row should show: the coin symbol, " x" and the amount as Number
// itself prints it, so the tests don't depend on how large numbers are shortened.
std::string coins(const Number& n) { return kCoin + " x" + n.ToString(); }
}  // namespace

TEST_F(StoreScreen, TabsShowTheirOwnContentsAndTheStoreCanOpenOnTheSecond) {
    open();
    EXPECT_FALSE(active("Tab2Panel"));
    EXPECT_FALSE(active("Tab3Panel"));
    EXPECT_EQ(sprite("Tab1Button"), "Sprites/Store/tab_selected");
    tap("Tab2Button");
    EXPECT_TRUE(active("Tab2Panel"));
    EXPECT_FALSE(active("Tab3Panel"));
    // Opening the tab is enough to clear its red dot; nothing in it has to be claimed.
    EXPECT_FALSE(active("Tab2Button/RedDot"));
    EXPECT_EQ(sprite("Tab2Button"), "Sprites/Store/tab_selected");
    EXPECT_EQ(sprite("Tab1Button"), "Sprites/Store/tab");
    tap("Tab3Button");
    EXPECT_FALSE(active("Tab2Panel"));
    EXPECT_TRUE(active("Tab3Panel"));
    tap("Tab1Button");
    EXPECT_FALSE(active("Tab2Panel"));
    EXPECT_FALSE(active("Tab3Panel"));
    close();
    // Closing the store must release the pause, or the town behind it would stay frozen.
    EXPECT_FALSE(ZNGameManager::Instance().isGamePaused);

    auto* bar = w.world->engine().findObjectOfType<YWPlayerInfoController>(true);
    // The other way in: the store opens straight on its second tab, without a tap on Tab2Button.
    ZNGameManager::Instance().goToStoreWithoutPopoutWindow(bar, true, false);
    w.world->advance(0.5f);
    EXPECT_TRUE(active("Tab2Panel"));
}

TEST_F(StoreScreen, ExchangesPayTheAmountsFixedAtOpeningAndDoubleCoinDoublesTheLargerTwo) {
    enter();
    auto& dm = w.dm();
    dm.playerData->set_SumMaxPassLevel(100);
    // The literal amounts below hold without a gold bonus, so the test stops here if there is one.
    ASSERT_EQ(dm.getGoldPerc(), 0);
    open();
    tap("Tab3Button");
    // Read once and used for both openings, so the doubled row is compared with the same base as
    // the plain one.
    const Number dynamic = dm.DynamicCoin();
    EXPECT_EQ(text("Tab3Panel/List/Content/Coin10/Amount"), coins(Number(50000)));
    EXPECT_EQ(text("Tab3Panel/List/Content/Coin100/Amount"), coins(dynamic));
    EXPECT_EQ(text("Tab3Panel/List/Content/Coin1000/Amount"), coins(Number(8000000)));
    close();

    // The buff is set while the store is closed, because the amounts are fixed at opening. The
    // next opening shows 8000000 as 16000000 and the dynamic amount twice over, while Coin10 stays
    // at 50000.
    dm.settingData->set_doubleCoinStartTime(now());
    dm.settingData->set_doubleCoinState(1);
    open();
    tap("Tab3Button");
    EXPECT_EQ(text("Tab3Panel/List/Content/Coin10/Amount"), coins(Number(50000)));
    EXPECT_EQ(text("Tab3Panel/List/Content/Coin100/Amount"), coins(dynamic + dynamic));
    EXPECT_EQ(text("Tab3Panel/List/Content/Coin1000/Amount"), coins(Number(16000000)));

    // ChangeGem adds a difference, so this brings the balance to exactly 1000 whatever it was. The
    // Coin1000 exchange then leaves 0, and even the smallest exchange must be refused.
    dm.ChangeGem(1000 - dm.GetGem());
    const Number before = dm.GetCoin();
    tap("Tab3Panel/List/Content/Coin1000/ExchangeButton");
    EXPECT_EQ(dm.GetGem(), 0);
    EXPECT_EQ(dm.GetCoin(), before + Number(16000000));
    okay();
    tap("Tab3Panel/List/Content/Coin10/ExchangeButton");
    EXPECT_EQ(lastMessage(), T::T("DiamondNotEnough"));
    EXPECT_EQ(dm.GetCoin(), before + Number(16000000));
}

TEST_F(StoreScreen, MedalsAreSoldOnlyToAKingdomWithASixStarKnight) {
    open();
    tap("Tab3Button");
    auto& dm = w.dm();
    // The second and third rows stand on either side of the price of ten medals: 479 gems are
    // refused and kept, 480 are spent to 0. In the last row 4600 gems leave 100, so a hundred
    // medals cost 4500. The first row has plenty of gems and is refused for its stars alone.
    struct Case {
        int stars, gems;
        const char* row;
        std::string message;
        int medals, gemsLeft;
    } cases[] = {
        {5, 10000, "Medal1", T::T("C7DiaHero1"), 0, 10000},
        {6, 479, "Medal10", T::T("DiamondNotEnough"), 0, 479},
        {6, 480, "Medal10", T::T("C7DiaHero2") + " +10", 10, 0},
        {7, 4600, "Medal100", T::T("C7DiaHero2") + " +100", 100, 100},
    };
    int hash = 9000;
    for (const auto& c : cases) {
        // The last argument is the stars above five: 0 for a five-star knight, 1 for six, 2 for
        // seven. Knights from earlier rows stay owned, so the five-star case must run first; after
        // a six-star knight joins, the refusal could no longer be seen. The rising hash keeps the
        // knights apart.
        dm.setHeroOwned(ZNDataManager::CreateHeroId(1, 5), 5, Number(0), ++hash, "K", Number(1), c.stars - 5);
        dm.ChangeGem(c.gems - dm.GetGem());
        const Number medals = dm.getMedalNum();
        tap(std::string("Tab3Panel/List/Content/") + c.row + "/ExchangeButton");
        EXPECT_EQ(lastMessage(), c.message) << c.stars << " stars, " << c.gems << " gems";
        EXPECT_EQ(dm.getMedalNum(), medals + Number(c.medals)) << c.row;
        EXPECT_EQ(dm.GetGem(), c.gemsLeft) << c.row;
        w.world->advance(2.0f);
    }
}

TEST_F(StoreScreen, TheDailyAdvertGemsAndCoinsComeOnceADay) {
    open();
    auto& dm = w.dm();
    tap("Tab2Button");
    const std::string gem = "Tab2Panel/List/Content/DailyGem/", gold = "Tab2Panel/List/Content/DailyGold/";
    EXPECT_TRUE(active(gem + "WatchButton"));
    EXPECT_TRUE(active(gem + "RedDot"));
    const int gems = dm.GetGem();
    advertReady();
    tap(gem + "WatchButton");
    watched();
    EXPECT_EQ(dm.GetGem(), gems + 30);
    EXPECT_FALSE(active(gem + "WatchButton"));
    EXPECT_TRUE(active(gem + "Done"));
    EXPECT_FALSE(active(gem + "RedDot"));
    okay();
    // Another advert is made ready so that the refusal below comes from the day's limit and not
    // from a missing advert.
    advertReady();
    // The button is hidden by now, so the method is called directly: the limit has to hold in the
    // claim itself.
    w.panel().getDailyReward();
    watched();
    EXPECT_EQ(lastMessage(), T::T("DAILY_SIGNUP_DONE"));
    EXPECT_EQ(dm.GetGem(), gems + 30);

    const Number coins = dm.GetCoin(), paid = dm.DynamicCoin(25);
    // This label puts the amount right behind the coin symbol, without the " x" of the exchange
    // rows, so coins() does not fit.
    EXPECT_EQ(text(gold + "Amount"), kCoin + paid.ToString());
    tap(gold + "WatchButton");
    watched();
    EXPECT_EQ(dm.GetCoin(), coins + paid);
    EXPECT_TRUE(active(gold + "Done"));
    okay();
    close();

    // Only 23 hours after the first claims, yet both are offered again: the limit follows the
    // calendar day, not a span of 24 hours.
    w.clockAt(2026, 5, 5, 9, 0, 0);
    open();
    tap("Tab2Button");
    EXPECT_TRUE(active(gem + "WatchButton"));
    EXPECT_TRUE(active(gold + "WatchButton"));
}

TEST_F(StoreScreen, TheMedalAdvertCoolsForFiveMinutesAndStopsAfterFiveADay) {
    open();
    auto& dm = w.dm();
    const std::string row = "Tab3Panel/List/Content/AdsMedal/";
    tap("Tab3Button");
    const Number medals = dm.getMedalNum();
    advertReady();
    tap(row + "WatchButton");
    watched();
    EXPECT_EQ(dm.getMedalNum(), medals + Number(1));
    EXPECT_EQ(lastMessage(), T::T("C7DiaHero2") + " +1");
    EXPECT_FALSE(active(row + "WatchButton"));
    EXPECT_TRUE(active(row + "CoolDown"));
    // The moment of the claim is stored as year, month, day, hour, minute and second in one run of
    // digits; the remaining wait is worked out from it.
    EXPECT_EQ(dm.playerData->adsHeroStoneCDTime(), "20260504100000");
    close();

    w.clockAt(2026, 5, 4, 10, 2, 0);
    open();
    tap("Tab3Button");
    // Two of the five minutes have passed: 300 - 120 = 180 seconds, give or take one because the
    // clock runs on while the store opens.
    EXPECT_NEAR(w.panel().remainReward, 180, 1);
    // The label has already dropped just below three minutes, and the ticking seconds are left out
    // of the comparison.
    EXPECT_EQ(text(row + "CoolDown").substr(0, 5), "00:02");
    close();
    w.clockAt(2026, 5, 4, 11, 2, 0);
    open();
    tap("Tab3Button");
    EXPECT_TRUE(active(row + "WatchButton"));
    EXPECT_FALSE(active(row + "CoolDown"));

    // The day's count is set to its limit directly instead of watching four more adverts. The
    // cooldown is over by now, so the refusal comes from the count.
    dm.playerData->set_adsHeroSummonTimes(5);
    advertReady();
    w.panel().exchangeForAdsMedal();
    watched();
    EXPECT_EQ(lastMessage(), T::T("DAILY_SIGNUP_DONE"));
    EXPECT_EQ(dm.getMedalNum(), medals + Number(1));
    close();
    // The count was changed behind the screen's back, so the store is opened again for the row to
    // show its finished state.
    open();
    tap("Tab3Button");
    EXPECT_TRUE(active(row + "Done"));
    EXPECT_FALSE(active(row + "RedDot"));
}

TEST_F(StoreScreen, APackCellTakesItsRepeatLookAfterItsFirstPurchase) {
    open();
    const std::string pack = "PackList/Packs/Gem68Button/";
    EXPECT_EQ(text(pack + "Title"), "<color=#FFE35A>" + T::T("C5_Sale5") + "</color>");
    EXPECT_NE(text(pack + "GemNum").find("x2400"), std::string::npos);
    EXPECT_EQ(sprite("PackList/Packs/Gem68Button"), "Sprites/Store/pack_first");
    const std::string price = Purchaser::GetProductPrice(Purchaser::productId("gem68"));
    // Without this, an unknown product would pass the next check by comparing two empty strings.
    EXPECT_FALSE(price.empty());
    EXPECT_EQ(text(pack + "Price"), price);
    w.tapBuy("Gem68Button");
    w.settle();
    // After the first purchase the 2400 moves from the main number to the added one, and the main
    // number becomes 296.
    EXPECT_EQ(text(pack + "Title"), "<color=#FFFFFF>" + T::T("Hot") + "</color>");
    EXPECT_NE(text(pack + "GemNum").find("x296"), std::string::npos);
    EXPECT_EQ(text(pack + "AddNum"), "<color=#FFFFFF>②</color> x2400");
    EXPECT_EQ(sprite("PackList/Packs/Gem68Button"), "Sprites/Store/pack_repeat");
    // The first-purchase look is kept for each pack separately: buying gem68 leaves gem50's offer
    // in place.
    EXPECT_EQ(text("PackList/Packs/Gem50Button/Title"), "<color=#FFE35A>" + T::T("C5_Sale5") + "</color>");
}

TEST_F(StoreScreen, TheNoviceGiftCountsDownItsDayAndGoesOnceBought) {
    enter();
    auto& s = *w.dm().settingData;
    // The first gift is marked as bought and the second as already shown, which puts the second on
    // offer.
    s.set_NoviceGift1Finish(1);
    s.set_NoviceGift2Showed(1);
    s.set_NoviceGift2StartTTime("20260504090000");
    open();
    ASSERT_TRUE(active("NoviceGift"));
    EXPECT_EQ(sprite("NoviceGift/Picture"), "Sprites/Store/novice_gift2");
    EXPECT_NE(text("NoviceGift/Contents").find("15000"), std::string::npos);
    w.world->advance(1.5f);
    // The offer began at 09:00 and it is just after 10:00, so a little under 23 of its 24 hours
    // are left.
    EXPECT_EQ(text("NoviceGift/CountDown").substr(0, 5), "22:59");
    tap("NoviceGift/BuyButton");
    w.world->tap("PopoutNoviceGiftPurchaseConfirmCon/AlertWindow/ConfirmButton");
    w.settle();
    EXPECT_EQ(s.NoviceGift2Finish(), 1);
    EXPECT_FALSE(active("NoviceGift"));
    // -1 means that no countdown runs; a bought gift must not go on ticking.
    EXPECT_EQ(w.panel().remainT, -1);

    // An offer past its day stays shown without a countdown until its badge ends it.
    close();
    s.set_NoviceGift3Showed(1);
    // Begun 25 hours ago, one hour past its day.
    s.set_NoviceGift3StartTTime("20260503090000");
    open();
    EXPECT_TRUE(active("NoviceGift"));
    EXPECT_EQ(text("NoviceGift/CountDown"), "");
}

TEST_F(StoreScreen, TheFreeAdvertButtonGoesAfterTenOfADay) {
    open();
    tap("Tab2Button");
    auto& dm = w.dm();
    const int gems = dm.GetGem();
    for (int i = 0; i < 10; ++i) {
        // Checked before each advert, so the button must still be there for the tenth; it goes
        // only after that one is counted.
        ASSERT_TRUE(active("Tab2Panel/List/Content/FreeAds")) << i;
        advertReady();
        tap("Tab2Panel/List/Content/FreeAds/WatchButton");
        watched();
        okay();
    }
    // Ten adverts at 10 gems each.
    EXPECT_EQ(dm.GetGem(), gems + 100);
    EXPECT_EQ(dm.settingData->freeAdsTimes(), 10);
    EXPECT_FALSE(active("Tab2Panel/List/Content/FreeAds"));
}

TEST_F(StoreScreen, ClosingAfterAFirstPackReadiesTheFirstChargeGift) {
    open();
    w.tapBuy("Gem50Button");
    w.settle();
    okay();
    // The gift is brought up to date when the store closes, so it is looked at only afterwards.
    close();
    auto* gift = w.world->engine().findObjectOfType<KVChargeGift>(true);
    EXPECT_EQ(gift->GetText->text, T::T("GotRewards"));
    EXPECT_TRUE(w.world->shows("HomeCanvas/ChargeGiftButton"));
}

TEST_F(StoreScreen, TheTownsDoubleCoinOfferSellsThroughTheStoreAndCountsDown) {
    enter();
    w.dm().SetMaxPassLevel(20);
    w.world->advance(2.5f);
    auto* coin = w.world->engine().findObjectOfType<KVDoubleCoinPanel>(true);
    ASSERT_NE(coin, nullptr);
    // The pass level was raised after the town had been entered, so the town's check for the offer
    // is run by hand.
    ZNHomeHooks::of(w.world->engine()).refreshDoubleCoin(*w.world->engine().findObjectOfType<ZNHomeScene>(true));
    ASSERT_TRUE(w.world->shows("HomeCanvas/DoubleCoinButton"));
    w.world->tap("HomeCanvas/DoubleCoinButton");
    w.world->advance(0.5f);
    w.world->tap("HomeCanvas/DoubleCoinPanel/BuyButton");
    w.settle();
    EXPECT_EQ(w.dm().getDoubleCoinRatio(), 2);
    w.world->advance(1.5f);
    // The offer can't be bought again from this panel while the buff runs; its town button counts
    // down from 24 hours instead.
    EXPECT_FALSE(coin->buyBtn->interactable);
    EXPECT_EQ(w.world->text("HomeCanvas/DoubleCoinButton/CountDown").substr(0, 5), "23:59");
}

TEST(AdvertOnlyStore, ItsAdvertCountTiersCountTheStoresAdverts) {
    // This test builds its own world for the advert-only edition and reaches the store through the
    // town's top bar, without the fixture's helpers.
    PlayWorld w("ADSONLY");
    w.engine().testClock()->setLocal({2026, 5, 4, 10, 0, 0});
    w.load("HomeScene");
    w.advance(1.0f);
    w.tap("HomeCanvas/TopBar/StoreButton");
    w.advance(0.5f);
    w.tap("HomeCanvas/InPurchaseStore/Tab2Button");
    w.frames(1);
    const std::string tier = "HomeCanvas/InPurchaseStore/Tab2Panel/List/Content/AdsTier0/";
    EXPECT_EQ(w.text(tier + "Times"), "0/5");
    EXPECT_TRUE(w.shows("HomeCanvas/InPurchaseStore/Tab2Panel/List/Content/AdsTier3"));
    w.fakes().adverts->setReady(platform::AdKind::Rewarded);
    w.tap(tier + "WatchButton");
    // The advert has to finish first; the frames after it let the game take in the result and
    // rewrite the label.
    w.fakes().adverts->waitIdle();
    w.frames(3);
    EXPECT_EQ(w.text(tier + "Times"), "1/5");
}

// The packs scroll in their own view: once they outgrow it (more packs, taller cells) a
// drag reaches the last row and the first tab brings the list back to the top.
TEST_F(StoreScreen, ThePackListScrollsAndTheFirstTabTakesItToTheTop) {
    open();
    platform::Object& view = w.world->object(std::string(kPanel) + "PackList");
    view.transform.sizeDelta.y = 400;  // shorter than the four rows of packs
    auto& ui = platform::UiSystem::of(w.world->engine());
    // The new height reaches the rectangles only through a layout pass; measured before it, the
    // box would still have the old size.
    ui.layout();
    auto* scroll = view.getComponent<platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const platform::Rect box = ui.screenRectOf(view);
    // The drag covers the view's height plus 580, far enough to bring the list to its end in one
    // go.
    ui.events().dragAt({box.center().x, box.yMax - 20}, {box.center().x, box.yMin - 600});
    w.world->frames(30);
    // The normalized position is 1 at the top and 0 at the end.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.01f) << "dragged to the end";
    const platform::Rect last = ui.screenRectOf(w.world->object(std::string(kPanel) + "PackList/Packs/VIPButton"));
    EXPECT_TRUE(box.contains(last.center())) << "the last row is in view";
    tap("Tab2Button");
    tap("Tab1Button");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f) << "at the top at once, not springing back to it";
}
