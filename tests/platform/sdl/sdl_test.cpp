/*
 * Runs the SDL renderer, picture loader, PNG writer and audio on SDL's dummy drivers and checks
 * results down to single pixels. The gallery and PNG tests load one fixed scene through
 * galleryFrame, then compare what was drawn with a golden image, with a second run or with the
 * file written. The picture tests make their own small assets in a temporary folder, build an
 * engine over it and probe chosen pixels of a small canvas. Pixels owns the surfaces and brings
 * them to one 32-bit format, so that pictures from different sources can be compared number by
 * number.
 */
#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas_size.h"
#include "platform/ui/gallery.h"
#include "platform/ui/ui_system.h"
#include "support/raster_compare.h"
#include "support/temp_dir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

using namespace platform;

namespace {
// An absolute folder from the build: __FILE__ is relative to the build folder when the
// build folder lies inside the source tree, and the test runs elsewhere.
const std::filesystem::path kGolden = std::filesystem::path(VANTORELS_SDL_GOLDEN_DIR) / "ui_gallery.png";

class Sdl : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite, so SDL finds the dummy drivers whenever it is
    // first started. The last argument, 1, replaces a value already in the environment.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static EngineOptions options(std::filesystem::path assets = {}) {
        EngineOptions o;
        // The same seed for each engine, so that two runs can be compared byte for byte.
        o.seed = 1;
        o.assetsDir = std::move(assets);
        return o;
    }
};

// Takes over the surface it is given: the constructor frees it after converting, the destructor
// frees the converted copy. A null surface, from a failed load or render, leaves s null, so tests
// assert s before they call at().
struct Pixels {
    SDL_Surface* s = nullptr;
    explicit Pixels(SDL_Surface* surface)
        : s(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr) {
        if (surface) SDL_FreeSurface(surface);
    }
    ~Pixels() {
        if (s) SDL_FreeSurface(s);
    }
    Uint32 at(int x, int y) const {
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
        // pixel to step down rows. The mask drops alpha: an opaque red, 0xFFFF0000, comes back as
        // 0xFF0000.
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    }
};

// Packs a colour the way Pixels::at returns one, alpha left out: 10, 20, 30 becomes 0x0A141E.
Uint32 rgb(SDL_Color c) {
    return (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The screen size and the media are set before the scene loads, so its texts are laid out at that
// size with the fonts that draw them. The engine stays ready for further renders; the returned
// surface belongs to the caller, who hands it to Pixels.
SDL_Surface* galleryFrame(Engine& engine) {
    registerUiGallery(engine);
    UiSystem::of(engine).setScreenSize(ui::kGoldenSize);
    sdl::mediaFor(engine);
    engine.scenes().loadScene(kUiGalleryScene);
    engine.advance(1.0);
    return sdl::renderToSurface(engine, int(ui::kGoldenSize.x), int(ui::kGoldenSize.y));
}
} // namespace

TEST_F(Sdl, UiGalleryMatchesItsGoldenImage) {
    Engine engine(options());
    Pixels frame(galleryFrame(engine));
    ASSERT_TRUE(frame.s);
    const RasterDifference d = directAgainstTriangles(engine, int(ui::kGoldenSize.x), int(ui::kGoldenSize.y));
    EXPECT_LE(d.most, kRasterBound) << "the gallery strays from the triangles' raster: " << d.describe();
    // In update mode the new picture is written and the test ends as skipped, so a run that
    // compared nothing with the golden image does not count as passed.
    if (std::getenv("VANTORELS_UPDATE_GOLDEN")) {
        ASSERT_EQ(IMG_SavePNG(frame.s, kGolden.c_str()), 0);
        GTEST_SKIP() << "wrote " << kGolden;
    }
    Pixels golden(IMG_Load(kGolden.c_str()));
    ASSERT_TRUE(golden.s) << "no golden image at " << kGolden << " (VANTORELS_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(golden.s->w, frame.s->w);
    ASSERT_EQ(golden.s->h, frame.s->h);
    // Exact in practice; a few pixels of slack let a font library update pass.
    long off = 0;
    for (int y = 0; y < frame.s->h; ++y)
        for (int x = 0; x < frame.s->w; ++x) {
            Uint32 a = frame.at(x, y), b = golden.at(x, y);
            // The shifts pick blue, green and red in turn. The first channel more than 24 steps
            // away counts the pixel and leaves the loop, so a pixel adds at most one to the total.
            for (int sh : {0, 8, 16})
                if (std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)) > 24) {
                    ++off;
                    break;
                }
        }
    // One pixel in 500 may differ: for 1242 x 2280, that is 2831760 / 500 = 5663 pixels. Beyond
    // that, the drawn frame is saved to the temporary folder for comparison by eye.
    if (off > long(frame.s->w) * frame.s->h / 500) {
        auto actual = std::filesystem::temp_directory_path() / "ui_gallery_actual.png";
        IMG_SavePNG(frame.s, actual.c_str());
        FAIL() << off << " pixels differ from " << kGolden << "; this run drew " << actual;
    }
}

