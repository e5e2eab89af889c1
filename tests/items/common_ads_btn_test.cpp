// The ticket, advert, gem or coin button: which face shows and what each payment takes.
#include "item_world.h"
#include "items/KVCommonAdsBtn.h"

namespace {
// Builds a bare button with three child objects as faces, and counts successful purchases through
// its callback.
struct CommonAdsBtn : ItemWorld, ::testing::Test {
    KVCommonAdsBtn* btn = nullptr;
    int bought = 0;
    CommonAdsBtn() {
        auto& o = world.engine().createObject("UpgradeButton");
        btn = &o.addComponent<KVCommonAdsBtn>();
        for (auto* face : {&btn->adsBtn, &btn->adsTicketBtn, &btn->gemBtn})
            *face = world.engine().createObject("Face", &o);
        btn->onSuccessEvent = [this] { ++bought; };
        // Starts without tickets by adding the negative of the current number.
        dm().changeAdsTicketsNum(-dm().getAdsTicketsNum());
    }
    // The flags add up as 0 or 1 each, giving the number of visible faces.
    int facesShown() { return btn->adsBtn->activeSelf() + btn->adsTicketBtn->activeSelf() + btn->gemBtn->activeSelf(); }
};

TEST_F(CommonAdsBtn, ATicketShowsOnlyTheTicketFaceAndSpendingItRedraws) {
    dm().changeAdsTicketsNum(1);
    btn->initAdsBtn();
    EXPECT_TRUE(btn->adsTicketBtn->activeSelf());
    EXPECT_EQ(facesShown(), 1);
    // One tap must do three things: run the callback, take the ticket and redraw the button, which
    // then has no ticket left to offer.
    btn->adsTicketBtnTapped();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(dm().getAdsTicketsNum(), 0);
    EXPECT_FALSE(btn->adsTicketBtn->activeSelf());
    EXPECT_EQ(facesShown(), 1) << "the advert or the gem face";
}

TEST_F(CommonAdsBtn, GemsAndCoinsArePaidOnlyWhenHeld) {
    // Brings the balance to exactly 1, one below the price of 2 that the second tap pays.
    dm().ChangeGem(1 - dm().GetGem());
    btn->gemBtnTapped();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(dm().GetGem(), 1);
    EXPECT_NE(messages().find(ZNGameManager::T("DiamondNotEnough")), std::string::npos);
    dm().ChangeGem(1);
    btn->gemBtnTapped();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(dm().GetGem(), 0);

    // Each rarity costs five times the one before.
    const std::pair<int, int> prices[] = {{1, 2000}, {2, 10000}, {3, 50000}, {4, 250000}, {5, 1250000}};
    for (auto [rarity, price] : prices) {
        btn->refreshGoldUpgradePrice(rarity);
        EXPECT_EQ(btn->goldNum, Number(price)) << rarity;
    }
    // The loop ended on rarity 5, so its price of 1250000 is the one charged here. The tap after
    // it finds no coins and must not call back.
    dm().SetCoin(Number(1250000));
    btn->goldBtnTapped();
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(dm().GetCoin(), Number(0));
    btn->goldBtnTapped();
    EXPECT_EQ(bought, 2);
}
} // namespace
