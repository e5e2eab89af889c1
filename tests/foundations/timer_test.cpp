#include "foundations/Timer.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct TimerTest : ::testing::Test {
    platform::Engine engine;
    void pass(std::chrono::milliseconds d) { engine.testClock()->advance(d); }
    // Frames of 100 ms with an update each, as a component's per-frame update would.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            pass(100ms);
            Timer::Update();
        }
    }
};

}  // namespace

TEST_F(TimerTest, RunningTimeLeavesOutTheStoppedSpan) {
    Timer t;
    EXPECT_EQ(t.Status(), Timer::TimerStatus::Pending);
    pass(3s);
    EXPECT_EQ(t.Time(), 0s);
    t.Stop();  // nothing to pause yet
    EXPECT_EQ(t.Status(), Timer::TimerStatus::Pending);
    t.Start();
    pass(2s);
    t.Stop();
    pass(5s);
    EXPECT_EQ(t.Time(), 7s);  // grows while stopped until the restart takes it off
    t.Start();
    EXPECT_EQ(t.Time(), 2s);
    t.Start();
    pass(1s);
    EXPECT_EQ(t.Time(), 3s);
}

TEST_F(TimerTest, OneShotAndRepeatingEventsFireOnRunningTime) {
    Timer t;
    std::vector<std::string> fired;
    t.Start();
    pass(1s);
    t.After(3s, [&] { fired.push_back("after3"); });
    t.Every(1s, [&] { fired.push_back("every1"); });
    frames(29);  // running time 3.9 s
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "after3"), 0);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "every1"), 2);
    frames(1);  // 4.0 s: the one-shot is due now, then the repeating one
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired[fired.size() - 2], "after3");
    EXPECT_EQ(fired.back(), "every1");
    Timer::Update();  // a second update in the same frame fires nothing again
    frames(60);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "after3"), 1);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "every1"), 9);
    pass(10s);  // many spans, one update: fires once
    Timer::Update();
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "every1"), 10);
}

TEST_F(TimerTest, EventsDueTogetherFireInSchedulingOrderAndOnlyWhileRunning) {
    Timer t, neverStarted;
    std::vector<int> fired;
    neverStarted.After(0s, [&] { fired.push_back(0); });
    t.Start();
    t.After(2s, [&] { fired.push_back(1); });
    t.After(1s, [&] { fired.push_back(2); });
    pass(500ms);
    t.Stop();
    pass(10s);
    Timer::Update();
    EXPECT_TRUE(fired.empty());
    t.Start();
    pass(1500ms);  // running time 2 s
    Timer::Update();
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, CallbackMayDisposeOrDestroyItsOwnTimer) {
    auto own = std::make_unique<Timer>();
    Timer other;
    int late = 0, otherFired = 0;
    own->Start();
    other.Start();
    own->After(1s, [&] { own->Dispose(); });
    own->After(1s, [&] { ++late; });
    other.After(1s, [&] { ++otherFired; });
    pass(1s);
    Timer::Update();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(otherFired, 1);
    pass(5s);
    Timer::Update();
    EXPECT_EQ(late, 0);

    auto doomed = std::make_unique<Timer>();
    doomed->Start();
    doomed->Every(1s, [&] { doomed.reset(); });
    doomed->Every(1s, [&] { ++late; });
    pass(1s);
    Timer::Update();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(late, 0);
}
