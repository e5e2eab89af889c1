/*
 * Builds small interface scenes and checks the commands buildDrawList makes of them: their order,
 * place, size, colour and clip. A test sets up a UiWorld, fills a canvas through the ui builders,
 * changes components by reference and then asks for a list. A list is a snapshot, so a later
 * change to a component shows only in a list built after it. Expected places rest on the default
 * screen of 1242 by 2280 pixels, whose middle is (621, 1140).
 */
#include "platform/anim/sprite_renderer.h"
#include "platform/ui/world.h"
#include "ui_fixture.h"

using namespace platform;

namespace {
// The pointer leads into the list's own commands, so it holds only while that list lives
// unchanged; null means there is no command of that kind.
const DrawCommand* first(const DrawList& list, DrawCommand::Kind kind) {
    for (const auto& c : list.commands)
        if (c.kind == kind) return &c;
    return nullptr;
}
} // namespace

TEST(DrawList, ImagesCarryFillGreyMaskAndGroupAlpha) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto panel = ui::panel(c, "P", {400, 400}, Color::clear());
    panel.object().getComponent<CanvasGroup>()->alpha = 0.5f;
    auto& img = ui::node(panel, "Bar").size(200, 50).image("Sprites/bar", Color(1, 1, 1, 0.8f));
    img.type = ImageType::Filled;
    img.fillMethod = FillMethod::Radial360;
    img.fillAmount = 0.25f;
    img.greyscale = true;
    img.material.setTexture("_Mask", "Sprites/mask");
    auto list = w.ui.buildDrawList();
    ASSERT_EQ(list.commands.size(), 1u); // the clear panel draws nothing
    const DrawCommand& d = list.commands[0];
    EXPECT_EQ(d.path, "Sprites/bar");
    EXPECT_EQ(d.mask, "Sprites/mask");
    EXPECT_TRUE(d.filled && d.greyscale);
    EXPECT_EQ(d.fillMethod, FillMethod::Radial360);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(d.color.a, 0.4f);
    EXPECT_EQ(d.size, (Vec2{200, 50}));
    img.fillAmount = 0; // nothing left to draw
    EXPECT_TRUE(w.ui.buildDrawList().commands.empty());
}

TEST(DrawList, BoxesFollowScaleRotationAndMirroring) {
    struct Case {
        Vec2 scale;
        float rotation;
        Vec2 size;
        float angle;
        bool flipX;
    } cases[] = {
        {{1, 1}, 0, {100, 40}, 0, false},
        {{2, 0.5f}, 0, {200, 20}, 0, false},
        {{1, 1}, 90, {100, 40}, -90, false}, // counter-clockwise in the interface is anticlockwise on screen
        {{-1, 1}, 0, {100, 40}, 0, true},
    };
    for (const auto& k : cases) {
        UiWorld w;
        auto c = ui::canvas(w.engine, "C");
        auto n = ui::node(c, "N").size(100, 40);
        n.image();
        // Scale multiplies the box, so {2, 0.5} turns 100 by 40 into 200 by 20, while a scale of
        // -1 leaves the size positive and is reported as flipX instead.
        n.transform().localScale = k.scale;
        n.transform().rotationZ = k.rotation;
        auto list = w.ui.buildDrawList();
        ASSERT_EQ(list.commands.size(), 1u);
        const auto& d = list.commands[0];
        EXPECT_NEAR(d.size.x, k.size.x, 1e-3f);
        EXPECT_NEAR(d.size.y, k.size.y, 1e-3f);
        EXPECT_NEAR(d.angle, k.angle, 1e-3f);
        EXPECT_EQ(d.flipX, k.flipX);
        EXPECT_EQ(d.center, (Vec2{621, 1140}));
    }
}

TEST(DrawList, TextRunsAndMasksAndWorldSortingLayers) {
    UiWorld w;
    sortingLayers::set(w.engine, {"Back", "Front"});
    auto sprite = [&](const char* name, const char* layer, int order) {
        auto& r = w.engine.createObject(name).addComponent<SpriteRenderer>();
        r.sprite = std::string("Sprites/") + name;
        r.sortingLayer = layer;
        r.sortingOrder = order;
    };
    // Made in the reverse of the order they must be drawn in, so creation order cannot pass for
    // sorting: the layer decides first, then the order within the layer.
    sprite("front", "Front", 0);
    sprite("back2", "Back", 2);
    sprite("back1", "Back", 1);
    auto c = ui::canvas(w.engine, "C");
    auto view = ui::node(c, "View").size(300, 100);
    view.add<RectMask>();
    ui::text(view, "T", "Gold <color=#FF0000>100</color>", 40);
    auto list = w.ui.buildDrawList();
    std::vector<std::string> order;
    for (auto& d : list.commands)
        order.push_back(d.kind == DrawCommand::Kind::Image      ? d.path
                        : d.kind == DrawCommand::Kind::Text     ? "text:" + d.text
                        : d.kind == DrawCommand::Kind::PushClip ? "push"
                                                                : "pop");
    EXPECT_EQ(order, (std::vector<std::string>{"Sprites/back1", "Sprites/back2", "Sprites/front", "push",
                                               "text:Gold ", "text:100", "pop"}));
    const DrawCommand* clip = first(list, DrawCommand::Kind::PushClip);
    EXPECT_EQ(clip->clip, (Rect{621 - 150, 1140 - 50, 621 + 150, 1140 + 50}));
    // Command 5 comes after three sprites, the push and the "Gold " run, so it is the tagged "100"
    // in red.
    EXPECT_EQ(list.commands[5].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(list.commands[5].fontPixels, 40);
}
