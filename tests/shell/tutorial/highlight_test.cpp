// The highlight overlay: when a step takes taps, steps without a target or with a
// target that is not on screen, the end of a sequence, and the button under the hole.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "shell/tutorial/YWDialogBuild.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "shell/tutorial/YWTutManager.h"
#include "shell/tutorial/YWTutsManager.h"
#include "foundations/ResourceTable.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
namespace ui = platform::ui;
using Step = YWPopoutIntro::YWPopoutIntroSingleIntroEvent;

// A screen with one button as the target and the overlay over it; presses counts how often the
// button's own handler ran.
struct OverlayWorld {
    PlayWorld w;
    ui::Node canvas = ui::canvas(w.engine(), "Screen");
    YWPopoutIntro& overlay = buildPopoutIntro(w.engine());
    int presses = 0;
    // The handler captures this, so an OverlayWorld must stay where it was built; the tests keep
    // it as a local.
    platform::Button& target = ui::button(canvas, "Target", "Go", [this] { ++presses; }, {300, 120});

    Step onTarget() {
        Step s;
        s.positionTransform = target.gameObject();
        s.script = "hint";
        return s;
    }
    void start(std::vector<Step> steps) {
        tut.events = std::move(steps);
        overlay.StartTut(tut);
    }
    // As a member the sequence outlives the call to start(), so the object handed to StartTut
    // stays valid for the rest of the test.
    YWTutManager tut;
};
} // namespace

TEST(Highlight, ExtraReadingTimeDelaysTheTaps) {
    // The hint is set at 0.33 s + r and taps are taken r + r x wait later (r = 0.2 s); each
    // wait ends on a frame, so the check allows a few frames.
    struct Case {
        float wait, refusedAt, takenAt;
    };
    // Without extra wait the hint comes at 0.53 s and taps from 0.53 + 0.2 = 0.73 s, between 0.70
    // and 0.82. With wait 2 it is 0.53 + 0.2 + 0.4 = 1.13 s, between 1.10 and 1.22.
    for (const Case& c : {Case{0, 0.70f, 0.82f}, Case{2, 1.10f, 1.22f}}) {
        SCOPED_TRACE(c.wait);
        OverlayWorld o;
        Step s = o.onTarget();
        s.waitingTimeAdd = c.wait;
        // The second step gives a tap that is taken too early somewhere to go: the index would
        // become 1.
        o.start({s, o.onTarget()});
        o.w.advance(0.56f);
        EXPECT_EQ(o.overlay.hintText->text, "hint");
        o.w.advance(c.refusedAt - 0.56f);
        EXPECT_FALSE(o.overlay.canInteracte);
        o.overlay.MaskedButtonTapped(); // refused
        o.w.advance(0.02f);
        EXPECT_EQ(o.overlay.currentEventIndex, 0);
        // The 0.02 s already spent after the refused tap is taken off, so the total comes to
        // takenAt.
        o.w.advance(c.takenAt - c.refusedAt - 0.02f);
        EXPECT_TRUE(o.overlay.canInteracte);
        EXPECT_TRUE(o.overlay.maskObjectButton->gameObject().activeSelf());
    }
}

TEST(Highlight, TheHoleLiesOverTheTargetAndPressesIt) {
    OverlayWorld o;
    Step s = o.onTarget();
    // With this set, a tap on the hole also runs the target's own handler, which the player cannot
    // reach directly because the overlay covers it.
    s.invokeMaskedObjectEvent = true;
    int touched = 0;
    s.onTouchedTarget = [&] { ++touched; };
    o.start({s, o.onTarget()});
    o.w.advance(1);
    EXPECT_THROW(platform::ui::tap(o.w.engine(), "Screen/Target"), platform::UiTestError); // covered
    o.w.tap("TutOverlay/Hole/MaskButton");
    o.w.frames(1);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(o.presses, 1);
    EXPECT_EQ(o.overlay.currentEventIndex, 1);
    // The next step is being placed: its hole takes no tap.
    EXPECT_THROW(platform::ui::tap(o.w.engine(), "TutOverlay/Hole/MaskButton"), platform::UiTestError);
    // Calling the method directly goes round the hit test, so here the overlay's own check has to
    // refuse the tap.
    o.overlay.MaskedButtonTapped();
    o.w.frames(1);
    EXPECT_EQ(o.overlay.currentEventIndex, 1);
    EXPECT_EQ(touched, 1);
}

