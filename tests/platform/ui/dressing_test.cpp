/*
 * Checks how boxes and texts are dressed on their way to the draw list: image styles, text shadows
 * and outlines, and the colours a Theme gives to widgets the builders make. The first two tests
 * set fields on components and read the results from the commands of one kind, in drawing order;
 * the last looks colours up by name and compares built widgets with them. Lengths are set in
 * interface units with y up and come out in screen pixels with y down.
 */
#include "platform/engine/log.h"
#include "platform/ui/theme.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

using namespace platform;

namespace {
// Keeps the commands' order and points into the list, so the list must be a variable that outlives
// the result.
std::vector<const DrawCommand*> ofKind(const DrawList& list, DrawCommand::Kind kind) {
    std::vector<const DrawCommand*> out;
    for (const auto& c : list.commands)
        if (c.kind == kind) out.push_back(&c);
    return out;
}
} // namespace

TEST(Dressing, ImageStyleReachesTheRendererInPixelsAndFadesWithTheBox) {
    UiWorld w;
    w.ui.setScreenSize({621, 1140}); // half the reference: half a pixel per unit
    auto c = ui::canvas(w.engine, "C");
    auto panel = ui::panel(c, "P", {400, 400}, Color::clear());
    panel.object().getComponent<CanvasGroup>()->alpha = 0.5f;
    auto& img = ui::node(panel, "Box").size(200, 100).image({}, Color(1, 0, 0, 0.8f));
    img.style.radius = 20;
    img.style.gradient = true;
    img.style.bottom = Color(0, 0, 1, 1);
    img.style.outline = 4;
    img.style.outlineColor = Color(0, 1, 0, 1);
    img.style.shadowColor = Color(0, 0, 0, 0.5f);
    img.style.shadowBlur = 10;
    img.style.shadowOffset = {6, -8}; // right and down in the interface
    ui::node(panel, "Plain").size(50, 50).image();
    auto list = w.ui.buildDrawList();
    auto images = ofKind(list, DrawCommand::Kind::Image);
    ASSERT_EQ(images.size(), 2u);
    const BoxStyle& s = images[0]->style;
    EXPECT_FLOAT_EQ(s.radius, 10);
    EXPECT_FLOAT_EQ(s.outline, 2);
    EXPECT_FLOAT_EQ(s.shadowBlur, 5);
    EXPECT_FLOAT_EQ(s.shadowOffset.x, 3);
    EXPECT_FLOAT_EQ(s.shadowOffset.y, 4); // screen y runs down
    EXPECT_FLOAT_EQ(images[0]->color.a, 0.4f);
    // The bottom colour, outline and shadow are faded by the image's alpha as well as the group's:
    // 1 * 0.8 * 0.5 = 0.4, and for the shadow 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(s.bottom.a, 0.4f);
    EXPECT_FLOAT_EQ(s.outlineColor.a, 0.4f);
    EXPECT_FLOAT_EQ(s.shadowColor.a, 0.2f);
    EXPECT_TRUE(images[1]->style.plain());
}

TEST(Dressing, TextShadowAndOutlineDrawUnderTheGlyphs) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& t = ui::text(c, "T", "Hi <color=#00FF00>there</color>", 40);
    DrawList before = w.ui.buildDrawList();
    auto plain = ofKind(before, DrawCommand::Kind::Text);
    ASSERT_EQ(plain.size(), 2u); // two colour runs
    Vec2 at = plain[0]->center;
    t.shadowColor = Color(0, 0, 0, 0.5f);
    t.shadowOffset = {0, -5};
    t.outlineColor = Color(0, 0, 1, 1);
    t.outlineWidth = 3;
    t.color.a = 0.5f;
    DrawList after = w.ui.buildDrawList();
    auto runs = ofKind(after, DrawCommand::Kind::Text);
    ASSERT_EQ(runs.size(), 2u * 10); // shadow, eight around, then the text, per run
    EXPECT_FLOAT_EQ(runs[0]->color.a, 0.25f);
    EXPECT_FLOAT_EQ(runs[0]->center.y, at.y + 5);
    // Runs 0 and 1 are the shadows, 2 to 17 the outline copies, 18 and 19 the text itself. The two
    // colour runs alternate, so an odd index is measured from the second run's plain place.
    for (int i = 2; i < 18; ++i) {
        EXPECT_EQ(runs[size_t(i)]->color.b8(), 255) << i;
        EXPECT_NEAR(std::hypot(runs[size_t(i)]->center.x - (i % 2 ? plain[1] : plain[0])->center.x,
                               runs[size_t(i)]->center.y - (i % 2 ? plain[1] : plain[0])->center.y),
                    3, 1e-3)
            << i;
    }
    EXPECT_EQ(runs[18]->center, at);
    EXPECT_EQ(runs[19]->color.g8(), 255); // the run keeps its own colour on top
}

TEST(Dressing, ThemeNamesColoursAndDressesTheBuildersWidgets) {
    Theme theme(nlohmann::json::parse(R"({"panel": {"top": "#102030"}, "rarity": {"rare": {"main": "#3d8bfd"}}})"));
    EXPECT_EQ(theme.color("panel.top").r8(), 0x10);
    EXPECT_EQ(theme.color("rarity.rare").b8(), 0xfd); // a group stands for its main colour
    std::vector<std::string> log;
    // The sink writes into the local vector by reference, so it is taken off again before the
    // vector goes. Two lookups of one missing name must leave a single line.
    int sink = addLogSink([&](LogLevel, std::string_view t) { log.emplace_back(t); });
    theme.color("panel.nothing");
    theme.color("panel.nothing");
    removeLogSink(sink);
    EXPECT_EQ(log.size(), 1u);

    UiWorld w; // the shipped theme.json
    auto c = ui::canvas(w.engine, "C");
    auto& themed = *ui::panel(c, "Themed", {100, 100}).object().getComponent<Image>();
    auto& flat = *ui::panel(c, "Flat", {100, 100}, Color::black()).object().getComponent<Image>();
    auto& button = *ui::button(c, "B", "Go").gameObject().getComponent<Image>();
    const Theme& shipped = Theme::of(w.engine);
    EXPECT_TRUE(themed.style.gradient);
    EXPECT_EQ(themed.color.r8(), shipped.color("panel.top").r8());
    EXPECT_EQ(themed.style.bottom.b8(), shipped.color("panel.bottom").b8());
    EXPECT_TRUE(flat.style.plain());
    EXPECT_EQ(button.style.outlineColor.b8(), shipped.color("button.secondary.edge").b8());
    // If the name were missing from the theme, both sides of the check above could fall back to
    // the same grey and still agree.
    EXPECT_NE(shipped.color("button.secondary.edge").b8(), 128); // found, not the fallback grey
}
