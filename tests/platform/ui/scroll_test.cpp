#include "ui_fixture.h"

#include "platform/engine/shortcuts.h"
#include "platform/tween/tweens.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace platform;

namespace {
// A 400 x 500 vertical list of `rows` rows 100 high with no spacing.
ScrollRect& makeList(UiWorld& w, int rows,
                     ScrollRect::MovementType type = ScrollRect::MovementType::Clamped) {
    auto c = ui::canvas(w.engine, "C");
    auto& s = ui::scrollList(c, "List", {400, 500}, true, 0);
    s.movementType = type;
    for (int i = 0; i < rows; ++i)
        ui::button(*s.content, "Row" + std::to_string(i), "", {}, {400, 100});
    w.ui.layout(); // the fitter sizes the content
    return s;
}
float contentY(ScrollRect& s) {
    return s.content->transform.anchoredPosition.y;
}
} // namespace

TEST(ScrollRect, NormalisedPositionMapsTheHiddenLength) {
    UiWorld w;
    auto& s = makeList(w, 10);                             // 1000 high in 500: 500 hidden
    EXPECT_NEAR(s.verticalNormalizedPosition(), 1, 1e-4f); // starts at the top
    struct Case {
        float normalised, contentY;
    } cases[] = {{0, 500}, {0.5f, 250}, {1, 0}, {0.2f, 400}};
    for (auto k : cases) {
        s.setVerticalNormalizedPosition(k.normalised);
        EXPECT_NEAR(contentY(s), k.contentY, 0.01f) << k.normalised;
        EXPECT_NEAR(s.verticalNormalizedPosition(), k.normalised, 1e-4f);
    }
}

TEST(ScrollRect, ShortContentSitsAtTheTop) {
    UiWorld w;
    auto& s = makeList(w, 3);
    s.setVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentY(s), 0, 0.01f);
    Vec2 mid = w.screenRect(s.gameObject()).center();
    w.ui.events().dragAt(mid, mid + Vec2{0, -200});
    EXPECT_NEAR(contentY(s), 0, 0.01f);
}

TEST(ScrollRect, ClampedDragStopsAtTheEnds) {
    UiWorld w;
    auto& s = makeList(w, 10);
    Vec2 mid = w.screenRect(s.gameObject()).center();
    w.ui.events().dragAt(mid, mid + Vec2{0, 300}); // pulling down past the top
    EXPECT_NEAR(contentY(s), 0, 0.01f);
    w.ui.events().dragAt(mid + Vec2{0, 200}, mid + Vec2{0, -1800}); // far up past the bottom
    EXPECT_NEAR(contentY(s), 500, 0.01f);
    EXPECT_NEAR(s.verticalNormalizedPosition(), 0, 1e-4f);
}

TEST(ScrollRect, ElasticOverscrollSpringsBack) {
    UiWorld w;
    auto& s = makeList(w, 10, ScrollRect::MovementType::Elastic);
    Vec2 mid = w.screenRect(s.gameObject()).center();
    w.ui.events().dragAt(mid, mid + Vec2{0, 300});
    float pulled = contentY(s);
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300); // the rubber band gives less than the finger moved
    w.engine.advance(1.0);
    EXPECT_NEAR(contentY(s), 0, 1.0f);
}

TEST(ScrollRect, InertiaCarriesOnAndSlowsOnRealTime) {
    UiWorld w;
    auto& s = makeList(w, 30);
    w.engine.time().setTimeScale(0); // a paused game must not freeze lists
    s.velocity = {0, 1000};
    w.engine.advance(0.1);
    float a = contentY(s);
    EXPECT_GT(a, 50);
    w.engine.advance(3);
    float b = contentY(s);
    w.engine.advance(1);
    EXPECT_NEAR(contentY(s), b, 1.0f); // it has come to rest
}

