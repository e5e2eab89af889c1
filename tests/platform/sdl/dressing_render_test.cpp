#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/ui/builder.h"
#include "support/raster_compare.h"
#include "support/temp_dir.h"

#include <SDL_image.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Frame {
    SDL_Surface* s;
    explicit Frame(SDL_Surface* surface) : s(surface) {}
    ~Frame() {
        if (s) SDL_FreeSurface(s);
    }
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF; }
};

struct Dressed : ::testing::Test {
    TempDir assets;
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    Engine make() {
        EngineOptions o;
        o.seed = 1;
        o.assetsDir = assets.path();
        o.spritesDir = assets / "none";
        return Engine(o);
    }
    // A box whose top-left corner is at (x, y) on a white screen.
    static Image& box(ui::Node canvas, const char* name, float x, float y, Vec2 size, std::string sprite = {}) {
        return ui::node(canvas, name).anchor(0, 1).pivot(0, 1).at(x, -y).size(size.x, size.y).image(std::move(sprite));
    }
};
} // namespace

TEST_F(Dressed, RoundedGradientOutlinedAndShadowedBoxes) {
    Engine engine = make();
    sdl::mediaFor(engine);
    auto c = ui::canvas(engine, "C");
    ui::node(c, "White").stretch().image({}, Color::white());
    auto& b = box(c, "Box", 100, 100, {200, 200});
    b.color = Color::rgba8(255, 0, 0);
    b.style.radius = 60;
    b.style.gradient = true;
    b.style.bottom = Color::rgba8(0, 0, 255);
    b.style.outline = 6;
    b.style.outlineColor = Color::rgba8(0, 255, 0);
    b.style.shadowColor = Color::black();
    b.style.shadowOffset = {0, -40};
    engine.step();
    Frame f(sdl::renderToSurface(engine, 1242, 2280));
    ASSERT_TRUE(f.s);
    EXPECT_EQ(f.at(104, 104), 0xFFFFFFu);               // the corner is cut round
    EXPECT_EQ(f.at(200, 97), 0x00FF00u);                // the outline stands outside the box
    EXPECT_GT((f.at(200, 103) >> 16) & 0xFF, 0xF0u);    // red at the top
    EXPECT_GT(f.at(200, 297) & 0xFF, 0xF0u);            // blue at the foot
    EXPECT_EQ(f.at(200, 330), 0x000000u);               // the shadow below
    EXPECT_EQ(f.at(200, 360), 0xFFFFFFu);               // and no further
}

// Boxes filled straight into the software target cover the pixels SDL's triangles cover
// and take their colours within a few shades: whole and half-pixel places, corners from
// none to half the box, flat, graded and see-through bodies, outlines, sharp and soft
// shadows, boxes standing off the screen's edges.
TEST_F(Dressed, DirectFillMatchesTheTriangles) {
    Engine engine = make();
    sdl::mediaFor(engine);
    auto c = ui::canvas(engine, "C");
    ui::node(c, "Back").stretch().image({}, Color::rgba8(40, 90, 60));
    struct Case {
        float x, y, w, h, radius;
        bool gradient;
        float alpha, outline, blur;
        Vec2 shadow;
    } cases[] = {
        {10, 10, 120, 80, 0, false, 1, 0, 0, {0, 0}},         {150.5f, 10.25f, 120, 80, 0.4f, true, 1, 2, 0, {6, -6}},
        {300.3f, 10.7f, 121.4f, 79.6f, 3, true, 1, 0, 0, {0, 0}}, {450, 10, 120, 80, 40, false, 1, 4, 12, {0, -8}},
        {10, 150, 200, 60, 30, true, 0.5f, 3, 0, {0, 0}},     {250.75f, 150.5f, 37, 211, 18.5f, true, 1, 5, 9, {-7, 11}},
        {-30, 300, 140, 90, 22, true, 1, 3, 12, {0, -8}},      {560, 2230, 700, 120, 28, true, 1, 4, 12, {0, -8}},
        {700, 300, 3, 3, 10, false, 1, 1, 4, {2, 2}},          {800.9f, 400.1f, 300, 500, 28, true, 0.7f, 4, 16, {3, -9}},
    };
    int i = 0;
    for (const Case& k : cases) {
        auto& b = box(c, ("Box" + std::to_string(i++)).c_str(), k.x, k.y, {k.w, k.h});
        b.color = Color::rgba8(220, 120, 230).withAlpha(k.alpha);
        b.style.radius = k.radius;
        b.style.gradient = k.gradient;
        b.style.bottom = Color::rgba8(30, 40, 150).withAlpha(k.alpha);
        b.style.outline = k.outline;
        b.style.outlineColor = Color::rgba8(245, 197, 66);
        if (k.blur > 0 || k.shadow.x != 0 || k.shadow.y != 0) b.style.shadowColor = Color::black().withAlpha(0.6f);
        b.style.shadowBlur = k.blur;
        b.style.shadowOffset = k.shadow;
    }
    engine.step();
    // Steeper gradients than any screen's (190 shades over 60 pixels) stray one shade further.
    const RasterDifference d = directAgainstTriangles(engine, 1242, 2280);
    EXPECT_LE(d.most, kRasterBound + 1) << d.describe();
}

