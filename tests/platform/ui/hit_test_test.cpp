/*
 * Checks which control a tap or click reaches when canvases, siblings, groups, masks and destroyed
 * objects compete for the same spot. Taps go in by three ways: tapAt sends one to a screen point,
 * ui::tap aims at a named object and throws UiTestError when that object cannot receive it, and
 * events queued on the input are handled at the next engine step. Counters record who was tapped.
 * Widgets sit in the middle of the screen at (621, 1140) unless moved.
 */
#include "platform/ui/event_system.h"
#include "ui_fixture.h"

using namespace platform;

namespace {
// The function from fn() holds this counter's address, so a counter must neither move nor go while
// a button can still call it.
struct Counter {
    int taps = 0;
    std::function<void()> fn() {
        return [this] { ++taps; };
    }
};
} // namespace

TEST(HitTest, HigherSortingOrderWinsOverHierarchyOrder) {
    UiWorld w;
    Counter low, high;
    auto top = ui::canvas(w.engine, "Top", 10);
    auto bottom = ui::canvas(w.engine, "Bottom", 0); // made later, but drawn below
    ui::button(top, "A", "", high.fn());
    ui::button(bottom, "B", "", low.fn());
    ui::tap(w.engine, "Top/A");
    EXPECT_EQ(high.taps, 1);
    EXPECT_THROW(ui::tap(w.engine, "Bottom/B"), UiTestError); // covered by Top/A
    EXPECT_EQ(low.taps, 0);
}

TEST(HitTest, LaterSiblingCoversEarlierInSameCanvas) {
    UiWorld w;
    Counter first, second;
    auto c = ui::canvas(w.engine, "C");
    ui::button(c, "First", "", first.fn());
    ui::button(c, "Second", "", second.fn());
    w.ui.events().tapAt({621, 1140});
    EXPECT_EQ(first.taps, 0);
    EXPECT_EQ(second.taps, 1);
    try {
        ui::tap(w.engine, "C/First");
        FAIL();
    } catch (const UiTestError& e) {
        // The error must name the object in the way, not just the one that was asked for.
        EXPECT_NE(std::string(e.what()).find("C/Second"), std::string::npos) << e.what();
    }
}

TEST(HitTest, CanvasGroupsBlockOrPassTaps) {
    struct Case {
        bool blocksRaycasts, interactable;
        int underTaps, overTaps;
    } cases[] = {
        {true, true, 0, 1},  // the cover takes the tap
        {true, false, 0, 0}, // a non-interactable cover still swallows it
        {false, true, 1, 0}, // a group that blocks nothing lets it through
    };
    for (const auto& k : cases) {
        UiWorld w;
        Counter under, over;
        auto c = ui::canvas(w.engine, "C");
        ui::button(c, "Under", "", under.fn(), {400, 400});
        auto cover = ui::panel(c, "Cover", {600, 600});
        ui::button(cover, "Over", "", over.fn(), {400, 400});
        auto& g = *cover.object().getComponent<CanvasGroup>();
        // The flags of the group reach the button inside it too: with blocksRaycasts off, Over
        // gets no tap although it is drawn on top, and Under takes it.
        g.blocksRaycasts = k.blocksRaycasts;
        g.interactable = k.interactable;
        w.ui.events().tapAt({621, 1140});
        EXPECT_EQ(under.taps, k.underTaps) << k.blocksRaycasts << k.interactable;
        EXPECT_EQ(over.taps, k.overTaps) << k.blocksRaycasts << k.interactable;
    }
}

TEST(HitTest, MaskedChildrenAreTappableOnlyInsideTheMask) {
    UiWorld w;
    Counter inside;
    auto c = ui::canvas(w.engine, "C");
    auto view = ui::node(c, "View").size(200, 200);
    view.add<RectMask>();
    ui::button(view, "Big", "", inside.fn(), {1000, 1000});
    // The mask spans x from 521 to 721 and the button 121 to 1121, so 671 lies in both, while 921
    // is on the button but cut off by the mask.
    w.ui.events().tapAt({621 + 50, 1140});  // inside the mask
    w.ui.events().tapAt({621 + 300, 1140}); // on the button, outside the mask
    EXPECT_EQ(inside.taps, 1);
}