TEST_F(Sdl, HeadlessPngIsByteIdenticalRunToRun) {
    TempDir dir;
    for (const char* name : {"a.png", "b.png"}) {
        // A new engine for each file, so the second picture cannot lean on state the first one
        // left in its engine.
        Engine engine(options());
        Pixels frame(galleryFrame(engine)); // steps and measures as the app does
        ASSERT_TRUE(sdl::renderToPng(engine, 300, 550, dir / name));
    }
    std::string a = readAll(dir / "a.png"), b = readAll(dir / "b.png");
    // Two unreadable files would both read as empty and compare equal; the size check rules that
    // out.
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, b);
}

// The file holds the very pixels drawn, opaque, however it is compressed.
TEST_F(Sdl, HeadlessPngHoldsTheFramesPixels) {
    TempDir dir;
    Engine engine(options());
    Pixels frame(galleryFrame(engine));
    ASSERT_TRUE(frame.s);
    ASSERT_TRUE(sdl::renderToPng(engine, frame.s->w, frame.s->h, dir / "a.png"));
    Pixels written(IMG_Load((dir / "a.png").c_str()));
    ASSERT_TRUE(written.s);
    ASSERT_EQ(written.s->w, frame.s->w);
    ASSERT_EQ(written.s->h, frame.s->h);
    long off = 0, translucent = 0;
    for (int y = 0; y < frame.s->h; ++y)
        for (int x = 0; x < frame.s->w; ++x) {
            off += written.at(x, y) != frame.at(x, y);
            // Read from the raw pixel because at() masks alpha away; the top byte must be 255
            // throughout.
            translucent += (static_cast<const Uint32*>(written.s->pixels)[y * (written.s->pitch / 4) + x] >> 24) != 255;
        }
    EXPECT_EQ(off, 0);
    EXPECT_EQ(translucent, 0);
}

