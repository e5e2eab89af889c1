/*
 * Checks how world space maps to the screen: camera conversions, point hits on colliders, sprite
 * drawing and canvases hung on world objects. Each test builds its own UiWorld, places objects in
 * world units and compares the result with pixel values worked out by hand. World y grows upward
 * and screen y downward, so a higher object has a smaller screen y.
 */
#include "platform/anim/sprite_renderer.h"
#include "platform/ui/world.h"
#include "ui_fixture.h"

using namespace platform;

TEST(World, CameraConversionsRoundTrip) {
    UiWorld w;
    Object& cam = w.engine.createObject("Main Camera");
    cam.tag = "MainCamera";
    auto& c = cam.addComponent<Camera>();
    c.orthographicSize = 5;
    cam.transform.localPosition = {2, 1};
    EXPECT_EQ(Camera::main(w.engine), &c);
    // The camera's own position lands on the centre of the 1242 by 2280 screen.
    EXPECT_EQ(c.worldToScreenPoint({2, 1}), (Vec2{621, 1140}));
    // An orthographic size of 5 is half the view's height, so from y = 1 the top edge is at y = 6,
    // viewport y 1.
    EXPECT_EQ(c.worldToViewportPoint({2, 6}), (Vec2{0.5f, 1}));
    Vec2 p{3.5f, -2.25f};
    Vec2 back = c.screenToWorldPoint(c.worldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_EQ(c.viewportToScreenPoint({0, 0}), (Vec2{0, 2280}));
}

TEST(World, RaycastHonoursLayerMasksAndSorting) {
    UiWorld w;
    int heroes = layers::add(w.engine, "Hero");
    int enemies = layers::add(w.engine, "Enemy");
    sortingLayers::set(w.engine, {"Default", "Units", "Effects"});
    auto unit = [&](const char* name, int layer, Vec2 at, const char* sorting, int order) -> Collider2D& {
        Object& o = w.engine.createObject(name);
        o.layer = layer;
        o.transform.localPosition = at;
        auto& r = o.addComponent<SpriteRenderer>();
        r.sortingLayer = sorting;
        r.sortingOrder = order;
        auto& box = o.addComponent<BoxCollider2D>();
        box.size = {2, 2};
        return box;
    };
    // Each box is 2 units wide, so on the x axis knight spans -1 to 1, slime 0 to 2 and spark -0.5
    // to 1.5; all three hold the point (0.5, 0).
    auto& knight = unit("knight", heroes, {0, 0}, "Units", 5);
    auto& slime = unit("slime", enemies, {1, 0}, "Units", 1);
    auto& spark = unit("spark", enemies, {0.5f, 0}, "Effects", 0);
    struct Case {
        Vec2 point;
        int mask;
        Collider2D* hit;
    } cases[] = {
        {{0.5f, 0}, layers::kAll, &spark}, // the higher sorting layer wins
        {{0.5f, 0}, 1 << heroes, &knight}, // masked to heroes
        {{-0.7f, 0}, layers::mask(w.engine, {"Enemy"}), nullptr},
        {{1.9f, 0.5f}, 1 << heroes, nullptr},
        {{1.9f, 0.5f}, layers::kAll, &slime},
    };
    for (const auto& k : cases)
        EXPECT_EQ(raycast(w.engine, k.point, k.mask).collider, k.hit) << k.point.x;
    // At 45 degrees the corner above the centre reaches y = 1.41, so 1.35 is inside though the
    // upright box ended at 1. The second point is 0.95 off on both axes, 1.34 along the turned
    // box's own axis, past its half size of 1.
    spark.gameObject().transform.rotationZ = 45; // rotated boxes test in their own space
    EXPECT_TRUE(spark.overlapPoint({0.5f, 1.35f}));
    EXPECT_FALSE(spark.overlapPoint({1.45f, 0.95f}));
    EXPECT_EQ(raycastAll(w.engine, {0.5f, 0}).size(), 3u);
}

TEST(World, FlipByYRotationMirrorsTheDrawing) {
    UiWorld w;
    Object& o = w.engine.createObject("card");
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = "Sprites/card";
    o.transform.rotationY = 180;
    auto list = w.ui.buildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].flipX);
    // cos 60 is 0.5; comparing width with height works because the card is square when it faces
    // the viewer.
    o.transform.rotationY = 60; // half width
    list = w.ui.buildDrawList();
    EXPECT_NEAR(list.commands[0].size.x, list.commands[0].size.y / 2, 0.01f);
}

// A unit's bars: a canvas inside a world object follows that object across the screen,
// sized in the object's units, and draws over the world's sprites; a canvas at the root
// still covers the screen.
TEST(World, CanvasInsideAWorldObjectFollowsIt) {
    UiWorld w;
    Object& unit = w.engine.createObject("Unit");
    unit.transform.localPosition = {-2, 3};
    unit.addComponent<SpriteRenderer>().size = {1, 1};
    auto bars = ui::node(unit, "Bars").size(200, 40).scale(0.01f).at(0, 1);  // one unit above
    bars.add<Canvas>().overrideSorting = true;
    // 50 canvas units at scale 0.01 are half a world unit, which is the 50 pixels added to x
    // below.
    auto hp = ui::node(bars.object(), "Hp").size(100, 20).at(50, 0);
    hp.image({}, Color::white());
    // The default camera: 100 pixels a unit, the origin at the screen's centre.
    Rect r = w.screenRect(hp.object());
    EXPECT_NEAR(r.center().x, 621 - 200 + 50, 0.5f);
    EXPECT_NEAR(r.center().y, 1140 - 300 - 100, 0.5f);
    EXPECT_NEAR(r.width(), 100, 0.5f);
    // Only the parent moves; the bar must follow from -200 to +200 pixels off the centre.
    unit.transform.localPosition = {2, 3};
    EXPECT_NEAR(w.screenRect(hp.object()).center().x, 621 + 200 + 50, 0.5f);

    auto screen = ui::canvas(w.engine, "Screen");
    EXPECT_NEAR(w.screenRect(screen.object()).width(), 1242, 0.5f);
    DrawList list = w.ui.buildDrawList();
    ASSERT_GE(list.commands.size(), 2u);
}
