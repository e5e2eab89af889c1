// The rating prompt after a run: only after runs 2 to 10 of even count, until answered.
#include "battle/results/KVRateController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// The rating panel stands on a canvas of its own, without a battle or a result panel around it. A
// test creates one Rate and plays the ends of several runs through afterRun, so an answer given
// once stays in the settings for the later runs.
struct Rate {
    PlayWorld world;
    KVRateController* rate = nullptr;
    GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
    Rate() {
        ZNDataManager::Instance();
        world.advance(0.5f);
        auto canvas = platform::ui::canvas(world.engine(), "GameCanvas", 10);
        rate = &KVRateController::build(canvas.object());
        world.advance(0.1f);
    }
    // What a result panel does at the end of a run.
    bool afterRun(int runs) {
        // The run count has to be stored before the check, which decides by it; half a second
        // later the panel is either up or it isn't.
        settings().set_battleTimes(runs);
        KVRateController::of(world.engine())->checkIfShowRate();
        world.advance(0.5f);
        return world.shows("GameCanvas/RatePanel");
    }
};
} // namespace

TEST(RateController, AsksAfterEvenRunsUpToTenUntilAnswered) {
    Rate t;
    // Run 11 fails for being odd and past ten, 12 is even but past ten, and 10 is the last that
    // asks.
    for (auto [runs, asks] : {std::pair{1, false}, {2, true}, {10, true}, {11, false}, {12, false}}) {
        EXPECT_EQ(t.afterRun(runs), asks) << runs;
        // The prompt is closed between the runs, otherwise one left open would count as asked for
        // the next case.
        t.rate->CloseBtnTapped();
        t.world.advance(0.5f);
    }
    EXPECT_EQ(t.settings().VantorellRateState(), 0) << "closing is no answer";
    // Four is an even count within the limit and no answer is stored, so the edition flag alone
    // keeps the prompt away.
    ZNGameManager::Instance().isOfficialPeltoVersion = true;
    EXPECT_FALSE(t.afterRun(4)) << "never in the brand's official edition";
}

TEST(RateController, FourStarsOpenTheStorePageAndCloseAfterASecond) {
    Rate t;
    ASSERT_TRUE(t.afterRun(2));
    t.world.tap("GameCanvas/RatePanel/Star4");
    EXPECT_EQ(t.settings().VantorellRateState(), 1);
    EXPECT_EQ(t.world.fakes().device->openedUrls().size(), 1u);
    t.world.advance(1.5f);
    EXPECT_FALSE(t.world.shows("GameCanvas/RatePanel"));
    // Run 4 would ask again if the state were still 0; the stored answer stops it.
    EXPECT_FALSE(t.afterRun(4)) << "answered once for good";
}

TEST(RateController, FewerStarsOfferTheFeedbackMailAndStopFurtherStars) {
    Rate u;
    ASSERT_TRUE(u.afterRun(6));
    u.world.tap("GameCanvas/RatePanel/Star2");
    ASSERT_TRUE(u.world.shows("GameCanvas/RatePanel/FeedbackBtn"));
    // As a first tap, a high rating would open the store page; after two stars it must open
    // nothing.
    u.world.tap("GameCanvas/RatePanel/Star5");
    EXPECT_TRUE(u.world.fakes().device->openedUrls().empty()) << "star taps are ignored once feedback is offered";
    u.world.tap("GameCanvas/RatePanel/FeedbackBtn");
    ASSERT_EQ(u.world.fakes().device->openedUrls().size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so the result is 0 exactly
    // when the address starts with "mailto:".
    EXPECT_EQ(u.world.fakes().device->openedUrls()[0].rfind("mailto:", 0), 0u);
}
