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
