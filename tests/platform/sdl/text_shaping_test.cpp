// Names and lines in Arabic, Hebrew and mixed with Latin, drawn shaped and in reading
// order; emoji in colour; and the toolkit measuring what is drawn.
#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/text_shaping.h"
#include "platform/ui/builder.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>

using namespace platform;

namespace {
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kPx = 40;

bool installed(const char* path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

class TextShaping : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // One font for every script, so a line's expected pixels come from drawing its
    // letters in display order with nothing shaped.
    void SetUp() override {
        ASSERT_TRUE(installed(kDejaVu) && installed(kEmoji)) << "scripts/install-deps installs the fonts";
        EngineOptions o;
        o.seed = 1;
        engine_ = std::make_unique<Engine>(o);
        engine_->settings().setString("ui.fontPath", kDejaVu);
        media_ = sdl::mediaFor(*engine_);
    }
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<sdl::Media> media_;
};

struct Surface {
    SDL_Surface* s;
    explicit Surface(SDL_Surface* surface)
        : s(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr) {
        if (surface) SDL_FreeSurface(surface);
    }
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
};

// Pixels whose alpha differs by more than a rounding step from the other surface's at
// the same place or up to two pixels aside: pieces set apart round their widths one by
// one, and a right-to-left piece rounds its advances from the other end.
int differing(const Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.s->h, b.s->h); ++y)
        for (int x = 0; x < a.s->w; ++x) {
            int best = 255;
            for (int bx = std::max(0, x - 2); bx <= std::min(b.s->w - 1, x + 2); ++bx)
                best = std::min(best, std::abs(int(a.at(x, y) >> 24) - int(b.at(bx, y) >> 24)));
            n += best > 8;
        }
    return n;
}

bool colourful(Uint32 p) {
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}) > 60;
}
} // namespace

// The expected line is written in display order, left to right, with the Arabic letters
// already in the forms they take when joined (the presentation forms), and drawn with
// nothing shaped: the drawn line must be the same pixels.
TEST_F(TextShaping, LinesDrawShapedAndInReadingOrder) {
    struct Case {
        const char* what;
        const char* logical;
        const char* display;
    } cases[] = {
        {"Hebrew name, right to left", "שלום", "םולש"},
        // seen initial, lam-alef joined into one glyph, meem alone
        {"Arabic name, joined and right to left", "سلام", "\uFEE1\uFEFC\uFEB3"},
        {"Arabic letters joined", "ببب", "\uFE90\uFE92\uFE91"},
        {"Latin then Arabic", "Sir ببب", "Sir \uFE90\uFE92\uFE91"},
        {"Arabic then Latin: the line reads from the right", "ببب Sir", "Sir \uFE90\uFE92\uFE91"},
        {"a number inside Arabic keeps its digits' order", "ببب 42", "42 \uFE90\uFE92\uFE91"},
        {"Hebrew inside a Latin line", "King שלום of", "King םולש of"},
    };
    TTF_Font* font = media_->font({}, kPx);
    ASSERT_TRUE(font);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface drawn(sdl::renderLine(*media_, {}, kPx, c.logical, {255, 255, 255, 255}, false));
        Surface expected(TTF_RenderUTF8_Blended(font, c.display, {255, 255, 255, 255}));
        ASSERT_TRUE(drawn.s && expected.s);
        ASSERT_EQ(drawn.s->h, expected.s->h);
        ASSERT_NEAR(drawn.s->w, expected.s->w, 2);
        EXPECT_LE(differing(drawn, expected), drawn.s->w * drawn.s->h / 200);
    }
}