// A picture's outline and shadow (copies of its silhouette) and the picture itself, drawn
// straight into the software target, are the triangles' very pixels, scaled up or down
// and at whole or fractional places, tinted flat or graded, with square or round corners,
// opaque (its outline and shadow left out where it paints over them) or see-through.
TEST_F(Dressed, PicturesAndTheirEdgesAreTheTrianglesPixels) {
    // A 40 x 30 picture: a disc of colours with a soft rim on a clear ground.
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const float d = std::hypot(float(x) - 19.5f, (float(y) - 14.5f) * 1.33f) / 19.5f;
            const Uint32 a = d >= 1 ? 0 : d > 0.8f ? Uint32((1 - d) * 5 * 255) : 255;
            static_cast<Uint32*>(p->pixels)[y * (p->pitch / 4) + x] = (a << 24) | Uint32(x * 6) << 16 | Uint32(y * 8) << 8 | 0x80;
        }
    std::filesystem::create_directories(assets / "Sprites");
    ASSERT_EQ(IMG_SavePNG(p, (assets / "Sprites" / "disc.png").c_str()), 0);
    SDL_FreeSurface(p);
    Engine engine = make();
    sdl::mediaFor(engine);
    auto c = ui::canvas(engine, "C");
    ui::node(c, "Back").stretch().image({}, Color::rgba8(40, 90, 60));
    int i = 0;
    const struct {
        float x, y, w, h, outline, blur;
        bool gradient;
        float radius, alpha;
    } pictures[] = {{40.5f, 700.25f, 120, 90, 3, 0, false, 0, 1},   {300.7f, 700.6f, 37, 29, 2.6f, 6, false, 0, 1},
                    {500, 700, 400, 300, 5, 12, false, 0, 1},        {40.3f, 1100.5f, 160, 120, 4, 10, true, 0, 1},
                    {300.5f, 1100.2f, 210, 150, 3, 0, true, 30, 1},  {600, 1100, 90, 70, 2, 8, true, 12, 0.6f},
                    {800.25f, 1100.75f, 130, 100, 0, 6, false, 20, 1}};
    for (const auto& k : pictures) {
        auto& b = box(c, ("Picture" + std::to_string(i++)).c_str(), k.x, k.y, {k.w, k.h}, "Sprites/disc");
        b.color = Color::rgba8(124, 196, 255).withAlpha(k.alpha);
        b.style.gradient = k.gradient;
        b.style.bottom = Color::rgba8(35, 88, 181).withAlpha(k.alpha);
        b.style.radius = k.radius;
        b.style.outline = k.outline;
        b.style.outlineColor = Color::rgba8(245, 197, 66);
        b.style.shadowColor = Color::black().withAlpha(0.5f);
        b.style.shadowBlur = k.blur;
        b.style.shadowOffset = {4, -6};
    }
    engine.step();
    const RasterDifference d = directAgainstTriangles(engine, 1242, 2280);
    EXPECT_EQ(d.most, 0) << d.describe();
}

TEST_F(Dressed, NineSliceKeepsTheCornersOfAPicture) {
    // A 30-pixel picture: red 10-pixel corners, green edges, a blue middle.
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            static_cast<Uint32*>(p->pixels)[y * (p->pitch / 4) + x] =
                edges == 2 ? 0xFFFF0000 : edges == 1 ? 0xFF00FF00 : 0xFF0000FF;
        }
    std::filesystem::create_directories(assets / "Sprites");
    ASSERT_EQ(IMG_SavePNG(p, (assets / "Sprites" / "panel.png").c_str()), 0);
    SDL_FreeSurface(p);

    Engine engine = make();
    sdl::mediaFor(engine);
    auto c = ui::canvas(engine, "C");
    box(c, "Sliced", 0, 0, {300, 90}, "Sprites/panel").style.slice = {10, 10, 10, 10};
    box(c, "Stretched", 0, 200, {300, 90}, "Sprites/panel");
    engine.step();
    Frame f(sdl::renderToSurface(engine, 1242, 2280));
    ASSERT_TRUE(f.s);
    struct Probe {
        int x, y;
        Uint32 sliced, stretched;
    } probes[] = {
        {5, 5, 0xFF0000, 0xFF0000},   {15, 5, 0x00FF00, 0xFF0000}, {150, 5, 0x00FF00, 0x00FF00},
        {150, 45, 0x0000FF, 0x0000FF}, {15, 45, 0x0000FF, 0x00FF00}, {294, 84, 0xFF0000, 0xFF0000},
    };
    for (const Probe& q : probes) {
        EXPECT_EQ(f.at(q.x, q.y), q.sliced) << q.x << "," << q.y;
        EXPECT_EQ(f.at(q.x, q.y + 200), q.stretched) << q.x << "," << q.y;
    }
}