TEST(HitTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    UiWorld w;
    Counter a, b;
    auto c = ui::canvas(w.engine, "C");
    ui::button(c, "A", "", a.fn(), {200, 200}).gameObject().transform.anchoredPosition = {-300, 0};
    ui::button(c, "B", "", b.fn(), {200, 200}).gameObject().transform.anchoredPosition = {300, 0};
    Vec2 pa = w.screenOf(*w.engine.find("C/A")), pb = w.screenOf(*w.engine.find("C/B"));
    auto& in = w.ui.input();
    in.queue(InputEvent::pointer(InputEvent::Type::PointerDown, pa));
    // Both events are handled within one step. The press lands on A and the release on B, 600
    // units apart, so neither counts as clicked.
    in.queue(InputEvent::pointer(InputEvent::Type::PointerUp, pb));
    w.engine.step();
    EXPECT_EQ(a.taps + b.taps, 0);
    in.queue(InputEvent::pointer(InputEvent::Type::PointerDown, pb));
    in.queue(InputEvent::pointer(InputEvent::Type::PointerUp, pb));
    w.engine.step();
    EXPECT_EQ(b.taps, 1);
    // A press and a release within the same frame must both be seen in that frame, neither hiding
    // the other.
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButtonUp(0));
}

TEST(HitTest, TapHelpersNameWhatIsWrong) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& b = ui::button(c, "Off", "");
    b.interactable = false;
    int clicks = 0;
    b.onClick.addListener([&] { ++clicks; });
    // Clicking a control that is not interactable quietly does nothing; tapping an inactive one
    // below is an error that names its path.
    ui::click(w.engine, "C/Off");
    EXPECT_EQ(clicks, 0);
    b.gameObject().setActive(false);
    try {
        ui::tap(w.engine, "C/Off");
        FAIL();
    } catch (const UiTestError& e) {
        EXPECT_NE(std::string(e.what()).find("C/Off"), std::string::npos);
    }
}

TEST(HitTest, BackKeyIsReadForOneFrame) {
    UiWorld w;
    w.ui.input().queue(InputEvent::keyDown(Key::Escape));
    w.engine.step();
    EXPECT_TRUE(w.ui.input().backKeyDown());
    w.engine.step();
    EXPECT_FALSE(w.ui.input().backKeyDown());
    // No key-up was queued, so the key stays down although its press is no longer new.
    EXPECT_TRUE(w.ui.input().getKey(Key::Escape)); // still held
}

namespace {
// Looks at the screen during Update, as scroll views and link texts do.
struct Looker : Component {
    void Update() override { UiSystem::of(engine()).layoutIfStale(); }
};
} // namespace

TEST(HitTest, DestroyedTargetsAreNeverHit) {
    UiWorld w;
    Counter under, over;
    auto c = ui::canvas(w.engine, "C");
    // Makes a layout run during Update, while the pop-out still exists, because the pop-out goes
    // only at the end of that frame. The second tap then checks that nothing kept from that layout
    // leads to the destroyed objects.
    c.add<Looker>();
    ui::button(c, "Under", "", under.fn());
    auto popout = ui::panel(c, "Popout", {600, 600});
    ui::button(popout, "Close", "", [&] {
        ++over.taps;
        w.engine.destroy(popout.object(), 0.01f); // goes at the end of the next frame
    });
    w.ui.events().tapAt({621, 1140});
    w.engine.step();
    w.ui.events().tapAt({621, 1140});
    EXPECT_EQ(over.taps, 1);
    EXPECT_EQ(under.taps, 1);
}

TEST(HitTest, NestedCanvasWithItsOwnOrderSortsByIt) {
    for (bool override : {false, true}) {
        UiWorld w;
        Counter inPopout, later;
        auto c = ui::canvas(w.engine, "C");
        auto popout = ui::node(c, "Popout").size(600, 600);
        auto& inner = popout.add<Canvas>();
        inner.sortingOrder = 10;
        // Without the override the order of 10 is ignored and the later sibling wins; with it the
        // pop-out is sorted above the rest of the canvas.
        inner.overrideSorting = override;
        ui::button(popout, "Ok", "", inPopout.fn());
        ui::button(c, "Later", "", later.fn()); // after the pop-out in the hierarchy
        w.ui.events().tapAt({621, 1140});
        EXPECT_EQ(inPopout.taps, override ? 1 : 0);
        EXPECT_EQ(later.taps, override ? 0 : 1);
    }
}