TEST(ScrollRect, WheelScrollsAndTapsStillReachRows) {
    UiWorld w;
    auto& s = makeList(w, 10);
    int taps = 0;
    s.content->find("Row2")->getComponent<Button>()->onClick.addListener([&] { ++taps; });
    Vec2 mid = w.screenRect(s.gameObject()).center();
    InputEvent wheel = InputEvent::wheelAt(mid, {0, -2});
    w.ui.events().dispatch(wheel); // two steps down: 80 units
    EXPECT_NEAR(contentY(s), 80, 0.01f);
    ui::tap(w.engine, "C/List/Content/Row2");
    EXPECT_EQ(taps, 1);
    EXPECT_THROW(ui::tap(w.engine, "C/List/Content/Row9"), UiTestError); // scrolled out of the mask
}

// The list lays the screen out in its own Update each frame; what code changes after that,
// in the same frame, is where the next tap and drawing find it.
TEST(ScrollRect, RowsTapWhereTheyAreAfterChangesMadeInTheSameFrame) {
    UiWorld w;
    auto& s = makeList(w, 10);
    std::vector<int> taps(12, 0);
    for (int i = 0; i < 10; ++i) {
        auto* row = s.content->find("Row" + std::to_string(i))->getComponent<Button>();
        row->onClick.addListener([&, i] { ++taps[size_t(i)]; });
    }
    const Rect view = w.screenRect(s.gameObject());
    const Vec2 firstSlot{view.center().x, view.yMin + 50}; // y grows down on screen
    struct Case {
        const char* what;
        std::function<void()> change;
        int tappedRow; // 10: the new row
    } cases[] = {
        {"scrolled by code", [&] { s.setVerticalNormalizedPosition(0); }, 5},
        {"scrolled back", [&] { s.setVerticalNormalizedPosition(1); }, 0},
        {"a row hidden", [&] { s.content->find("Row0")->setActive(false); }, 1},
        {"a new row first",
         [&] {
             auto& row = ui::button(*s.content, "New", "", [&] { ++taps[10]; }, {400, 100}).gameObject();
             row.setAsFirstSibling();
         },
         10},
    };
    for (const Case& k : cases) {
        w.engine.step();
        w.engine.step(); // the list's Update has laid the screen out this frame
        k.change();
        std::fill(taps.begin(), taps.end(), 0);
        w.ui.events().tapAt(firstSlot);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(taps[size_t(i)], i == k.tappedRow ? 1 : 0) << k.what << ": row " << i;
    }
}

