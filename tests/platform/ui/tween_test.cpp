/*
 * Checks tweens by their numbers: a test starts them on objects or UI nodes in a fresh world, runs
 * a fixed count of frames and compares the property they write. A frame is 1/60 s, so frame counts
 * stand for times, and a test that needs a tween finished runs at least one frame past its length.
 * A tween takes its start value when it begins to move, not when it is made, so the order of
 * making it, setting the property and running frames matters.
 */
#include "platform/tween/tweens.h"
#include "ui_fixture.h"

using namespace platform;

namespace {
// A value tweened 0 to 1 in one second, read after `frames` frames of 1/60 s.
float valueAfter(Ease ease, int frames) {
    UiWorld w;
    Object& o = w.engine.createObject("o");
    tween::scale(o, 1.0f, 1).ease(ease);
    // Set after the tween is made but before the first frame, so this zero is the start value it
    // picks up: 15 linear frames then read 0.25.
    o.transform.localScale = {0, 0};
    w.engine.runFrames(frames);
    return o.transform.localScale.x;
}
} // namespace

TEST(Tween, EasesAtSteppedTimes) {
    // Reference values of the standard curves at a quarter, half and three quarters.
    struct Case {
        Ease ease;
        float q, h, tq;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
        {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
        {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
        {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
        {Ease::InBack, -0.0641365f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641365f},
        {Ease::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
    };
    // Each reading runs a new world from zero, so no reading depends on the one before. The Back
    // curves leave the 0 to 1 range, so the scale must not be clamped on the way.
    for (const auto& k : cases) {
        EXPECT_NEAR(valueAfter(k.ease, 15), k.q, 2e-4f) << int(k.ease);
        EXPECT_NEAR(valueAfter(k.ease, 30), k.h, 2e-4f) << int(k.ease);
        EXPECT_NEAR(valueAfter(k.ease, 45), k.tq, 2e-4f) << int(k.ease);
        // Sixty steps of 1/60 s summed in floating point can end just short of one second, hence
        // the extra frame.
        EXPECT_FLOAT_EQ(valueAfter(k.ease, 61), 1) << int(k.ease);
    }
}

TEST(Tween, RealTimeIgnoresTheTimeScaleAndGameTimeFollowsIt) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto panel = ui::panel(c, "P", {100, 100});
    auto& group = *panel.object().getComponent<CanvasGroup>();
    panel.transform().localScale = {0, 0};
    group.alpha = 0;
    tween::scale(panel, 1.0f, 0.3f).ease(Ease::Linear).realTime();
    tween::alpha(group, 1, 0.8f).ease(Ease::Linear);
    w.engine.time().setTimeScale(4); // fades at four times speed, the grow keeps real time
    w.engine.runFrames(6);           // 0.1 s of real time
    // 0.1 s of the 0.3 s grow is a third.
    EXPECT_NEAR(panel.transform().localScale.x, 1.0f / 3, 1e-4f);
    // Scaled by 4, the same 0.1 s counts as 0.4 s of the 0.8 s fade, so half.
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
}

TEST(Tween, DelayCompletionAndStartValue) {
    UiWorld w;
    Object& o = w.engine.createObject("o");
    int done = 0;
    tween::rotateZ(o, 90, 0.5f).ease(Ease::Linear).delay(0.5f).onComplete([&] { ++done; });
    w.engine.runFrames(15);
    o.transform.rotationZ = 30; // the tween starts from where the node is after its delay
    w.engine.runFrames(30);
    // 45 frames are 0.75 s: 0.5 s of delay, then 0.25 s of the 0.5 s turn, half the way from 30 to
    // 90. A start value of 0 kept from creation would give 45.
    EXPECT_NEAR(o.transform.rotationZ, 30 + 60 * 0.5f, 1e-3f);
    EXPECT_EQ(done, 0);
    w.engine.runFrames(16);
    EXPECT_FLOAT_EQ(o.transform.rotationZ, 90);
    EXPECT_EQ(done, 1);
    // Frames after the end must not run the completion again.
    w.engine.runFrames(10);
    EXPECT_EQ(done, 1);
}

TEST(Tween, KillByTargetWithOrWithoutCompleting) {
    UiWorld w;
    Object& a = w.engine.createObject("a");
    Object& b = w.engine.createObject("b");
    int doneA = 0, doneB = 0;
    tween::localMove(a, {100, 0}, 1).onComplete([&] { ++doneA; });
    tween::localMove(b, {100, 0}, 1).onComplete([&] { ++doneB; });
    w.engine.runFrames(6);
    EXPECT_EQ(tween::kill(a), 1);
    EXPECT_EQ(tween::kill(b, true), 1);
    float stoppedAt = a.transform.localPosition.x;
    // Reaches frame 66, past the one-second length, so a tween still alive would carry a to 100
    // and run its completion.
    w.engine.runFrames(60);
    EXPECT_EQ(a.transform.localPosition.x, stoppedAt);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(b.transform.localPosition.x, 100);
    EXPECT_EQ(doneB, 1);
}

TEST(Tween, DestroyedTargetStopsSilently) {
    UiWorld w;
    Object& o = w.engine.createObject("o");
    int done = 0;
    tween::scale(o, 2.0f, 0.2f).onComplete([&] { ++done; });
    w.engine.destroy(o);
    w.engine.runFrames(30);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::of(w.engine).activeCount(), 0u);
}

TEST(Tween, NumberCountsInATextAndShakeComesBack) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& t = ui::text(c, "Gold", "0");
    tween::number(t, 0, 1000, 1).ease(Ease::Linear);
    w.engine.runFrames(30);
    EXPECT_EQ(t.text, "500");
    w.engine.runFrames(31);
    EXPECT_EQ(t.text, "1000");

    Object& o = w.engine.createObject("boss");
    o.transform.localPosition = {5, 5};
    tween::shakePosition(o, 0.3f, {20, 20}, 10, 90);
    // The shake lasts 18 frames: frame 8 falls inside it, and frame 28 after its end, when the
    // position must be exactly the starting one.
    w.engine.runFrames(8);
    EXPECT_NE(o.transform.localPosition, (Vec2{5, 5}));
    Vec2 d = o.transform.localPosition - Vec2{5, 5};
    EXPECT_LE(std::fabs(d.x), 20.01f);
    w.engine.runFrames(20);
    EXPECT_EQ(o.transform.localPosition, (Vec2{5, 5}));
}

namespace {
struct Starter : Component {
    Object* target = nullptr;
    void Update() override {
        if (target) tween::localMove(*target, {60, 0}, 1).ease(Ease::Linear);
        // Cleared so that later updates do not start the move again.
        target = nullptr;
    }
};
} // namespace

TEST(Tween, StartedDuringAFrameFirstMovesInTheNext) {
    UiWorld w;
    Object& o = w.engine.createObject("o");
    w.engine.createObject("s").addComponent<Starter>().target = &o;
    w.engine.runFrames(1);
    EXPECT_EQ(o.transform.localPosition.x, 0);
    // At one unit a frame this gives 30; a tween that also moved in the frame that started it
    // would read 31.
    w.engine.runFrames(30);
    EXPECT_NEAR(o.transform.localPosition.x, 30, 1e-3f);
}