// A file that cannot be written is reported with its name, and no part of it is left.
TEST_F(Sdl, HeadlessPngThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    TempDir dir;
    // A folder already holds the name the picture would take, so no file can be opened there.
    std::filesystem::create_directories(dir / "taken.png");
    Engine engine(options());
    // Called for its effect on the engine, which needs a loaded scene to render; the frame itself
    // is not examined.
    Pixels frame(galleryFrame(engine));
    std::vector<std::filesystem::path> files = {dir / "missing" / "a.png", dir / "taken.png"};
    if (std::filesystem::exists("/dev/full")) files.emplace_back("/dev/full"); // opens, then every write fails
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        std::string error;
        EXPECT_FALSE(sdl::renderToPng(engine, 300, 550, file, &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    // The failed call must not create the missing parent folder, nor remove the folder or the
    // device that stood at its target.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png"));
    // A third entry means /dev/full was tried; clearing up after the failed write must not delete
    // the device.
    if (files.size() > 2) {
        EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    }
}

// Pictures with and without alpha decode to the pixels SDL_image gives, whichever decoder
// reads them; a picture only measured, or hidden under an opaque box, is not decoded.
TEST_F(Sdl, PicturesDecodeAsSdlImageDoesAndOnlyWhenDrawn) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "Sprites");
    // The channels vary with position, so swapped channels, flipped rows or a wrong pitch show up.
    // At (10, 5) alpha is 70 + 15 = 85, red 60, green 60 and blue 10 ^ 5 = 15. Red, green and blue
    // stay below 256 at this size; alpha can reach 312, hence its mask.
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x] =
                Uint32((x * 7 + y * 3) & 0xFF) << 24 | Uint32(x * 6) << 16 | Uint32(y * 12) << 8 | Uint32(x ^ y);
    // A copy without an alpha channel, so its PNG is written opaque. The source stays valid, and
    // the loop below frees both.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0);
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 8, SDL_PIXELFORMAT_INDEX8);
    // On an 8-bit surface the fill value is a palette index, not a colour.
    SDL_FillRect(indexed, nullptr, 1);
    for (auto [surface, name] : {std::pair{argb, "alpha"}, {rgb, "opaque"}, {indexed, "indexed"}}) {
        ASSERT_EQ(IMG_SavePNG(surface, (assets.path() / "Sprites" / (std::string(name) + ".png")).c_str()), 0);
        SDL_FreeSurface(surface);
    }
    // Copies under names of their own, since the media tracks pictures by path: decoding "alpha"
    // says nothing about these two.
    for (const char* name : {"hidden", "measured"})
        std::filesystem::copy_file(assets.path() / "Sprites" / "alpha.png", assets.path() / "Sprites" / (std::string(name) + ".png"));

    Engine engine(options(assets.path()));
    auto media = sdl::mediaFor(engine);
    for (const char* name : {"alpha", "opaque", "indexed"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("Sprites/") + name;
        SDL_Surface* ours = media->picture(path);
        Pixels theirs(IMG_Load((assets.path() / (path + ".png")).c_str()));
        ASSERT_TRUE(ours && theirs.s);
        ASSERT_EQ(ours->w, theirs.s->w);
        ASSERT_EQ(ours->h, theirs.s->h);
        ASSERT_EQ(ours->format->format, Uint32(SDL_PIXELFORMAT_ARGB8888));
        long off = 0;
        for (int y = 0; y < ours->h; ++y)
            for (int x = 0; x < ours->w; ++x)
                off += static_cast<const Uint32*>(ours->pixels)[y * (ours->pitch / 4) + x] !=
                       static_cast<const Uint32*>(theirs.s->pixels)[y * (theirs.s->pitch / 4) + x];
        EXPECT_EQ(off, 0);
    }

    auto c = ui::canvas(engine, "C");
    // Anchor and pivot sit at the top left, and y is negated because the canvas counts upwards, so
    // callers give offsets right and down from the corner, as pixels are counted.
    auto place = [&](const char* name, std::string sprite, float x, float y, float w) -> Image& {
        return ui::node(c, name).anchor(0, 1).pivot(0, 1).at(x, -y).size(w, w).image(std::move(sprite));
    };
    place("Shown", "Sprites/alpha", 0, 0, 100);
    place("Hidden", "Sprites/hidden", 300, 300, 100);
    place("Over", "", 150, 150, 500).color = Color::rgba8(10, 20, 30); // room for a missing picture's label too
    EXPECT_EQ(media->pictureSize("Sprites/measured"), (Vec2{37, 21}));
    engine.step();
    Pixels frame(sdl::renderToSurface(engine, 1242, 2280));
    ASSERT_TRUE(frame.s);
    // Hidden covers 300 to 400 both ways and Over 150 to 650, so Over hides it whole; (400, 400)
    // is Over's centre.
    EXPECT_EQ(frame.at(400, 400), 0x0A141Eu);
    EXPECT_TRUE(media->tried("Sprites/alpha"));
    EXPECT_FALSE(media->tried("Sprites/hidden"));
}

