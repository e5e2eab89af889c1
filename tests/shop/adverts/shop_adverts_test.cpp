// The shop's advert rewards reach the panel that offers them: the advert-only edition's
// double coins, the store's advert medal and the advert-count tiers; a ticket stands for
// the advert in each.
#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "shop/adverts/KVDoubleCoinPanel.h"
#include "shop/adverts/KVSingleAds.h"
#include "shop_world.h"

#include <gtest/gtest.h>

namespace {
using Reward = ZNConstants::AdsRewardType;

// Runs each advert reward from the button press through the ticket window to the panel that
// receives it. The world is held by pointer because the edition is chosen when it is built: w is
// null until begin(), which has to come before any other use of it. The medal test needs the
// store, so it builds a ShopWorld of its own and leaves w empty.
struct ShopAdverts : ::testing::Test {
    std::unique_ptr<PlayWorld> w;
    void begin(const std::string& edition) {
        // make_unique would otherwise build the new world before the assignment destroyed the old
        // one.
        w.reset();  // one engine at a time
        w = std::make_unique<PlayWorld>(edition);
        dm().changeAdsTicketsNum(-dm().getAdsTicketsNum());
        // With no rewarded advert ready, a reward can only have come from a ticket.
        w->fakes().adverts->setNotReady(platform::AdKind::Rewarded);
    }
    static ZNDataManager& dm() { return ZNDataManager::Instance(); }
    void confirmTicket() {
        // The window needs time to open before its button can be tapped; the second wait lets the
        // reward arrive.
        w->advance(0.6f);
        w->tap("PopoutAds1/AlertWindow/ConfirmButton");
        w->advance(0.6f);
    }
};

TEST_F(ShopAdverts, TheAdvertOnlyDoubleCoinPanelTakesTheBuffOthersTakeFiveHundredCoins) {
    for (const char* edition : {"ADSONLY", "GP"}) {
        SCOPED_TRACE(edition);
        begin(edition);
        auto& panel = w->engine().createObject("DoubleCoinPanel").addComponent<KVDoubleCoinPanel>();
        w->frames(1);
        const Number coins = dm().GetCoin();
        dm().changeAdsTicketsNum(1);
        panel.watchAdsBtnTapped();
        confirmTicket();
        EXPECT_EQ(dm().getAdsTicketsNum(), 0);
        if (std::string(edition) == "ADSONLY") {
            EXPECT_EQ(dm().getDoubleCoinRatio(), 2);
            // The buff lasts 600 s; the slack of 2 covers time that passes around the
            // confirmation.
            EXPECT_NEAR(KVDoubleCoinPanel::secondsLeft(), 600, 2);
            // The buff replaces the coins and does not come on top of them.
            EXPECT_EQ(dm().GetCoin(), coins);
        } else {
            EXPECT_EQ(dm().getDoubleCoinRatio(), 1);
            EXPECT_EQ(dm().GetCoin(), coins + Number(500));
        }
    }
}

TEST_F(ShopAdverts, WithNoDoubleCoinPanelTheAdvertOnlyEditionOffersNoAdvert) {
    begin("ADSONLY");
    // The ticket makes the test count: with none, the missing window could simply mean that there
    // was nothing to offer.
    dm().changeAdsTicketsNum(1);
    EXPECT_FALSE(KVAdsController::Instance().canDeliver(Reward::COIN500));
    KVAdsController::Instance().watchAdsFor500Coin();
    w->advance(0.6f);
    EXPECT_FALSE(w->shows("PopoutAds1"));
    EXPECT_EQ(dm().getAdsTicketsNum(), 1);
}

TEST_F(ShopAdverts, AnAdvertForATierCountsForItAndEveryTierOfTheRowShowsIt) {
    begin("ADSONLY");
    auto& s = *dm().settingData;
    // The tiers look up their count, claim state and day in these lists by index, so the lists
    // must exist before initAdsState().
    s.AndroidAdsSum = std::make_shared<std::vector<int>>(4, 0);
    s.AndroidAdsGetState = std::make_shared<std::vector<int>>(4, 0);
    s.AndroidAdsGetTime = std::make_shared<std::vector<std::string>>(4, "19700101");
    auto& row = w->engine().createObject("Tiers");
    std::vector<KVSingleAds*> tiers;
    for (int i = 0; i < 2; ++i) {
        auto& o = w->engine().createObject("Tier" + std::to_string(i), &row);
        auto& tier = o.addComponent<KVSingleAds>();
        // Set before initAdsState(), since the index picks both the count and the need: 5 for tier
        // 0, 10 for tier 1.
        tier.index = i;
        tier.adsTimesText = o.addComponent<platform::Text>();
        tier.initAdsState();
        tiers.push_back(&tier);
    }
    dm().changeAdsTicketsNum(1);
    tiers[1]->btnTapped();
    confirmTicket();
    EXPECT_EQ(*s.AndroidAdsSum, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(tiers[1]->adsTimesText->text, "1/10");
    EXPECT_EQ(tiers[0]->adsTimesText->text, "0/5");
}

TEST_F(ShopAdverts, TheAdvertMedalOfTheStoreCoolsDownAndEndsAtFiveADay) {
    ShopWorld shop;
    shop.enter();
    auto& dm = shop.dm();
    auto& p = *dm.playerData;
    // Three tickets: the first medal takes one, and the 2 left further down show that the refused
    // request cost nothing.
    dm.changeAdsTicketsNum(3 - dm.getAdsTicketsNum());
    shop.world->fakes().adverts->setNotReady(platform::AdKind::Rewarded);
    const Number medals = dm.getMedalNum();
    auto confirm = [&] {
        shop.world->advance(0.6f);
        shop.world->tap("PopoutAds1/AlertWindow/ConfirmButton");
        shop.world->advance(0.6f);
    };
    shop.panel().exchangeForAdsMedal();
    confirm();
    EXPECT_EQ(dm.getMedalNum(), medals + Number(1));
    EXPECT_EQ(p.adsHeroSummonTimes(), 1);
    EXPECT_EQ(p.adsHeroStoneCDTime(), ZNDataManager::getMyCurrTime().momentText());

    shop.panel().exchangeForAdsMedal();  // inside the five minutes: nothing asked
    shop.world->advance(0.6f);
    EXPECT_FALSE(shop.world->shows("PopoutAds1"));
    EXPECT_EQ(dm.getAdsTicketsNum(), 2);

    // Moves the stamp back by the full 300 s, so the cool-down is over and only the day's count
    // can refuse.
    p.set_adsHeroStoneCDTime(ZNDataManager::getMyCurrTime().addSeconds(-300).momentText());
    p.set_adsHeroSummonTimes(KVPurchasePanel::kMedalAdvertsPerDay);
    shop.panel().exchangeForAdsMedal();
    shop.world->advance(0.6f);
    EXPECT_FALSE(shop.world->shows("PopoutAds1"));
    EXPECT_EQ(dm.getMedalNum(), medals + Number(1));
}

}  // namespace
