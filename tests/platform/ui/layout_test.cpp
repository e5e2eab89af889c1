/*
 * Checks where the layout puts nodes: by anchors and pivots, by list and grid groups, by fitted
 * sizes, and by code or tweens that move them. Tests build a canvas, change transforms or group
 * settings, and compare screen rects in pixels, with y down, on a screen 1242 wide and 2280 high.
 * Transform positions have y up, so a positive y lowers the screen value. The last two tests deal
 * with plainScreenRectOf, which works a rect out ahead of the next layout or returns false where
 * it cannot.
 */
#include "platform/engine/shortcuts.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace platform;

namespace {
// The top-left corner of a node in its parent's rect, measured from the parent's top-left, y down.
Vec2 topLeftIn(UiWorld& w, Object& child) {
    // Both rects are on screen, so the difference equals interface units only while a unit is one
    // pixel and no parent is scaled or turned, as in the tests that use it.
    Rect p = w.screenRect(*child.parent()), r = w.screenRect(child);
    return {r.xMin - p.xMin, r.yMin - p.yMin};
}
} // namespace

TEST(Layout, AnchorsPivotAndSizeDeltaPlaceANode) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    // The node's top-right corner hangs from the canvas's top-right corner, moved 10 left and 20
    // down. Its right edge is at 1242 - 10 = 1232 and its left edge 200 before that, at 1032; it
    // runs from 20 to 120 down the screen.
    auto n = ui::node(c, "N").anchor(1, 1).pivot(1, 1).size(200, 100).at(-10, -20);
    EXPECT_EQ(w.screenRect(n), (Rect{1242 - 210, 20, 1242 - 10, 120}));
    // The insets are left, right, top and bottom, in that order.
    auto s = ui::node(c, "S").stretch({10, 20, 30, 40});
    EXPECT_EQ(w.screenRect(s), (Rect{10, 30, 1242 - 20, 2280 - 40}));
}

TEST(Layout, CodeThatMovesLocalPositionMovesTheNode) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto n = ui::node(c, "N").size(100, 100);
    // The first layout places the node, so the write below is a change made after it. The next
    // layout must carry that change over to anchoredPosition instead of putting the node back.
    w.ui.layout();
    n.transform().localPosition = {0, 1500}; // as a panel sliding from the top is placed
    w.ui.layout();
    EXPECT_EQ(n.transform().anchoredPosition, (Vec2{0, 1500}));
    EXPECT_EQ(w.screenRect(n).center(), (Vec2{621, 1140 - 1500}));
}

TEST(Layout, VerticalAndHorizontalGroupsPlaceChildrenInOrder) {
    struct Case {
        bool vertical;
        TextAnchor align;
        Vec2 second; // top-left of the second child
    } cases[] = {
        {true, TextAnchor::UpperLeft, {5, 10 + 50 + 8}},
        {true, TextAnchor::UpperCenter, {(400 - 100) / 2.0f, 10 + 50 + 8}},
        {true, TextAnchor::LowerRight, {400 - 5 - 100, 400 - 10 - 50}},
        {false, TextAnchor::UpperLeft, {5 + 100 + 8, 10}},
        {false, TextAnchor::MiddleCenter, {(400 - 208) / 2.0f + 108, (400 - 50) / 2.0f}},
    };
    for (const auto& k : cases) {
        UiWorld w;
        auto c = ui::canvas(w.engine, "C");
        auto& g = ui::list(c, "L", k.vertical, 8, {400, 400});
        // Padding is given as left, right, top and bottom. In the centred row the children take
        // 100 + 8 + 100 = 208, so they start at (400 - 208) / 2 = 96 and the second one at 96 +
        // 108 = 204.
        g.padding = {5, 5, 10, 10};
        g.childAlignment = k.align;
        ui::node(g.gameObject(), "A").size(100, 50);
        auto b = ui::node(g.gameObject(), "B").size(100, 50);
        Vec2 at = topLeftIn(w, b);
        EXPECT_NEAR(at.x, k.second.x, 0.01f) << int(k.align) << k.vertical;
        EXPECT_NEAR(at.y, k.second.y, 0.01f) << int(k.align) << k.vertical;
    }
}

TEST(Layout, ControlledChildrenExpandToShareTheSpace) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& g = ui::list(c, "L", false, 10, {430, 100});
    g.childControlWidth = g.childForceExpandWidth = true;
    g.childControlHeight = g.childForceExpandHeight = true;
    auto a = ui::node(g.gameObject(), "A").size(50, 50);
    auto b = ui::node(g.gameObject(), "B").size(50, 50);
    // The gap comes off before the width is shared: (430 - 10) / 2 = 210 each, so the second child
    // starts at 210 + 10 = 220. The children's own 50 by 50 is overruled.
    EXPECT_NEAR(w.screenRect(a).width(), 210, 0.01f);
    EXPECT_NEAR(w.screenRect(b).height(), 100, 0.01f);
    EXPECT_NEAR(topLeftIn(w, b).x, 220, 0.01f);
}

