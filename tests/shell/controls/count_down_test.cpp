// The cool-down button: the time left from the stored last use, the dimming, the
// countdown text and its end, and stored texts that are empty, unreadable or ahead of
// the clock.
#include "foundations/DateTime.h"
#include "foundations/GameClock.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/controls/KVCountDown.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// A canvas with the button, its canvas group and the time label wired to one KVCountDown. The
// pointers refer to objects of the world, so they hold only as long as this struct does.
struct CountDownWorld {
    PlayWorld world;
    KVCountDown* cd = nullptr;
    platform::Button* btn = nullptr;
    platform::CanvasGroup* cg = nullptr;
    platform::Text* label = nullptr;

    explicit CountDownWorld(int duration) {
        // The clock is set before anything reads it, and the stored uses are reckoned from the
        // same clock, so the results do not depend on when the test runs.
        world.engine().testClock()->setLocal({2026, 5, 1, 12, 0, 0});
        platform::ui::Node root = platform::ui::canvas(world.engine(), "Canvas");
        btn = &platform::ui::button(root, "Button", "", {});
        cg = &btn->gameObject().addComponent<platform::CanvasGroup>();
        label = &platform::ui::text(root, "Time", "");
        cd = &root.add<KVCountDown>();
        cd->refreshDuration = duration;
        cd->TAG = "test";
        cd->cdBtn = *btn;
        cd->cg = *cg;
        cd->cdTimeText = *label;
    }
    // The key is the TAG given above, "test", followed by "RefreshTime"; changing one without the
    // other makes every case look like a button that was never used.
    void lastUse(const std::string& text) { world.engine().settings().setString("testRefreshTime", text); }
    // A negative number puts the use in the future: -3600 stores a time one hour ahead of the
    // clock.
    void usedSecondsAgo(int s) { lastUse(GameClock::now().addSeconds(-s).momentText()); }
};
} // namespace

TEST(CountDown, ItShowsTheTimeLeftDimmedAndEnablesTheButtonAtZero) {
    CountDownWorld t(1200);
    t.usedSecondsAgo(1000);
    t.cd->initState();
    EXPECT_FALSE(t.btn->interactable);
    EXPECT_FLOAT_EQ(t.cg->alpha, 0.5f);
    EXPECT_FLOAT_EQ(t.cd->remainT, 200.0f) << "00:03:20 left";
    // 200 s less a hundredth leaves 199.99 s, and the text drops the fraction, hence 00:03:19.
    t.world.advance(0.01f);
    EXPECT_EQ(t.label->text, "00:03:19");
    // About 0.99 s remains after this step, so the button must still be off; the next 1.5 s
    // carries it past zero.
    t.world.advance(199);
    EXPECT_FALSE(t.btn->interactable);
    t.world.advance(1.5f);
    EXPECT_TRUE(t.btn->interactable);
    EXPECT_FLOAT_EQ(t.cg->alpha, 1.0f);
    EXPECT_EQ(t.label->text, "");
}

TEST(CountDown, HoursAboveNineAreShownInFull) {
    CountDownWorld t(12 * 3600);
    // One second short of an hour leaves 43200 - 3599 = 39601 s, or 11:00:01. After the half
    // second below it still reads hour 11, whereas a full 3600 would already have dropped to
    // 10:59:59.
    t.usedSecondsAgo(3600 - 1);
    t.cd->initState();
    t.world.advance(0.5f);
    EXPECT_EQ(t.label->text.substr(0, 3), "11:");
}

TEST(CountDown, StoredTextsThatAreEmptyUnreadableMissingOrAheadOfTheClock) {
    struct Case {
        const char* name;
        std::function<void(CountDownWorld&)> store;
        bool enabled;
    } cases[] = {
        {"empty: a use just now", [](CountDownWorld& t) { t.lastUse(""); }, false},
        {"unreadable: long ago", [](CountDownWorld& t) { t.lastUse("not a time"); }, true},
        {"missing: never used", [](CountDownWorld&) {}, true},
        {"the clock moved back an hour", [](CountDownWorld& t) { t.usedSecondsAgo(-3600); }, false},
        {"past the duration", [](CountDownWorld& t) { t.usedSecondsAgo(1201); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no stored text carries over; the missing case relies on
        // the key never having been written.
        CountDownWorld t(1200);
        c.store(t);
        t.cd->initState();
        EXPECT_EQ(t.btn->interactable, c.enabled);
    }
}

TEST(CountDown, AUseStartsTheFullCoolDownThatAClockMovedBackNeverShortens) {
    CountDownWorld t(1200);
    t.cd->saveRefreshTime();
    t.cd->initState();
    EXPECT_FALSE(t.cd->usable());
    // The stored use now lies 7200 s ahead of the clock, so the time left grows past the full
    // duration, by plain arithmetic to 1200 + 7200 = 8400 s, instead of ending early.
    t.world.engine().testClock()->advance(std::chrono::hours(-2));
    t.cd->initState();
    EXPECT_FALSE(t.cd->usable()) << "never enabled early";
    EXPECT_GT(t.cd->remainT, 1200.0f);
    // Brings the clock to exactly 1200 s after the use, which checks the boundary: nothing left
    // counts as usable.
    t.world.engine().testClock()->advance(std::chrono::hours(2) + std::chrono::seconds(1200));
    t.cd->initState();
    EXPECT_TRUE(t.cd->usable());
}
