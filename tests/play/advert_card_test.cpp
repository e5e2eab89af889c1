// The desktop's adverts: the game's own card over the screen, never a developer's text,
// with its countdown, Skip while it counts and Close once it has run; the reward rules
// stay the service's (a rewarded advert watched to its end rewards once).
#include "advert_screen.h"
#include "platform/services/fake_services.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {
using platform::AdKind;

TEST(AdvertCard, ShowsTheGamesCardAndRewardsOnlyARewardedAdvertWatchedToItsEnd) {
    struct Case {
        AdKind kind;
        const char* placement;
        bool watched;
        int rewards;
    };
    for (Case c : {Case{AdKind::Rewarded, platform::kRewardedPlacement, true, 1},
                   Case{AdKind::Rewarded, platform::kRewardedPlacement, false, 0},
                   Case{AdKind::Interstitial, platform::kInterstitialPlacement, true, 0}}) {
        SCOPED_TRACE(std::string(c.placement) + (c.watched ? " watched" : " skipped"));
        PlayWorld w;
        useAdvertScreen(w.engine());
        platform::FakeAdverts& ads = *w.fakes().adverts;
        std::atomic<int> rewards{0}, closes{0};
        ads.addPlacement(c.kind, c.placement);
        ads.setReady(c.kind);
        ASSERT_TRUE(ads.show(c.kind, c.placement));
        w.advance(0.5f);
        // After the game's own advert controller has started and set its listener.
        ads.setListener({[&](const std::string&) { ++rewards; }, [&](AdKind, const std::string&) { ++closes; }, {}, {}});
        ASSERT_TRUE(w.shown("AdvertScreen"));
        for (platform::Text* t : w.object("AdvertScreen").getComponentsInChildren<platform::Text>(true))
            for (const char* developer : {"Default", "Test", "advert", "Placement", "AdCard_", "FAIL_HINT"})
                EXPECT_EQ(t->text.find(developer), std::string::npos) << t->text;
        EXPECT_EQ(w.text("AdvertScreen/Shade/Card/Title"),
                  ZNGameManager::T(c.kind == AdKind::Rewarded ? "AdCard_RewardTitle" : "AdCard_Title"));
        EXPECT_TRUE(w.shown("AdvertScreen/Shade/Card/SkipButton"));
        EXPECT_FALSE(w.shown("AdvertScreen/Shade/Card/CloseButton")) << "Close waits for the countdown";
        if (c.watched) {
            w.advance(5);
            EXPECT_TRUE(w.shown("AdvertScreen/Shade/Card/CloseButton"));
            EXPECT_FALSE(w.shown("AdvertScreen/Shade/Card/SkipButton")) << "one way out at a time";
            w.tap("AdvertScreen/Shade/Card/CloseButton");
        } else {
            w.tap("AdvertScreen/Shade/Card/SkipButton");
        }
        ads.waitIdle();
        w.advance(0.2f);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(w.shows("AdvertScreen")) << "the card is gone";
    }
}
}  // namespace
