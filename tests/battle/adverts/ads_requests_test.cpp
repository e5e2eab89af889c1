// The advert request path: a watched advert, a ticket or 10 gems each bring the reward
// once, on the next frame, and only to a screen that is there to take it.
#include "battle/adverts/KVAdsController.h"
#include "battle/adverts/KVAdsInit.h"
#include "platform/engine/object.h"
#include "platform/services/fake_services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
using Reward = ZNConstants::AdsRewardType;
using platform::AdKind;

struct AdsRequests : ::testing::Test {
    PlayWorld w;
    int refreshes = 0;
    KVAdsController& ads() { return KVAdsController::Instance(); }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    void SetUp() override {
        ads().setRewardHandler(Reward::KnightsRefresh, [this] { ++refreshes; });
        // Starts each test with no tickets and no advert, so a request falls through to gems or
        // the alert unless the test supplies one of them.
        dm().changeAdsTicketsNum(-dm().getAdsTicketsNum());
        w.fakes().adverts->setNotReady(AdKind::Rewarded);
    }
    void settle() {
        w.fakes().adverts->waitIdle();
        w.frames(2);
    }
    // ChangeGem takes a difference, so the present balance is subtracted to reach exactly n.
    void setGems(int n) { dm().ChangeGem(n - dm().playerData->gem()); }
    int successes() { return dm().settingData->WatchAdsSuccessNum(); }
    std::string alertText() { return w.text("PopoutConfirmCon/AlertWindow/MessageText"); }
    // Time runs on both sides of the tap: before it so the window is up to be tapped, after it so
    // the answer has been carried out when the test goes on.
    void tapAlert(const std::string& path) {
        w.advance(0.6f);
        w.tap(path);
        w.advance(0.6f);
    }
};

TEST_F(AdsRequests, RepeatedRewardEventsGrantOnceAndStrayOnesNothing) {
    const int before = successes();
    // With no advert of this controller running, the event must neither call the handler nor raise
    // the success count.
    ads().rewarded();  // nothing of ours is showing
    settle();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(successes(), before);

    w.fakes().adverts->setLoadFails(false);
    w.fakes().adverts->setReady(AdKind::Rewarded);
    ads().watchAdsForKnightsRefresh();
    w.fakes().adverts->waitIdle();
    // Three events are now waiting for one advert: the service's own and these two. One frame must
    // turn them into a single reward and a single counted success.
    ads().rewarded();  // the service repeats its event; its own one waits in the inbox
    ads().rewarded();
    EXPECT_EQ(refreshes, 0) << "handed out by the frame, not by the event";
    w.frames(1);
    EXPECT_EQ(refreshes, 1);
    settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(successes(), before + 1);
}

// Confirm spends a ticket in place of the advert, 2 to 1. Cancel on the same window refuses the
// ticket, not the reward: the advert plays, the second refresh comes and the ticket count stays at
// 1.
TEST_F(AdsRequests, ATicketStandsForTheAdvertAndCancelPlaysIt) {
    dm().changeAdsTicketsNum(2);
    w.fakes().adverts->setLoadFails(false);
    w.fakes().adverts->setReady(AdKind::Rewarded);
    ads().watchAdsForKnightsRefresh();
    tapAlert("PopoutAds1/AlertWindow/ConfirmButton");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dm().getAdsTicketsNum(), 1);

    ads().watchAdsForKnightsRefresh();
    tapAlert("PopoutAds1/AlertWindow/CancelButton");
    settle();
    EXPECT_EQ(refreshes, 2) << "the advert played";
    EXPECT_EQ(dm().getAdsTicketsNum(), 1);
}

TEST_F(AdsRequests, WithNoAdvertTenGemsStandForIt) {
    // Exactly the price, so the balance must end at 0.
    setGems(10);
    ads().watchAdsForKnightsRefresh();
    tapAlert("PopoutAds2/AlertWindow/Confirm2Button");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dm().playerData->gem(), 0);

    // One gem short: the same button now leads to the "not enough" alert, with no reward and all 9
    // gems kept.
    setGems(9);
    ads().watchAdsForKnightsRefresh();
    tapAlert("PopoutAds2/AlertWindow/Confirm2Button");
    EXPECT_EQ(alertText(), ZNGameManager::T("DiamondNotEnough"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dm().playerData->gem(), 9);
}

TEST_F(AdsRequests, GemRewardsOfferNoGemSubstitute) {
    // Plenty for the price of 10, so the missing gem window cannot be put down to an empty purse.
    setGems(50);
    ads().watchAdsFor10Gem();
    w.advance(0.6f);
    EXPECT_FALSE(w.shows("PopoutAds2"));
    EXPECT_EQ(alertText(), ZNGameManager::T("ADS_NOT_READY"));
    EXPECT_EQ(dm().playerData->gem(), 50);
}

