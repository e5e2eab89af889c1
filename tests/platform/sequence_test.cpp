/*
 * Drives coroutine sequences of a component through an engine whose clock moves only when a test
 * steps it. The sequences of Script append a line to steps as they pass their waits, so the tests
 * read that list to learn how far a sequence has got. Starting a coroutine runs it up to its first
 * wait, and later engine frames resume it from there.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Script : Component {
    std::vector<std::string> steps;
    Sequence gameWait() {
        steps.push_back("begin");
        co_await waitSeconds(1.0f);
        steps.push_back("after 1 game s");
    }
    Sequence realWait() {
        co_await waitRealSeconds(1.0f);
        steps.push_back("after 1 real s");
    }
    Sequence inner() {
        steps.push_back("inner");
        co_await nextFrame();
        steps.push_back("inner done");
    }
    Sequence outer() {
        co_await inner();
        steps.push_back("outer done");
    }
    Sequence throws() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    Sequence throwsInside() { co_await throws(); }
    // Never ends by itself, so it keeps ticking until something stops it. The wait comes before
    // the push, so starting it adds no entry, and a sequence stopped at once leaves steps
    // unchanged.
    Sequence loop() {
        for (;;) {
            co_await waitSeconds(0.1f);
            steps.push_back("tick");
        }
    }
};

struct SequenceTest : ::testing::Test {
    Engine engine{[] {
        EngineOptions o;
        o.seed = 1;
        return o;
    }()};
    // Must stay below engine: members are initialised in declaration order, and this reference is
    // taken from an object the engine creates.
    Script& s = engine.createObject("s").addComponent<Script>();
};
}  // namespace

TEST_F(SequenceTest, RunsAtOnceUpToTheFirstWait) {
    s.startCoroutine(s.gameWait());
    EXPECT_EQ(s.steps, std::vector<std::string>{"begin"});
}

struct ScaleCase {
    float scale;
    // A negative gameAt means that the game wait is never over.
    double gameAt, realAt;  // seconds of stepped clock after which each wait is over
};
class SequenceScaleTest : public SequenceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SequenceScaleTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    auto c = GetParam();
    engine.time().setTimeScale(c.scale);
    s.startCoroutine(s.gameWait());
    s.startCoroutine(s.realWait());
    // True only for exactly one entry, so a sequence resumed twice past its wait would not count
    // as done.
    auto has = [&](const char* what) { return std::count(s.steps.begin(), s.steps.end(), what) == 1; };
    double t = 0;
    double gameSeen = -1, realSeen = -1;
    while (t < 3.0) {
        engine.step(0.05);
        t += 0.05;
        if (gameSeen < 0 && has("after 1 game s")) gameSeen = t;
        if (realSeen < 0 && has("after 1 real s")) realSeen = t;
    }
    // At scale 2 one game second is over after 0.5 s of stepped clock; at scale 0 game time stands
    // still, so gameSeen keeps its -1. The tolerance of 0.051 is one step of 0.05 plus rounding.
    if (c.gameAt < 0) EXPECT_LT(gameSeen, 0);
    else EXPECT_NEAR(gameSeen, c.gameAt, 0.051);
    EXPECT_NEAR(realSeen, c.realAt, 0.051);
}
INSTANTIATE_TEST_SUITE_P(Scales, SequenceScaleTest,
                         ::testing::Values(ScaleCase{1, 1.0, 1.0}, ScaleCase{2, 0.5, 1.0}, ScaleCase{0, -1, 1.0}));

TEST_F(SequenceTest, NestedSequencesRunInsideTheirCaller) {
    s.startCoroutine(s.outer());
    EXPECT_EQ(s.steps, std::vector<std::string>{"inner"});
    // A single frame finishes inner and also carries outer on to its end: the return to the caller
    // costs no extra frame.
    engine.step();
    EXPECT_EQ(s.steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(SequenceTest, ExceptionsPropagateOutOfTheFrame) {
    s.startCoroutine(s.throws());
    EXPECT_THROW(engine.step(), std::runtime_error);
    engine.step();  // the failed sequence is gone, the engine goes on
    // Here the exception starts one level down and has to pass through the co_await of the calling
    // sequence.
    s.startCoroutine(s.throwsInside());
    EXPECT_THROW(engine.step(), std::runtime_error);
}

TEST_F(SequenceTest, StopsOnDeactivationStopCallsAndDestruction) {
    auto id = s.startCoroutine(s.loop());
    engine.advance(0.5);
    size_t ticks = s.steps.size();
    // 0.5 s holds five waits of 0.1 s; four are enough, since frame lengths and rounding may push
    // the last one out.
    EXPECT_GE(ticks, 4u);
    s.stopCoroutine(id);
    engine.advance(0.5);
    EXPECT_EQ(s.steps.size(), ticks);

    s.startCoroutine(s.loop());
    s.gameObject().setActive(false);
    // No frame runs between the two calls, so the deactivation itself must drop the sequence; a
    // check made on the next frame would find the object active again.
    s.gameObject().setActive(true);
    engine.advance(0.5);
    EXPECT_EQ(s.steps.size(), ticks);  // deactivation stopped it for good

    s.startCoroutine(s.loop());
    s.startCoroutine(s.loop());
    s.stopAllCoroutines();
    engine.advance(0.5);
    EXPECT_EQ(s.steps.size(), ticks);

    s.startCoroutine(s.loop());
    // Comes last because s must not be read once its object is destroyed.
    engine.destroy(s.gameObject());
    engine.advance(0.5);  // no use of the destroyed component
}

TEST_F(SequenceTest, WaitUntilChecksOncePerFrame) {
    bool open = false;
    struct Gate : Component {
        bool* open;
        int passed = 0;
        explicit Gate(bool* o) : open(o) {}
        Sequence run() {
            co_await waitUntil([this] { return *open; });
            ++passed;
        }
    };
    auto& g = engine.createObject("g").addComponent<Gate>(&open);
    g.startCoroutine(g.run());
    engine.runFrames(3);
    EXPECT_EQ(g.passed, 0);
    open = true;
    engine.step();
    EXPECT_EQ(g.passed, 1);
}
