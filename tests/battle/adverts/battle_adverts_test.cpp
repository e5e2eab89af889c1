// The battle's advert offers, the result panel's bonus coins and the speed boost, take
// the road of every advert: a ticket or 10 gems stand for it when the player has them,
// and the reward reaches the panel that asked, once.
#include "battle/adverts/KVAdsController.h"
#include "battle/results/ZNGameSuccess.h"
#include "battle/scene/ZNGameUIController.h"
#include "run_end_world.h"

#include <functional>

namespace {
using GameType = ZNConstants::GameType;
using Reward = ZNConstants::AdsRewardType;

struct BattleAdverts : RunEndWorld {
    void SetUp() override {
        dm().changeAdsTicketsNum(-dm().getAdsTicketsNum());
        w.fakes().adverts->setNotReady(platform::AdKind::Rewarded);
        dm().SetNewBestLevel(0);
    }
    void setGems(int n) { dm().ChangeGem(n - dm().playerData->gem()); }
    void answer(const std::string& button) {
        w.advance(0.6f);
        w.tap(button);
        w.advance(0.6f);
    }
};

TEST_F(BattleAdverts, ATicketOrTenGemsBuyTheBonusCoinsAndTheSpeedBoost) {
    struct Offer {
        const char* name;
        std::function<void()> ask;          // opens the offer and taps its advert button
        std::function<bool()> rewarded;
    };
    Number coinsBefore;
    const Offer offers[] = {
        {"bonus coins",
         [&] {
             start(GameType::Normal, 3);
             dm().AddCoin(Number(120));
             gc().gameFail();
             w.advance(0.6f);
             coinsBefore = dm().GetCoin();
             panelAt<ZNGameSuccess>("GameFailLayer/ResultPanel").doubleCoinBtnTapped();
         },
         [&] { return dm().GetCoin() == coinsBefore + Number(600) && dm().settingData->doubleCoinTimes() == 1; }},
        {"speed boost",
         [&] {
             dm().settingData->set_battleSpeed(0);
             dm().playerData->set_speedBattleTime(0);
             start();
             w.frames(1);
             gm().GameUiController->speedBtnTapped();
         },
         [&] { return dm().settingData->battleSpeed() == 1 && dm().playerData->speedBattleTime() > 0; }},
    };
    for (const Offer& o : offers) {
        for (bool ticket : {true, false}) {
            SCOPED_TRACE(std::string(o.name) + (ticket ? " by ticket" : " by gems"));
            dm().settingData->set_doubleCoinTimes(0);
            dm().changeAdsTicketsNum((ticket ? 1 : 0) - dm().getAdsTicketsNum());
            setGems(ticket ? 0 : 10);
            o.ask();
            EXPECT_FALSE(o.rewarded()) << "nothing before the answer";
            answer(ticket ? "PopoutAds1/AlertWindow/ConfirmButton" : "PopoutAds2/AlertWindow/Confirm2Button");
            EXPECT_TRUE(o.rewarded());
            EXPECT_EQ(dm().getAdsTicketsNum(), 0);
            EXPECT_EQ(dm().playerData->gem(), 0);
            w.advance(0.5f);
            EXPECT_TRUE(o.rewarded()) << "once";
        }
    }
}

// The reward goes only to the panel that asked: once the result panel is gone, nothing
// is offered for it, and the ability doubling is offered only while its panel shows.
TEST_F(BattleAdverts, NoOfferForAPanelThatCannotTakeTheReward) {
    start(GameType::Normal, 3);
    gc().gameFail();
    w.advance(0.6f);
    panelAt<ZNGameSuccess>("GameFailLayer/ResultPanel").doubleCoinBtnTapped();
    w.advance(0.6f);
    w.tap("PopoutAds2/AlertWindow/CancelButton");
    EXPECT_TRUE(KVAdsController::Instance().canDeliver(Reward::DOUBLECOIN));
    EXPECT_FALSE(KVAdsController::Instance().canDeliver(Reward::DoubleAbility)) << "the doubling panel is closed";
    start(GameType::Normal, 3);
    w.frames(2);
    EXPECT_FALSE(KVAdsController::Instance().canDeliver(Reward::DOUBLECOIN)) << "the old scene's panel is gone";
}

}  // namespace