TEST(Layout, GridFillsRowsAndHandlesEdgeSizes) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        Vec2 cell;
        std::pair<int, int> shape;
    } cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 7, {100, 100}, {3, 3}}, // 320 wide: 3 columns
        {GridLayoutGroup::Constraint::FixedColumnCount, 7, {100, 100}, {2, 4}},
        {GridLayoutGroup::Constraint::FixedRowCount, 7, {100, 100}, {4, 2}},
        {GridLayoutGroup::Constraint::Flexible, 4, {0, 0}, {4, 1}}, // zero-size cells: one row, no crash
        {GridLayoutGroup::Constraint::Flexible, 0, {100, 100}, {0, 0}},
    };
    for (const auto& k : cases) {
        UiWorld w;
        auto c = ui::canvas(w.engine, "C");
        auto& g = ui::grid(c, "G", k.cell, {10, 10}, {320, 400});
        g.constraint = k.constraint;
        for (int i = 0; i < k.count; ++i)
            ui::node(g.gameObject(), "I" + std::to_string(i));
        // The shape is columns, then rows. Three cells and two gaps take 3 * 100 + 2 * 10 = 320,
        // which just fits, so seven cells need three rows; a fixed count of 2 gives four in the
        // other direction.
        EXPECT_EQ(g.gridShape(k.count, 320), k.shape) << k.count << " " << k.cell.x;
        // Runs a real layout and draw as well, since zero-size cells and an empty grid must get
        // through those, not only through gridShape.
        w.engine.step();
        w.ui.buildDrawList();
    }
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& g = ui::grid(c, "G", {100, 100}, {10, 10}, {320, 400});
    for (int i = 0; i < 5; ++i)
        ui::node(g.gameObject(), "I" + std::to_string(i));
    // The fifth cell, index 4, falls in the second column of the second row, one cell and one gap
    // from each edge: 100 + 10 = 110.
    EXPECT_EQ(topLeftIn(w, *g.gameObject().find("I4")), (Vec2{110, 110}));
}

TEST(Layout, ContentSizeFitterGrowsWithChildrenAndText) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& g = ui::list(c, "L", true, 10, {400, 0});
    g.gameObject().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i)
        ui::node(g.gameObject(), "I" + std::to_string(i)).size(100, 50);
    // Three rows of 50 and two gaps of 10 make 170, in place of the height of 0 the list was made
    // with.
    EXPECT_NEAR(w.screenRect(g.gameObject()).height(), 170, 0.01f);

    auto& t = ui::text(c, "T", "abcd", 20); // stub metrics: 10 units a Latin letter
    t.gameObject().addComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    EXPECT_NEAR(w.screenRect(t.gameObject()).width(), 40, 0.01f);
}

TEST(Layout, TweenedLocalPositionOfAnUnlaidNodeHolds) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto n = ui::node(c, "N").size(100, 100);
    // Both positions are written and the tween started before any layout has seen the node; the
    // first layout must not undo what the tween wrote.
    setLocalPosition(n, {0, 0});
    n.transform().anchoredPosition = {0, 0};
    tween::localMove(n, {300, 0}, 1).ease(Ease::Linear);
    w.engine.advance(0.5);
    // Half of a one-second linear move to 300 is 150; the tolerance leaves room for where the
    // frames fall.
    EXPECT_NEAR(w.screenRect(n).center().x, 621 + 150, 1.0f);
}

