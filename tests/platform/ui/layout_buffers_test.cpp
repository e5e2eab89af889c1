// The layout keeps its buffers from one pass to the next, each canvas its own: the room
// held must follow what the screen shows, not grow with the number of layouts made.
#include "ui_fixture.h"

#include <string>

using namespace platform;

namespace {
constexpr size_t kBigCanvas = 600; // pictures on the crowded canvas
constexpr size_t kSmallCanvases = 5;

// The crowded canvas first, then small ones whose sorting orders shuffle them against
// the order they are walked in, and one panel canvas that comes and goes before them all.
struct Screen {
    Object* panel = nullptr;
    explicit Screen(UiWorld& w) {
        panel = &ui::canvas(w.engine, "Panel", 50).object();
        ui::node(*panel, "Box").size(10, 10).image();
        auto big = ui::canvas(w.engine, "Big", 2);
        for (size_t i = 0; i < kBigCanvas; ++i) ui::node(big, "Cell" + std::to_string(i)).size(10, 10).image();
        const int orders[kSmallCanvases] = {1, 0, 3, -1, 4};
        for (size_t i = 0; i < kSmallCanvases; ++i) {
            auto small = ui::canvas(w.engine, "Small" + std::to_string(i), orders[i]);
            ui::node(small, "Box").size(10, 10).image();
        }
    }
};
} // namespace

TEST(LayoutBuffers, RoomHeldStaysWithTheCanvasesShown) {
    UiWorld w;
    Screen screen(w);
    w.ui.layout();
    const size_t first = w.ui.heldEntries();
    ASSERT_GE(first, kBigCanvas);
    for (int i = 0; i < 40; ++i) {
        screen.panel->setActive(i % 3 != 0); // moves the others' places in the walk
        w.ui.layout();
    }
    // Each buffer may have doubled once past its canvas; handed round, all of them held
    // the crowded canvas's room.
    EXPECT_LE(w.ui.heldEntries(), 2 * first) << "after 40 layouts";

    // A canvas that is gone gives its room back at the next layout.
    w.engine.destroy(*w.engine.find("Big"));
    w.engine.step();
    w.ui.layout();
    w.ui.layout();
    EXPECT_LT(w.ui.heldEntries(), kBigCanvas);
}