TEST_F(AdsRequests, NothingIsOfferedOrKeptForARewardNoScreenCanTake) {
    setGems(20);
    const int before = successes();
    // The fixture registers only KnightsRefresh, so these two types have nobody to take their
    // reward.
    for (Reward t : {Reward::Gem20Store, Reward::UpgadeEquip}) {
        EXPECT_FALSE(ads().canDeliver(t));
    }
    ads().watchAdsFor20GemStore();
    ads().watchAdsForEquipUpgrade();
    w.advance(0.6f);
    EXPECT_FALSE(w.shows("PopoutAds2"));

    // The owner leaves while the gem question is up: the gems come back.
    ads().watchAdsForKnightsRefresh();
    w.advance(0.6f);
    // The handler goes after the question is asked but before it is answered. The balance must
    // still be 20 after the confirm, and no success may be counted.
    ads().clearRewardHandler(Reward::KnightsRefresh);
    w.tap("PopoutAds2/AlertWindow/Confirm2Button");
    w.advance(0.6f);
    EXPECT_EQ(dm().playerData->gem(), 20);
    EXPECT_EQ(successes(), before);
}

TEST_F(AdsRequests, TheOwnerGoingAwayAfterPaymentIsRefunded) {
    platform::Object& holder = w.engine().createObject("Owner");
    auto& owner = holder.addComponent<platform::Component>();
    // Ties the handler to a component rather than to an explicit clear. While the owner lives the
    // ticket buys the reward as usual; once its object is destroyed and a frame has run, the type
    // can no longer be delivered.
    ads().setRewardOwner(Reward::DiaKnights, owner, [this] { ++refreshes; });
    dm().changeAdsTicketsNum(1);
    ads().watchAdsForDiaKnights();
    tapAlert("PopoutAds1/AlertWindow/ConfirmButton");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dm().getAdsTicketsNum(), 0);
    w.engine().destroy(holder);
    w.frames(1);
    EXPECT_FALSE(ads().canDeliver(Reward::DiaKnights));
}

TEST_F(AdsRequests, HomeGemVideosCountTwentyADayInTheStoreEdition) {
    auto& p = *dm().playerData;
    // One below the limit: the first tap reaches 20 and the second must leave it there.
    p.set_watchVideoFor5GemLimit(19);
    ads().watchAdsFor5Gem();
    EXPECT_EQ(p.watchVideoFor5GemLimit(), 20) << "counted at the tap, with no advert ready";
    w.advance(0.6f);
    ads().watchAdsFor5Gem();
    EXPECT_EQ(p.watchVideoFor5GemLimit(), 20);
}

TEST_F(AdsRequests, AWatchedGemVideoPaysTenGemsAndStampsTheTime) {
    setGems(0);
    w.fakes().adverts->setLoadFails(false);
    w.fakes().adverts->setReady(AdKind::Rewarded);
    ads().watchAdsFor5Gem();
    // The reward is paid by this type's own handling, as the fixture sets no handler for it. It is
    // 10 gems, whatever the number in the method's name.
    settle();
    EXPECT_EQ(dm().playerData->gem(), 10);
    EXPECT_EQ(dm().settingData->watchVideoFor5Gem(), ZNDataManager::getMyCurrTime().momentText());
}

}  // namespace

TEST_F(AdsRequests, TheHostsAdvertAnswersReachTheModuleAndRewardOnlyOurAdvert) {
    auto& host = *w.fakes().host;
    auto& module = *w.engine().find(ZNGameManager::kAdsModuleName)->getComponent<KVAdsInit>();
    // Host answers are taken up on a frame, so one is run before each look at the module's flag.
    host.answerNow({"ALI_SetVideoAdsReady", ""});
    w.frames(1);
    EXPECT_TRUE(module.ALI_GetVideoAdsReady());
    host.answerNow({"ALI_SetVideoAdsNotReady", ""});
    w.frames(1);
    EXPECT_FALSE(module.ALI_GetVideoAdsReady());

    // A completion from the host counts only while an advert of this controller is running, just
    // like a stray event from the service.
    host.answerNow({"ALI_AdsComplete", ""});  // nothing of ours is showing
    settle();
    EXPECT_EQ(refreshes, 0);

    w.fakes().adverts->setLoadFails(false);
    w.fakes().adverts->setReady(AdKind::Rewarded);
    ads().watchAdsForKnightsRefresh();
    w.fakes().adverts->waitIdle();
    // The host and the service both report the same advert, so three completions must still make
    // one reward.
    host.answerNow({"ALI_AdsComplete", ""});  // with the service's own event: one reward
    host.answerNow({"ALI_AdsComplete", ""});
    settle();
    EXPECT_EQ(refreshes, 1);

    // The other direction: the module passes these calls on to the host, with the block id
    // unchanged. The counts of 1 also show that nothing earlier in the test made them.
    module.ALI_ShowVideoAds("block-7");
    module.ALI_CheckVideoAdsReady();
    ASSERT_EQ(host.calls("ShowVideoAds").size(), 1u);
    EXPECT_EQ(host.calls("ShowVideoAds")[0].args, std::vector<std::string>{"block-7"});
    EXPECT_EQ(host.calls("CheckVideoAdsReady").size(), 1u);
}
