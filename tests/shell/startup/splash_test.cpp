/*
 * Runs the splash components in a PlayWorld and checks when each one acts: the mask texture that
 * cycles, the scene held back until a splash completes, and the handover from one splash object to
 * the next. The two splash animations get their fields inside a BuildScope, so they wake with
 * those fields set. After that, time moves only through frames() and advance().
 */
#include "platform/engine/object.h"
#include "shell/startup/KVSplash.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

TEST(Splash, MaskCyclesEveryIntervalAndWraps) {
    PlayWorld w;
    auto& o = w.engine().createObject("Fire");
    auto& img = o.addComponent<platform::Image>();
    auto& m = o.addComponent<maskController>();
    m.img = img;
    m.mask = {"m0", "m1", "m2"};
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        w.frames(1);
        std::string t = img.material.getTexture("_Mask");
        // Only changes are recorded, however many frames a mask lasts, and the empty name before
        // the first change is skipped.
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
    }
    // One second at 0.13 s a mask: seven changes, wrapping after the third.
    ASSERT_GE(seen.size(), 7u);
    // The first mask set is m1; m0 appears only after the wrap.
    EXPECT_EQ((std::vector<std::string>(seen.begin(), seen.begin() + 4)), (std::vector<std::string>{"m1", "m2", "m0", "m1"}));
}

TEST(Splash, EndSplashCompletesOnItsOwnAndActivatesTheHeldScene) {
    PlayWorld w;
    w.standInScene("NextStop");
    auto& o = w.engine().createObject("Splash");
    {
        platform::Engine::BuildScope layout(w.engine());
        auto& s = o.addComponent<SplashEndAnimation>();
        s.nextSceneName = "NextStop";
        s.autoComplete = true;
        s.autoCompleteDelay = 1;
    }
    w.advance(1.0f);
    EXPECT_NE(w.activeScene(), "NextStop");  // held back until the splash completes
    w.advance(1.5f);
    EXPECT_EQ(w.activeScene(), "NextStop");
}

TEST(Splash, StartSplashHandsOverToTheNextSplash) {
    PlayWorld w;
    auto& next = w.engine().createObject("Next");
    auto& o = w.engine().createObject("Splash");
    {
        platform::Engine::BuildScope layout(w.engine());
        auto& s = o.addComponent<SplashStartAnimation>();
        s.nextSplash = next;
        s.duration = 1;
    }
    w.frames(1);
    EXPECT_FALSE(next.activeSelf());
    // At 1.2 s the duration of 1 s is over, but the splash is still active; the handover has
    // happened by 2.2 s.
    w.advance(1.2f);
    EXPECT_TRUE(o.activeSelf());
    w.advance(1.0f);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(o.activeSelf());
}