// With the game's usual font the blanks come from the main font and the letters from a
// fallback: the pieces of several fonts still stand in reading order.
TEST_F(TextShaping, PiecesOfSeveralFontsStandInReadingOrder) {
    engine_->settings().setString("ui.fontPath", "");
    auto media = std::make_shared<sdl::Media>(*engine_);
    struct Case {
        const char* logical;
        std::vector<std::string> display;
    } cases[] = {
        {"שלום עולם", {"עולם", " ", "שלום"}},
        {"ببب 42 Sir", {"Sir", " ", "42", " ", "ببب"}},
        {"King שלום עולם of", {"King ", "עולם", " ", "שלום", " of"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        auto pieces = sdl::splitLine(*media, {}, kPx, utf8::decode(c.logical));
        std::vector<std::string> shown;
        for (size_t i : sdl::visualOrder(pieces))
            shown.push_back(utf8::encode(pieces[i].text));
        EXPECT_EQ(shown, c.display);
    }
}

TEST_F(TextShaping, BidiLevelsFollowTheFirstStrongLetter) {
    auto levels = [](const char* s) { return sdl::bidiLevels(utf8::decode(s)); };
    EXPECT_EQ(levels("ab שׁ"), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(levels("שׁ 12 "), (std::vector<int>{1, 1, 1, 2, 2, 1})); // the trailing blank: the paragraph's
    EXPECT_EQ(levels("12"), (std::vector<int>{0, 0}));
    EXPECT_TRUE(levels("").empty());
}

// What the toolkit measures is what is drawn: a line's advances add up to the width of
// its pixels, and a wrapped text's lines are as wide as each line drawn alone.
TEST_F(TextShaping, MeasuredWidthsAreTheDrawnWidths) {
    for (const char* line : {"سلام", "مملكة النور", "Sir ببب 42", "שלום עולם", "A😀B", "👨‍👩‍👧 family", "Gold 100 亚历山大"}) {
        SCOPED_TRACE(line);
        std::u32string cps = utf8::decode(line);
        std::vector<float> adv(cps.size());
        media_->advances({}, cps, float(kPx), adv.data());
        Surface drawn(sdl::renderLine(*media_, {}, kPx, line, {255, 255, 255, 255}, false));
        ASSERT_TRUE(drawn.s);
        const float sum = std::accumulate(adv.begin(), adv.end(), 0.0f);
        // Plain text is measured per letter, so kerning aside.
        EXPECT_NEAR(sum, float(drawn.s->w), sdl::needsShaping(cps) ? 0.01f : 3.0f);
    }

    TextSettings s;
    s.fontSize = kPx;
    const std::string text = "مملكة النور والسلام على الجبال";
    const float oneLine = preferredTextWidth(text, s, *media_);
    Surface whole(sdl::renderLine(*media_, {}, kPx, text, {255, 255, 255, 255}, false));
    ASSERT_TRUE(whole.s);
    EXPECT_NEAR(oneLine, float(whole.s->w), 0.01f);

    TextLayout l = layoutText(text, s, Rect{0, 0, oneLine * 0.55f, 400}, *media_);
    ASSERT_GE(l.lineCount, 2);
    ASSERT_EQ(l.runs.size(), size_t(l.lineCount));
    for (const TextRun& run : l.runs) {
        Surface line(sdl::renderLine(*media_, {}, kPx, run.text, {255, 255, 255, 255}, false));
        ASSERT_TRUE(line.s);
        EXPECT_NEAR(run.width, float(line.s->w), 0.01f) << run.text;
        EXPECT_LE(run.width, oneLine * 0.55f + 1) << run.text;
    }
}

// An emoji is drawn from the colour font, as tall as the line's letters; its shadow or
// outline takes the shadow's colour. A kingdom name may hold one.
TEST_F(TextShaping, EmojiDrawInColourAtTheLinesSize) {
    EXPECT_TRUE(media_->canDraw({}, U'😀'));
    EXPECT_TRUE(media_->canDraw({}, 0xFE0F));

    Surface plain(sdl::renderLine(*media_, {}, kPx, "AB", {255, 255, 255, 255}, false));
    for (bool tint : {false, true}) {
        SCOPED_TRACE(tint ? "tinted, as a shadow" : "in its own colours");
        Surface drawn(sdl::renderLine(*media_, {}, kPx, "A😀❤️B", {255, 255, 255, 255}, tint));
        ASSERT_TRUE(drawn.s && plain.s);
        EXPECT_EQ(drawn.s->h, plain.s->h); // the line keeps its letters' height
        EXPECT_LT(drawn.s->w, plain.s->w + 4 * kPx);
        int coloured = 0, inked = 0;
        for (int y = 0; y < drawn.s->h; ++y)
            for (int x = 0; x < drawn.s->w; ++x) {
                Uint32 p = drawn.at(x, y);
                if ((p >> 24) < 200) continue;
                ++inked;
                coloured += colourful(p);
            }
        if (tint) {
            EXPECT_EQ(coloured, 0);
        } else {
            EXPECT_GT(coloured, kPx * kPx / 4);
        }
        EXPECT_GT(inked, kPx * kPx / 2);
    }

    // Through the toolkit, on screen: white text, an emoji in colour.
    auto c = ui::canvas(*engine_, "C");
    auto& t = ui::text(c, "T", "😀", 80);
    t.shadowColor = Color::black();
    engine_->step();
    Surface frame(sdl::renderToSurface(*engine_, 1242, 2280));
    ASSERT_TRUE(frame.s);
    int coloured = 0;
    for (int y = 0; y < frame.s->h; ++y)
        for (int x = 0; x < frame.s->w; ++x)
            coloured += colourful(frame.at(x, y));
    EXPECT_GT(coloured, 40 * 40);
}