TEST_F(Sdl, BrokenPicturesFontsAndTagsDrawWithoutCrashing) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "Sprites");
    std::ofstream(assets.path() / "Sprites" / "broken.png") << "not a picture at all";
    std::ofstream(assets.path() / "bad.ttf") << "not a font";
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, 0xFFFF0000);
    ASSERT_EQ(IMG_SavePNG(red, (assets.path() / "Sprites" / "red.png").c_str()), 0);
    SDL_FreeSurface(red);

    Engine engine(options(assets.path()));
    engine.settings().setString("ui.fontPath", (assets.path() / "bad.ttf").string());
    auto media = sdl::mediaFor(engine);
    EXPECT_NE(media->fontPath(), assets.path() / "bad.ttf"); // fell back to a font that opens
    EXPECT_EQ(media->pictureSize("Sprites/red"), (Vec2{8, 4}));
    EXPECT_FALSE(media->pictureSize("Sprites/broken"));

    auto c = ui::canvas(engine, "C");
    // Boxes 300 wide start 100 below the top. Red spans 0 to 300 across and 100 to 400 down, so
    // (150, 250) is its centre; the placeholders are probed 40 in from their corners.
    auto place = [&](const char* name, std::string sprite, float x) {
        ui::node(c, name).anchor(0, 1).pivot(0, 1).at(x, -100).size(300, 300).image(std::move(sprite));
    };
    place("Ok", "Sprites/red", 0);
    place("Broken", "Sprites/broken", 400);
    place("Missing", "Sprites/missing", 800);
    ui::text(c, "T", "<b>bold?</b> <color=#zz>x</color> 亚历山大", 40);
    auto& g = ui::grid(c, "G", {0, 0}, {0, 0});
    for (int i = 0; i < 5; ++i)
        ui::node(g.gameObject(), "Cell" + std::to_string(i)).image();
    engine.step();
    Pixels frame(sdl::renderToSurface(engine, 1242, 2280));
    ASSERT_TRUE(frame.s);
    EXPECT_EQ(frame.at(150, 250), 0xFF0000u);
    // Placeholders: the colour that belongs to the path, away from the label.
    EXPECT_EQ(frame.at(400 + 40, 100 + 40), rgb(sdl::placeholderColor("Sprites/broken")));
    EXPECT_EQ(frame.at(800 + 40, 100 + 40), rgb(sdl::placeholderColor("Sprites/missing")));
    // Without this, one fixed colour for all placeholders would pass both checks above.
    EXPECT_NE(rgb(sdl::placeholderColor("Sprites/broken")), rgb(sdl::placeholderColor("Sprites/missing")));
}

TEST_F(Sdl, AStaticScreenRendersNoGlyphsAgain) {
    Engine engine(options());
    auto media = sdl::mediaFor(engine);
    auto c = ui::canvas(engine, "C");
    auto& t = ui::text(c, "T", "Gold 100 <color=red>and</color> 亚历山大", 40);
    ui::text(c, "U", "Second line", 40).gameObject().transform.anchoredPosition = {0, -100};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1242, 2280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        // The inner block destroys this renderer before the SDL renderer it draws with, which in
        // turn goes before the surface beneath it.
        sdl::Renderer renderer(r, *media);
        auto& ui = UiSystem::of(engine);
        renderer.draw(ui.buildDrawList());
        size_t first = renderer.textRenders();
        // Three colour runs in the first text, before, inside and after the tag, plus one for the
        // second text.
        EXPECT_EQ(first, 4u); // one per colour run and line
        tween::alpha(t, 0.5f, 1);
        engine.advance(0.5);
        renderer.draw(ui.buildDrawList());
        EXPECT_EQ(renderer.textRenders(), first); // fading a text keeps its glyphs
        t.text = "Gold 101";
        renderer.draw(ui.buildDrawList());
        // The new string is a single run, so one render is added, 5 in total; the second text's
        // glyphs are reused.
        EXPECT_EQ(renderer.textRenders(), first + 1);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

TEST_F(Sdl, NoSoundDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(sdl::MixerAudio::open(), nullptr);
    // The environment is shared by the whole process and the suite's setup runs once, so the dummy
    // driver is put back here for whatever follows.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine(options());
    auto& audio = Audio::of(engine);
    audio.playMusic("Music/none");
    audio.playOneShot("Music/none");
    // The track is remembered by name even though nothing sounds.
    EXPECT_EQ(audio.currentMusic(), "Music/none");
    EXPECT_FLOAT_EQ(audio.clipLength("Music/none"), 0);
}