// A screen rect worked out along a node's way down, before any layout sees the changes
// made since the last one, is the rect the layout then gives: through a scroll list's
// fitted content, rows its group places, a row moved by code and one never laid out.
TEST(Layout, APlainScreenRectIsTheRectTheNextLayoutGives) {
    struct Case {
        const char* name;
        bool vertical;
        TextAnchor align;
        bool grid;
    } cases[] = {
        {"row", false, TextAnchor::MiddleLeft, false},
        {"column", true, TextAnchor::UpperCenter, false},
        {"bottom right", true, TextAnchor::LowerRight, false},
        {"grid", false, TextAnchor::MiddleCenter, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        UiWorld w;
        auto c = ui::canvas(w.engine, "C");
        auto view = ui::node(c, "View").size(900, 700).at(30, -40);
        // Scale and rotation on the outermost node must be carried through each step down to the
        // innermost one.
        view.transform().localScale = {0.8f, 0.8f};
        view.transform().rotationZ = 10;
        // Fixed to the left edge and stretched to the view's height; the width of 0 is replaced by
        // what the fitter gets from the rows.
        auto content = ui::node(view, "Content").anchors({0, 0}, {0, 1}).pivot(0, 0.5f).size(0, 0);
        LayoutGroup* group;
        if (k.grid) {
            auto& g = content.add<GridLayoutGroup>();
            g.cellSize = {220, 160};
            g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
            g.constraintCount = 2;
            group = &g;
        } else {
            HorizontalOrVerticalLayoutGroup& g =
                k.vertical ? static_cast<HorizontalOrVerticalLayoutGroup&>(content.add<VerticalLayoutGroup>())
                           : content.add<HorizontalLayoutGroup>();
            g.spacing = 12;
            group = &g;
        }
        group->padding = {7, 9, 11, 13};
        group->childAlignment = k.align;
        auto& fit = content.add<ContentSizeFitter>();
        fit.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
        std::vector<ui::Node> rows;
        for (int i = 0; i < 4; ++i)
            rows.push_back(ui::node(content, "Row" + std::to_string(i)).size(200 + 40.0f * i, 120));
        auto person = ui::node(rows[2], "Person").size(80, 100).at(15, 20);
        auto bubble = ui::node(person, "Bubble").size(300, 90).at(0, 120);
        // Gives the layout something to remember, so that the changes below make what it knows out
        // of date.
        w.ui.layout();

        // What changes between layouts: the content scrolled, rows resized and one gone,
        // the person moved by code, and a bubble the layout has never seen.
        content.transform().anchoredPosition.x -= 333;
        // Row2 has to move although nothing touched it. In the "row" case its left edge in the
        // content was 7 + 200 + 12 + 240 + 12 = 471; with Row0 at 260 wide and Row1 gone it is 7 +
        // 260 + 12 = 279.
        rows[0].transform().sizeDelta = {260, 140};
        rows[1].object().setActive(false);
        person.transform().localPosition = {-40, 35};
        bubble.transform().anchoredPosition.x = 25;
        auto fresh = ui::node(bubble, "Fresh").size(50, 50).anchor(1, 1).pivot(1, 1);

        // These rects must be taken before the next layout runs, as afterwards they could simply
        // be read from it and the comparison would prove nothing.
        std::vector<Rect> plain;
        for (Object* o : {&view.object(), &content.object(), &rows[2].object(), &person.object(),
                          &bubble.object(), &fresh.object()}) {
            Rect r;
            ASSERT_TRUE(w.ui.plainScreenRectOf(*o, r)) << o->name();
            plain.push_back(r);
        }
        w.ui.layout();
        size_t i = 0;
        // Walks the same objects in the same order as above, since the index is what pairs a rect
        // with its object.
        for (Object* o : {&view.object(), &content.object(), &rows[2].object(), &person.object(),
                          &bubble.object(), &fresh.object()})
            EXPECT_EQ(plain[i++], w.ui.screenRectOf(*o)) << o->name();
    }
}

// Where the next layout would have to measure or to pose something first, the rect is
// not worked out: a text fitted to its words, rows sized by their group, a node below a
// plain one, a figure that owes its parts a pose, a node out of sight.
TEST(Layout, APlainScreenRectIsRefusedWhereALayoutMustMeasure) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto words = ui::node(c, "Words").size(300, 60);
    words.add<Text>().text = "some words";
    words.add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    // Its own size is fixed, but its place depends on how wide the words turn out.
    auto inWords = ui::node(words, "In").size(10, 10);
    auto& sized = ui::list(c, "Sized", true, 0, {400, 400});
    // The group now decides the width of Row, so the size written on Row cannot be relied on.
    sized.childControlWidth = true;
    auto row = ui::node(sized.gameObject(), "Row").size(100, 50);
    Object& plainNode = w.engine.createObject("Plain", &c.object());
    plainNode.transform.isRect = false; // placed by its local position alone
    auto underPlain = ui::node(plainNode, "Under").size(10, 10);
    auto figure = ui::node(c, "Figure").size(100, 100);
    auto part = ui::node(figure, "Part").size(10, 10);
    auto hidden = ui::node(c, "Hidden").size(10, 10).active(false);
    auto fine = ui::node(c, "Fine").size(10, 10);
    w.ui.layout();
    auto& poses = w.engine.state<WaitingPoses>();
    // A settle that does nothing leaves the pose unmade; any component can stand for the waiting
    // one, here a CanvasGroup. Added after the layout, it makes Figure owe a pose when Part is
    // asked for.
    poses.settle = [](Component&) {};
    poses.add(figure.object().addComponent<CanvasGroup>());
    Rect r;
    for (Object* o :
         {&inWords.object(), &row.object(), &underPlain.object(), &part.object(), &hidden.object()})
        EXPECT_FALSE(w.ui.plainScreenRectOf(*o, r)) << o->name();
    // An ordinary node in the same canvas still gets its rect, so the refusals above come from
    // each node's own surroundings.
    EXPECT_TRUE(w.ui.plainScreenRectOf(fine.object(), r));
}
