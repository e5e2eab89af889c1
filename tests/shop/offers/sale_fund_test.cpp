// The daily sale opened from the forge (daily limits, the gems counted for the spending
// rebate, the reset after midnight and its countdown) and the chapter fund's rows on the
// sign-in panel, bought through the store.
#include "rebate_world.h"
#include "shop/offers/KVSalePanel.h"
#include "shop/offers/KVSingleSale.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/KVSignUpPanel.h"

#include <gtest/gtest.h>

namespace {
using W = RebateWorld;
std::string left(int n, int limit) { return ZNGameManager::T("C5_Sale3") + std::to_string(n) + "/" + std::to_string(limit); }
}  // namespace

TEST(Sale, RowNineSellsThreeTimesADayForExactlyItsPrice) {
    W w;
    w.player().set_gemConsumEndTime(ZNDataManager::getMyCurrTime().addDays(30).momentText());
    w.player().set_playerConsumeGemNum(0);
    w.dm().ChangeGem(3 * 980 - w.dm().GetGem());
    w.player().set_playerConsumeGemNum(0);
    const int stones = w.dm().getMaterialNum(10073);
    w.openSale();
    EXPECT_EQ(w.world->text(w.sale(9) + "/BuyTimeText"), left(3, 3));
    for (int i = 0; i < 3; ++i) {
        w.world->tap(w.sale(9) + "/BuyButton");
        w.world->advance(3.0f);
    }
    EXPECT_EQ(w.dm().GetGem(), 0);
    EXPECT_EQ(w.dm().getMaterialNum(10073), stones + 1500);
    EXPECT_EQ(w.player().playerConsumeGemNum(), 2940);
    EXPECT_FALSE(w.enabled(w.sale(9), "/BuyButton"));
    EXPECT_EQ(w.world->text(w.sale(9) + "/BuyTimeText"), left(0, 3));
    EXPECT_EQ(w.settings().saleItemsBuyTimes->at(9), 3);
}

TEST(Sale, TooFewGemsBuyNothingAndAskForTheStore) {
    W w;
    w.dm().ChangeGem(27 - w.dm().GetGem());
    const int badges = w.dm().getMaterialNum(10021);
    w.openSale();
    w.world->tap(w.sale(0) + "/BuyButton");
    EXPECT_TRUE(w.said(ZNGameManager::T("DiamondNotEnough")));
    EXPECT_EQ(w.dm().GetGem(), 27);
    EXPECT_EQ(w.dm().getMaterialNum(10021), badges);
    EXPECT_EQ(w.settings().saleItemsBuyTimes->at(0), 0);
    w.world->tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    w.world->advance(1.0f);
    EXPECT_TRUE(w.world->shows("HomeCanvas/InPurchaseStore"));
}

TEST(Sale, CountsStartAgainAfterMidnight) {
    W w;
    w.clockAt(2026, 5, 4, 22, 57, 54);
    (*w.settings().saleItemsBuyTimes)[9] = 3;
    (*w.settings().saleItemsBuyTimes)[1] = 4;
    w.settings().set_lastSaleRefeshTime("20260503");
    w.openSale();
    EXPECT_EQ(w.settings().lastSaleRefeshTime(), "20260504");
    EXPECT_EQ(*w.settings().saleItemsBuyTimes, std::vector<int>(10, 0));
    // 3,726 s to midnight, 0.6 s of it spent opening.
    EXPECT_EQ(w.world->text("HomeCanvas/SalePanel/CdTimeText"), "01:02:05");

    w.dm().ChangeGem(980);
    w.world->tap(w.sale(9) + "/BuyButton");
    EXPECT_EQ(w.settings().saleItemsBuyTimes->at(9), 1);
    // The countdown of the open panel reaches midnight on the new day.
    w.clockAt(2026, 5, 5, 0, 0, 1);
    w.world->engine().findObjectOfType<KVSalePanel>()->remainT = 0.5;
    w.world->advance(1.0f);
    EXPECT_EQ(w.settings().lastSaleRefeshTime(), "20260505");
    EXPECT_EQ(w.settings().saleItemsBuyTimes->at(9), 0);
    EXPECT_EQ(w.world->text(w.sale(9) + "/BuyTimeText"), left(3, 3));
}

// The fund bought through the store: row 0 at once, the others by best level, each once.
TEST(Fund, RowsOpenWithThePurchaseAndTheBestLevel) {
    W w;
    KVSignUpPanel::open(w.world->engine());
    w.world->advance(0.6f);
    const std::string page = "HomeCanvas/SignUpPanel/Page2/";
    w.world->tap("HomeCanvas/SignUpPanel/Tab2");
    EXPECT_FALSE(w.enabled(page + "Fond0"));
    w.world->tap(page + "FondBuyButton");
    w.settle();
    EXPECT_EQ(w.settings().fondPurchaseState(), 1);
    EXPECT_FALSE(w.world->shows(page + "FondBuyButton"));
    EXPECT_TRUE(w.enabled(page + "Fond0"));
    EXPECT_FALSE(w.enabled(page + "Fond1"));
    EXPECT_EQ(w.world->text(page + "Fond10/TitleText"), rewardgrants::fill(ZNGameManager::T("PassLevelMsg"), {1000}));

    const int gems = w.dm().GetGem();
    w.world->tap(page + "Fond0/RewardButton");
    EXPECT_EQ(w.dm().GetGem(), gems + 980);
    EXPECT_FALSE(w.enabled(page + "Fond0"));
    EXPECT_EQ(w.world->text(page + "Fond0/RewardButton"), ZNGameManager::T("C5_Got"));

    struct Case {
        int best, row;
        bool claimable;
    };
    for (const Case& c : {Case{999, 10, false}, Case{1000, 10, true}, Case{1000, 0, false}}) {
        w.player().set_newBestLevel(c.best);
        // The sign-in panel redraws its rows whenever the tab is chosen.
        auto& signUp = *w.world->engine().findObjectOfType<KVSignUpPanel>(true);
        signUp.signType = -1;
        signUp.btnTappedByIndex(KVSignUpPanel::Fund);
        EXPECT_EQ(w.enabled(page + "Fond" + std::to_string(c.row)), c.claimable) << c.best << " row " << c.row;
    }
}