// Headless, a list whose bounds can be read from the transforms no longer lays the screen
// out every frame; it must still move frame for frame as a list that does, through a pull
// past the end, rows added while it springs back and a view resized under it.
TEST(ScrollRect, AHeadlessListThatSkipsTheLayoutMovesTheSame) {
    struct Case {
        const char* what;
        bool vertical;
        std::function<void(ScrollRect&)> dress; // before the first layout
        bool skips;                              // whether the list leaves the layout alone
    };
    const Case cases[] = {
        {"a wide map, fitted to its ground", false, [](ScrollRect&) {}, true},
        {"rows fitted by their group", true, [](ScrollRect&) {}, true},
        {"a group that sizes its rows",
         true,
         [](ScrollRect& s) { s.content->getComponent<VerticalLayoutGroup>()->childControlHeight = true; },
         false},
        {"a row fitted to what it holds",
         true,
         [](ScrollRect& s) {
             Object& row = *s.content->find("Row0");
             row.addComponent<VerticalLayoutGroup>();
             row.addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
             ui::node(row, "Tall").size(400, 150);
         },
         false},
        {"a view its parent's group arranges",
         true,
         [](ScrollRect& s) { s.gameObject().parent()->addComponent<VerticalLayoutGroup>(); },
         false},
    };
    struct List {
        UiWorld w;
        ScrollRect* s = nullptr;
        float at() const {
            const Vec2 p = s->content->transform.anchoredPosition;
            return s->vertical ? p.y : p.x;
        }
    };
    for (const Case& k : cases) {
        List plain, quick;
        quick.w.engine.state<Shortcuts>().on = true;
        ASSERT_TRUE(shortcutsOn(quick.w.engine)) << "VANTORELS_SHORTCUTS turns them off";
        for (List* l : {&plain, &quick}) {
            auto c = ui::canvas(l->w.engine, "C");
            ui::Node holder = c.child("Holder").size(600, 700);
            auto& s = ui::scrollList(holder, "List", {400, 500}, k.vertical, 0);
            s.movementType = ScrollRect::MovementType::Elastic;
            if (k.vertical)
                for (int i = 0; i < 8; ++i)
                    ui::button(*s.content, "Row" + std::to_string(i), "", {}, {400, 100});
            else
                ui::node(*s.content, "Ground").size(1500, 500);
            k.dress(s);
            l->s = &s;
            const Vec2 mid = l->w.screenRect(s.gameObject()).center();
            l->w.ui.events().dragAt(mid, mid + (k.vertical ? Vec2{0, 250} : Vec2{250, 0}));
        }
        ASSERT_EQ(plain.at(), quick.at()) << k.what;
        for (int frame = 0; frame < 40; ++frame) {
            for (List* l : {&plain, &quick}) {
                if (frame == 5) {
                    auto& row = ui::button(*l->s->content, "Late", "", {}, {300, 300}).gameObject();
                    row.setAsFirstSibling();
                }
                if (frame == 20) l->s->gameObject().transform.sizeDelta = {350, 450};
                l->w.engine.runFrames(1);
            }
            EXPECT_EQ(plain.at(), quick.at()) << k.what << ", frame " << frame;
        }
        // Not laid out since the late row came: its list did not ask.
        EXPECT_EQ(quick.w.ui.node(*quick.s->content->find("Late")) == nullptr, k.skips) << k.what;
        quick.w.ui.layout();
        EXPECT_EQ(plain.s->content->transform.sizeDelta, quick.s->content->transform.sizeDelta) << k.what;
        EXPECT_EQ(plain.s->normalizedPosition(), quick.s->normalizedPosition()) << k.what;
    }
}

// Code that moves a list's content by its local position (a tween back to the top) is
// turned into its anchored position by a layout; without the shortcut the first list of a
// frame makes that layout before a second list reads its content, and so must a second
// list after one that skipped it.
TEST(ScrollRect, AContentMovedByCodeBehindASkippingListMovesTheSame) {
    struct Pair {
        UiWorld w;
        ScrollRect* first = nullptr;
        ScrollRect* second = nullptr;
    };
    Pair plain, quick;
    quick.w.engine.state<Shortcuts>().on = true;
    ASSERT_TRUE(shortcutsOn(quick.w.engine)) << "VANTORELS_SHORTCUTS turns them off";
    for (Pair* p : {&plain, &quick}) {
        auto c = ui::canvas(p->w.engine, "C");
        auto& first = ui::scrollList(c, "Map", {400, 300}, false, 0);
        ui::node(*first.content, "Ground").size(1500, 300);
        auto& second = ui::scrollList(c, "Rows", {400, 500}, true, 0);
        second.gameObject().transform.anchoredPosition = {0, -500};
        for (int i = 0; i < 20; ++i)
            ui::button(*second.content, "Row" + std::to_string(i), "", {}, {400, 100});
        p->first = &first;
        p->second = &second;
        p->w.ui.layout();
        second.setVerticalNormalizedPosition(0.5f);
        p->w.engine.runFrames(2);
        tween::localMove(*second.content, {0, 0}, 0.1f);
    }
    for (int frame = 0; frame < 30; ++frame) {
        for (Pair* p : {&plain, &quick})
            p->w.engine.runFrames(1);
        EXPECT_EQ(plain.second->content->transform.anchoredPosition, quick.second->content->transform.anchoredPosition)
            << "frame " << frame;
    }
}
