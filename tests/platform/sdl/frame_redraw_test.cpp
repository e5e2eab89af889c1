// A renderer that keeps its target between frames draws only what changed; every
// frame must still come out byte for byte as a whole redraw of the same list.
#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas_size.h"
#include "platform/ui/gallery.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using namespace platform;

namespace {

struct Target {
    SDL_Surface* surface;
    SDL_Renderer* r;
    std::unique_ptr<sdl::Renderer> renderer;
    Target(sdl::Media& media, int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          r(SDL_CreateSoftwareRenderer(surface)), renderer(std::make_unique<sdl::Renderer>(r, media, surface)) {}
    ~Target() {
        renderer.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    void draw(const DrawList& list) {
        renderer->draw(list, Color::rgba8(9, 9, 30));
        SDL_RenderPresent(r);
    }
};

// The first row whose bytes differ, or -1.
int firstDifferentRow(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return y;
    return -1;
}

class FrameRedraw : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    FrameRedraw() {
        EngineOptions o;
        o.seed = 1;
        engine = std::make_unique<Engine>(o);
        media = sdl::mediaFor(*engine);
    }
    // Steps `frames` frames, changing the screen through `change` before each; each
    // frame drawn on the kept target must equal a fresh target's whole redraw.
    void playAndCompare(Vec2 size, int frames, const std::function<void(int)>& change) {
        auto& ui = UiSystem::of(*engine);
        ui.setScreenSize(size);
        Target kept(*media, int(size.x), int(size.y));
        for (int f = 0; f < frames; ++f) {
            change(f);
            engine->step();
            const DrawList list = ui.buildDrawList();
            kept.draw(list);
            Target fresh(*media, int(size.x), int(size.y));
            fresh.draw(list);
            ASSERT_EQ(firstDifferentRow(kept.surface, fresh.surface), -1) << "frame " << f;
        }
        drawn = kept.renderer->framesDrawn();
        inPart = kept.renderer->framesDrawnInPart();
    }
    std::unique_ptr<Engine> engine;
    std::shared_ptr<sdl::Media> media;
    size_t drawn = 0, inPart = 0;
};

} // namespace

// A label that counts, a box that moves, a turning placeholder picture, a fade, a
// list scrolled under its clip, an opaque lid over part of a translucent panel that
// comes and goes, and frames in which nothing changes.
TEST_F(FrameRedraw, ChangedPartsMatchAWholeRedraw) {
    Text* counter = nullptr;
    Object* mover = nullptr;
    Object* spinner = nullptr;
    Object* lid = nullptr;
    Image* fader = nullptr;
    ScrollRect* scroll = nullptr;
    engine->scenes().registerScene("Frames", [&](Engine& e) {
        auto root = ui::canvas(e, "Screen");
        root.image({}, Color::rgba8(20, 24, 36));
        auto panel = ui::panel(root, "Panel", {300, 200});
        panel.anchor(0, 1).pivot(0, 1).at(20, -20);
        counter = &ui::text(panel, "Counter", "0", 30, TextAnchor::MiddleLeft, Color::white(), {260, 40});
        ui::Node(counter->gameObject()).anchor(0, 1).pivot(0, 1).at(10, -10);
        auto box = ui::Node(panel).child("Mover");
        box.size(40, 40).anchor(0, 0).pivot(0, 0).at(10, 10);
        box.image({}, Color::rgba8(200, 80, 40));
        mover = &box.object();
        auto spin = ui::Node(root).child("Spinner");
        spin.size(90, 60).anchor(0.5f, 0.5f).at(60, 20);
        spin.image("Sprites/not_drawn_yet", Color::white());
        spinner = &spin.object();
        auto fade = ui::Node(root).child("Fader");
        fade.size(120, 50).anchor(0, 0).pivot(0, 0).at(20, 20);
        fader = &fade.image({}, Color::rgba8(90, 200, 120, 255));
        scroll = &ui::scrollList(root, "List", {160, 120});
        ui::Node(scroll->gameObject()).anchor(1, 1).pivot(1, 1).at(-10, -10);
        auto content = ui::Node(scroll->gameObject()).child("Viewport").child("Content");
        for (int i = 0; i < 6; ++i) ui::text(content.object(), "Row" + std::to_string(i), "Row " + std::to_string(i), 24);
        auto cover = ui::Node(root).child("Lid");
        cover.size(120, 90).anchor(0, 1).pivot(0, 1).at(40, -60);
        cover.image({}, Color::rgba8(240, 230, 210));
        lid = &cover.object();
    });
    engine->scenes().loadScene("Frames");
    playAndCompare({420, 320}, 36, [&](int f) {
        if (f % 4 == 3) return; // nothing changes
        if (f % 3 == 0) counter->text = std::to_string(f * 137);
        mover->transform.anchoredPosition.x += 7;
        spinner->transform.rotationZ += 23;
        fader->color.a = float(f % 5) / 4.0f;
        if (f % 6 == 2) scroll->setNormalizedPosition({0, float(f % 12) / 12.0f});
        if (f % 9 == 5) lid->setActive(!lid->activeSelf());
    });
    EXPECT_LT(drawn, 36u);  // unchanged frames draw nothing
    EXPECT_GT(inPart, 10u); // most changes redraw in part
}

// The toolkit's gallery while its tweens run: many widgets, pictures and texts.
TEST_F(FrameRedraw, AnimatedGalleryMatchesAWholeRedraw) {
    registerUiGallery(*engine);
    engine->scenes().loadScene(kUiGalleryScene);
    playAndCompare(ui::kGoldenSize, 40, [](int) {});
    EXPECT_GT(inPart + (40 - drawn), 0u);
}

// Dressed boxes: a change of the style alone (the outline's colour, the shadow's offset
// and blur) redraws them, a shadow or an outline standing out of the box is redrawn with
// it when the box moves or goes, and a label changing on one redraws that part alone.
TEST_F(FrameRedraw, DressedBoxesMatchAWholeRedraw) {
    Image* card = nullptr;
    Image* badge = nullptr;
    Text* counter = nullptr;
    Object* mover = nullptr;
    engine->scenes().registerScene("Dressed", [&](Engine& e) {
        auto root = ui::canvas(e, "Screen");
        root.image({}, Color::rgba8(30, 40, 60));
        auto still = ui::Node(root).child("Card");
        still.size(140, 90).anchor(0, 1).pivot(0, 1).at(30, -30);
        card = &still.image({}, Color::rgba8(220, 120, 230));
        card->style.radius = 20;
        card->style.gradient = true;
        card->style.bottom = Color::rgba8(90, 30, 120);
        card->style.outline = 5;
        card->style.outlineColor = Color::rgba8(245, 197, 66);
        card->style.shadowColor = Color::black().withAlpha(0.6f);
        card->style.shadowBlur = 10;
        counter = &ui::text(still.object(), "Count", "0", 28, TextAnchor::MiddleLeft, Color::white(), {60, 30});
        ui::Node(counter->gameObject()).anchor(0.5f, 0.5f).at(0, 0);
        auto move = ui::Node(root).child("Mover");
        move.size(80, 50).anchor(0, 0).pivot(0, 0).at(40, 40);
        Image& moving = move.image({}, Color::rgba8(120, 200, 90));
        moving.style.outline = 6;
        moving.style.outlineColor = Color::white();
        moving.style.shadowColor = Color::black().withAlpha(0.8f);
        moving.style.shadowOffset = {14, -18};
        mover = &move.object();
        auto pic = ui::Node(root).child("Badge");
        pic.size(90, 90).anchor(1, 1).pivot(1, 1).at(-30, -40);
        badge = &pic.image("Sprites/Gallery/potion", Color::white());
        badge->style.outline = 4;
        badge->style.outlineColor = Color::rgba8(250, 60, 60);
    });
    engine->scenes().loadScene("Dressed");
    playAndCompare({800, 600}, 24, [&](int f) {
        if (f % 4 == 3) return;
        counter->text = std::to_string(f * 7); // redraws a part of the card under it
        if (f % 2 == 0) card->style.outlineColor = f % 4 == 0 ? Color::rgba8(60, 220, 250) : Color::rgba8(245, 197, 66);
        if (f % 3 == 1) card->style.shadowOffset = {float(f % 5) * 4, -float(f % 7) * 3};
        if (f % 5 == 2) card->style.shadowBlur = float(f % 3) * 8;
        if (f % 2 == 1) badge->style.outlineColor = badge->style.outlineColor == Color::white() ? Color::rgba8(250, 60, 60)
                                                                                              : Color::white();
        mover->transform.anchoredPosition.x += 9;
        if (f == 17) mover->setActive(false);
    });
    EXPECT_GT(inPart, 5u);
}

// A label counting over a still dressed panel, its width now and then changing: the part
// under it is copied back from the frames before, and must stay the panel's own pixels,
// also after the panel itself changes and after the label moves off the panel's body.
TEST_F(FrameRedraw, LabelOverAStillPanelMatchesAWholeRedraw) {
    Image* panel = nullptr;
    Text* counter = nullptr;
    engine->scenes().registerScene("Counter", [&](Engine& e) {
        auto root = ui::canvas(e, "Screen");
        root.image({}, Color::rgba8(30, 40, 60));
        auto card = ui::Node(root).child("Panel");
        card.size(300, 160).anchor(0, 1).pivot(0, 1).at(40, -40);
        panel = &card.image({}, Color::rgba8(52, 64, 122));
        panel->style.radius = 28;
        panel->style.gradient = true;
        panel->style.bottom = Color::rgba8(35, 44, 88);
        panel->style.outline = 4;
        panel->style.outlineColor = Color::rgba8(243, 210, 122);
        panel->style.shadowColor = Color::black().withAlpha(0.6f);
        panel->style.shadowBlur = 12;
        panel->style.shadowOffset = {0, -8};
        counter = &ui::text(card.object(), "Count", "10", 30, TextAnchor::MiddleLeft, Color::white(), {200, 40});
        ui::Node(counter->gameObject()).anchor(0, 1).pivot(0, 1).at(24, -14);
    });
    engine->scenes().loadScene("Counter");
    playAndCompare({420, 280}, 30, [&](int f) {
        counter->text = std::to_string(f < 12 ? 10 + f % 3 : 1000 + f); // a few widths, each seen again
        if (f == 16) panel->color = Color::rgba8(90, 40, 40);          // what was kept is stale now
        if (f == 24) ui::Node(counter->gameObject()).at(-40, -14);     // partly off the body
    });
    EXPECT_GT(inPart, 20u);
}
