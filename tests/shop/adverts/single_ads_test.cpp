// The advert-count tiers: adverts counted up to the tier's need, then its gems once a day.
#include "../knights/tavern_world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "shop/adverts/KVSingleAds.h"

namespace {
// Builds one tier by hand, with its text, button and caption wired as the panel would have them,
// and gives the settings four blank entries. The index keeps its default and the test works on
// entry 0. It writes the counts straight into the settings, so initAdsState() has to follow each
// change before the tier shows it.
struct SingleAds : TavernWorld, ::testing::Test {
    KVSingleAds* tier = nullptr;
    SingleAds() {
        auto& o = world.engine().createObject("Tier0");
        tier = &o.addComponent<KVSingleAds>();
        tier->adsTimesText = o.addComponent<platform::Text>();
        tier->watchAdsBtn = world.engine().createObject("Button", &o).addComponent<platform::Button>();
        tier->stateText = world.engine().createObject("State", &o).addComponent<platform::Text>();
        settings().AndroidAdsSum = std::make_shared<std::vector<int>>(4, 0);
        settings().AndroidAdsGetState = std::make_shared<std::vector<int>>(4, 0);
        settings().AndroidAdsGetTime = std::make_shared<std::vector<std::string>>(4, "19700101");
    }
};

TEST_F(SingleAds, FiveAdvertsThenFifteenGemsOnceADay) {
    (*settings().AndroidAdsSum)[0] = 4;
    tier->initAdsState();
    EXPECT_EQ(tier->adsTimesText->text, "4/5");
    EXPECT_TRUE(tier->watchAdsBtn->interactable);
    (*settings().AndroidAdsSum)[0] = 5;
    tier->initAdsState();
    EXPECT_EQ(tier->stateText->text, ZNGameManager::T("GotRewards"));
    const int gems = dm().GetGem();
    // With the need of 5 met, the tap pays the gems instead of asking for an advert.
    tier->btnTapped();
    EXPECT_EQ(dm().GetGem(), gems + 15);
    EXPECT_FALSE(tier->watchAdsBtn->interactable);
    EXPECT_EQ(tier->stateText->text, ZNGameManager::T("C5_Got"));

    // Only 20 hours after noon on the 4th: the reset follows the calendar day, not a 24-hour wait.
    // It clears the count and the claim state together.
    clockAt(2026, 5, 5, 8, 0, 0);
    tier->initAdsState();
    EXPECT_EQ(tier->adsTimesText->text, "0/5");
    EXPECT_TRUE(tier->watchAdsBtn->interactable);
    EXPECT_EQ((*settings().AndroidAdsGetState)[0], 0);
}
} // namespace
