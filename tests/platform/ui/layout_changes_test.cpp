// What the layout keeps from one pass to the next (the node index, what each object's
// components are for) must never outlive a change: a widget changed after a layout taps
// and draws where and as it now is, in the same frame.
#include "platform/ui/event_system.h"
#include "ui_fixture.h"

#include <functional>

using namespace platform;

namespace {
const Color kRed = Color::rgba8(200, 30, 30);
const Color kBlue = Color::rgba8(30, 30, 200);
const Color kGreen = Color::rgba8(30, 200, 30);
const Vec2 kMiddle{621, 1140};

// The draw command of the box of that colour, or null.
const DrawCommand* boxOf(const DrawList& list, Color color) {
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Image && c.color == color) return &c;
    return nullptr;
}

struct Taps {
    int count = 0;
    std::function<void()> fn() {
        return [this] { ++count; };
    }
};
} // namespace

TEST(LayoutChanges, ChangedWidgetTapsAndDrawsAtItsNewPlaceInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(UiWorld&, Object& button, Object& elsewhere)> change;
        bool tappedAtNewPlace; // else nowhere
    } cases[] = {
        {"moved", [](UiWorld&, Object& b, Object&) { b.transform.anchoredPosition = {0, 600}; }, true},
        {"moved by its position", [](UiWorld&, Object& b, Object&) { b.transform.localPosition = {0, 600}; }, true},
        {"hidden", [](UiWorld&, Object& b, Object&) { b.setActive(false); }, false},
        {"parent hidden", [](UiWorld&, Object& b, Object&) { b.parent()->setActive(false); }, false},
        {"moved under another parent", [](UiWorld&, Object& b, Object& other) { b.setParent(&other); }, true},
        {"its picture removed",
         [](UiWorld& w, Object& b, Object&) { w.engine.destroy(*b.getComponent<Image>()); }, false},
        {"its picture switched off", [](UiWorld&, Object& b, Object&) { b.getComponent<Image>()->setEnabled(false); },
         false},
    };
    for (const Case& k : cases) {
        UiWorld w;
        Taps taps;
        auto c = ui::canvas(w.engine, "C");
        auto home = ui::node(c, "Home").size(400, 400);
        auto away = ui::node(c, "Away").size(400, 400).at(0, 600);
        auto& button = ui::button(home, "B", "", taps.fn(), {200, 200}, kRed).gameObject();
        const Vec2 newPlace{kMiddle.x, kMiddle.y - 600}; // y grows down on screen

        ASSERT_TRUE(boxOf(w.ui.buildDrawList(), kRed)) << k.what;
        w.ui.events().tapAt(kMiddle);
        ASSERT_EQ(taps.count, 1) << k.what;

        k.change(w, button, away);
        w.ui.events().tapAt(kMiddle);
        EXPECT_EQ(taps.count, 1) << k.what << ": tapped where it was";
        w.ui.events().tapAt(newPlace);
        EXPECT_EQ(taps.count, k.tappedAtNewPlace ? 2 : 1) << k.what;
        const DrawList after = w.ui.buildDrawList();
        const DrawCommand* box = boxOf(after, kRed);
        if (k.tappedAtNewPlace) {
            ASSERT_TRUE(box) << k.what;
            EXPECT_EQ(box->center, newPlace) << k.what;
        } else {
            EXPECT_FALSE(box) << k.what;
        }
    }
}

TEST(LayoutChanges, ComponentsAddedAfterALayoutCount) {
    UiWorld w;
    Taps under, over;
    auto c = ui::canvas(w.engine, "C");
    ui::button(c, "Under", "", under.fn(), {400, 400}, kBlue);
    auto spot = ui::node(c, "Spot").size(200, 200);
    spot.add<Button>().onClick.addListener(over.fn());

    w.ui.events().tapAt(kMiddle); // Spot has nothing to take the tap yet
    EXPECT_EQ(under.count, 1);
    EXPECT_FALSE(boxOf(w.ui.buildDrawList(), kRed));

    spot.image({}, kRed);
    w.ui.events().tapAt(kMiddle);
    EXPECT_EQ(over.count, 1);
    const DrawList list = w.ui.buildDrawList();
    ASSERT_TRUE(boxOf(list, kRed));
    EXPECT_EQ(boxOf(list, kRed)->size, (Vec2{200, 200}));

    // A group that blocks nothing, added now, lets the next tap through.
    spot.add<CanvasGroup>().blocksRaycasts = false;
    w.ui.events().tapAt(kMiddle);
    EXPECT_EQ(under.count, 2);
    EXPECT_EQ(over.count, 1);

    // A canvas of its own, added now, draws the node over a later sibling.
    ui::panel(c, "Cover", {400, 400}, kGreen);
    auto redBeforeGreen = [&] {
        const DrawList l = w.ui.buildDrawList();
        const DrawCommand *red = boxOf(l, kRed), *green = boxOf(l, kGreen);
        EXPECT_TRUE(red && green);
        return red && green && red < green;
    };
    EXPECT_TRUE(redBeforeGreen());
    auto& raised = spot.add<Canvas>();
    raised.overrideSorting = true;
    raised.sortingOrder = 5;
    EXPECT_FALSE(redBeforeGreen());
}

TEST(LayoutChanges, NewWidgetsTakeTapsAtOnce) {
    UiWorld w;
    Taps first, second;
    auto c = ui::canvas(w.engine, "C");
    ui::button(c, "First", "", first.fn(), {300, 300}, kBlue);
    w.ui.layout();
    ui::button(c, "Second", "", second.fn(), {300, 300}, kRed); // drawn over First
    w.ui.events().tapAt(kMiddle);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
    ui::tap(w.engine, "C/Second");
    EXPECT_EQ(second.count, 2);
}

// Objects come and go frame after frame, their memory taken again by new ones: what was
// known of a gone object's components must not be taken for a new one's.
TEST(LayoutChanges, GoneObjectsLeaveNothingBehind) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    for (int round = 0; round < 6; ++round) {
        const bool pictures = round % 2 == 0;
        std::vector<Object*> made;
        for (int i = 0; i < 300; ++i) {
            auto n = ui::node(c, "N" + std::to_string(i)).size(10, 10).at(float(i % 20) * 12, float(i / 20) * 12);
            if (pictures) n.image({}, kRed);
            made.push_back(&n.object());
        }
        const DrawList list = w.ui.buildDrawList();
        size_t boxes = 0;
        for (const DrawCommand& d : list.commands)
            boxes += d.kind == DrawCommand::Kind::Image && d.color == kRed;
        EXPECT_EQ(boxes, pictures ? 300u : 0u) << "round " << round;
        for (Object* o : made)
            w.engine.destroy(*o);
        w.engine.step();
        EXPECT_TRUE(w.ui.buildDrawList().commands.empty()) << "round " << round;
    }
}
