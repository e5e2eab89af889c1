/*
 * Checks that a GlitchEffect adds its bands to the draw list as Rect commands while it is on and
 * none while it is off, and that taps pass through it.
 */
#include "platform/ui/event_system.h"
#include "platform/ui/glitch_effect.h"
#include "ui_fixture.h"

using namespace platform;

namespace {
// Copies the commands, so it can be given a temporary list that is gone after the call.
std::vector<DrawCommand> rects(const DrawList& list) {
    std::vector<DrawCommand> out;
    for (const auto& c : list.commands)
        if (c.kind == DrawCommand::Kind::Rect) out.push_back(c);
    return out;
}
} // namespace

TEST(GlitchEffect, DrawsDisplacedBandsOnlyWhileOnAndChangesEveryFrame) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& glitch = ui::node(c, "Glitch").stretch().add<GlitchEffect>();
    EXPECT_FALSE(glitch.isOn());
    EXPECT_TRUE(rects(w.ui.buildDrawList()).empty());

    glitch.setOn(true);
    auto first = rects(w.ui.buildDrawList());
    ASSERT_EQ(int(first.size()), glitch.bands);
    const DrawList screen = w.ui.buildDrawList();
    for (const auto& band : first) {
        EXPECT_NEAR(band.size.x, float(screen.width), 1.0f) << "a band spans the whole width";
        EXPECT_LT(band.size.y, float(screen.height) * 0.1f);
        EXPECT_GE(band.center.y, 0);
        EXPECT_LE(band.center.y, float(screen.height));
    }
    EXPECT_EQ(rects(w.ui.buildDrawList()).front().center, first.front().center) << "same frame, same look";
    // The look goes with the frame, not with how many lists were built, so it takes a step of the
    // engine to move the bands.
    w.engine.runFrames(1);
    EXPECT_NE(rects(w.ui.buildDrawList()).front().center, first.front().center);

    glitch.setOn(false);
    EXPECT_TRUE(rects(w.ui.buildDrawList()).empty());
}

TEST(GlitchEffect, TapsGoThroughToWhatIsBelow) {
    UiWorld w;
    int taps = 0;
    auto c = ui::canvas(w.engine, "C");
    ui::button(c, "Button", "", [&] { ++taps; });
    // Stretched over the canvas and placed after the button, the effect would win this tap if it
    // took part in hit testing.
    ui::node(c, "Glitch").stretch().add<GlitchEffect>().setOn(true);
    w.ui.events().tapAt({621, 1140});
    EXPECT_EQ(taps, 1);
}