TEST(Highlight, AStepWithoutATargetOnScreenGoesOnByTheContinueButton) {
    // An empty path means a step without a target; the other path names an object that does not
    // exist, which is logged as well. Both must leave the player a way on.
    for (const char* path : {"", "Screen/Missing"}) {
        SCOPED_TRACE(path);
        OverlayWorld o;
        Step s;
        s.positionPath = path;
        s.script = "read";
        o.start({s});
        o.w.advance(1);
        // Hole and arrow are parked off screen, and the hole's button is switched off too, so the
        // continue button is the way forward. The step itself never asked for one.
        EXPECT_EQ(platform::localPositionOf(*o.overlay.maskObject), YWPopoutIntro::kOffScreen);
        EXPECT_EQ(platform::localPositionOf(*o.overlay.arrow), YWPopoutIntro::kOffScreen);
        EXPECT_FALSE(o.overlay.maskObjectButton->gameObject().activeSelf());
        if (*path) {
            EXPECT_TRUE(o.w.logged("targets \"Screen/Missing\", which is not on screen"));
        }
        o.w.tap("TutOverlay/HintLayer/ContinueButton");
        o.w.advance(0.3f);
        EXPECT_FALSE(o.overlay.gameObject().activeSelf());
    }
}

TEST(Highlight, TheLastStepsEventRunsBeforeTheOverlayFades) {
    OverlayWorld o;
    Step s = o.onTarget();
    // -1 is no possible alpha, so it would show that the handler never ran.
    float darkWhenTouched = -1;
    bool shownWhenTouched = false;
    s.onTouchedTarget = [&] {
        darkWhenTouched = o.overlay.maskedBackground->color.a;
        shownWhenTouched = o.overlay.gameObject().activeSelf();
    };
    o.start({s});
    o.w.advance(1);
    o.overlay.MaskedButtonTapped();
    // 0.7 is the overlay's full darkness: the handler ran before the fade had taken anything away.
    EXPECT_FLOAT_EQ(darkWhenTouched, 0.7f);
    EXPECT_TRUE(shownWhenTouched);
    // The overlay goes 0.5r = 0.1 s after the tap: still active at 0.08 s, off at 0.13 s.
    o.w.advance(0.08f);
    EXPECT_TRUE(o.overlay.gameObject().activeSelf());
    o.w.advance(0.05f); // 0.5r after the tap
    EXPECT_FALSE(o.overlay.gameObject().activeSelf());
}

TEST(Highlight, AnEmptySequenceDismissesTheOverlay) {
    OverlayWorld o;
    o.start({});
    EXPECT_TRUE(o.w.logged("a sequence without steps"));
    o.w.advance(0.2f);
    EXPECT_FALSE(o.overlay.gameObject().activeSelf());
    // There is no step to index, so a late tap has to leave everything as it is.
    o.overlay.MaskedButtonTapped();
    EXPECT_EQ(o.overlay.currentEventIndex, 0);
}

TEST(Highlight, StepsCallTheirOperationsByName) {
    PlayWorld w;
    auto& tuts = w.engine().createObject("Tuts").addComponent<YWTutsManager>();
    w.engine().createObject("Target");
    // Rows with the same sequence name become the steps of one sequence, in row order. The second
    // row has no target, a continue button and an extra wait of 2.
    tuts.load(ResourceTable::fromText("sequence,target,hint,continue,wait,canvas,press,otherCanvas,willShow,touched\n"
                                      "tut_a,Target,h1,0,0,,1,0,,known\n"
                                      "tut_a,,h2,1,2,,0,0,,unknown\n",
                                      "Data/tuts.csv"));
    int known = 0;
    // Registered after the table was loaded, and the step still finds it, so the order of load()
    // and registerOperation() is free for a known name.
    tuts.registerOperation("known", [&] { ++known; });
    const YWTutManager& seq = tuts.get("tut_a");
    ASSERT_EQ(seq.events.size(), 2u);
    EXPECT_EQ(seq.events[0].positionPath, "Target");
    EXPECT_TRUE(seq.events[0].invokeMaskedObjectEvent);
    EXPECT_TRUE(seq.events[1].hasContinueButton);
    EXPECT_FLOAT_EQ(seq.events[1].waitingTimeAdd, 2);
    seq.events[0].onTouchedTarget();
    seq.events[1].onTouchedTarget(); // logged and skipped
    EXPECT_EQ(known, 1);
    EXPECT_TRUE(w.logged("unknown operation \"unknown\"; skipped"));
    // An unknown name gives a sequence without steps instead of failing; started, such a sequence
    // dismisses the overlay.
    EXPECT_TRUE(tuts.get("tut_missing").events.empty());
}
