#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"
#include "ui_fixture.h"

using namespace platform;

namespace {
// The visible text and, per visible character, its colour as #RRGGBBAA ("-" for none).
std::pair<std::string, std::vector<std::string>> visible(std::string_view text) {
    std::string shown;
    std::vector<std::string> colors;
    for (const auto& c : parseRichText(text)) {
        if (c.tag) continue;
        utf8::append(shown, c.cp);
        if (!c.color)
            colors.push_back("-");
        else {
            char buf[10];
            std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.color->r8(), c.color->g8(), c.color->b8(),
                          c.color->a8());
            colors.push_back(buf);
        }
    }
    return {shown, colors};
}
} // namespace

TEST(RichText, ColourTagsAndWhatStaysLiteral) {
    struct Case {
        std::string text, shown;
        std::string firstColor, lastColor;
    } cases[] = {
        {"<color=#5A9DFF>Terms</color>", "Terms", "5A9DFFFF", "5A9DFFFF"},
        {"<color=#FF000080>x</color>y", "xy", "FF000080", "-"},
        {"<color=red>a</color>", "a", "FF0000FF", "FF0000FF"},
        {"<color=\"yellow\">a</color>", "a", "FFFF00FF", "FFFF00FF"},
        {"<color=red>a<color=#00FF00>b</color>c</color>", "abc", "FF0000FF", "FF0000FF"},
        {"<b>bold</b>", "<b>bold</b>", "-", "-"},                             // unknown tags show
        {"<color=nocolour>a</color>", "<color=nocolour>a</color>", "-", "-"}, // unknown colour
        {"<color=#12345>a</color>", "<color=#12345>a</color>", "-", "-"},     // bad length
        {"<color=red>open", "<color=red>open", "-", "-"},                     // never closed
        {"a</color>", "a</color>", "-", "-"},                                 // never opened
        {"1 < 2 > 0", "1 < 2 > 0", "-", "-"},
    };
    for (const auto& k : cases) {
        auto [shown, colors] = visible(k.text);
        EXPECT_EQ(shown, k.shown) << k.text;
        ASSERT_FALSE(colors.empty());
        EXPECT_EQ(colors.front(), k.firstColor) << k.text;
        EXPECT_EQ(colors.back(), k.lastColor) << k.text;
    }
    EXPECT_EQ(visible("<color=red>a<color=#00FF00>b</color>c</color>").second[1], "00FF00FF");
}

TEST(RichText, BadBytesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::decode("a\xff"
                           "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
    EXPECT_EQ(utf8::decode("\xe4\xb8"), (std::u32string{0xFFFD, 0xFFFD})); // cut short
    EXPECT_EQ(utf8::encode(utf8::decode("亚历山大 ok")), "亚历山大 ok");
}

TEST(TextLayout, WrapsWordsAndCjkAndAligns) {
    StubMetrics m; // Latin 10 wide at size 20, CJK 20, lines 24
    TextSettings s;
    s.fontSize = 20;
    struct Case {
        std::string text;
        float width;
        int lines;
    } cases[] = {
        {"aaa bbb ccc", 75, 2},                         // "aaa bbb" fits 70
        {"aaa bbb ccc", 65, 3},  {"aaaaaaaaaa", 45, 3}, // a word longer than the line breaks anywhere
        {"亚历山大威廉", 45, 3},                        // CJK breaks between any two characters
        {"a\nb\n\nc", 500, 4},
    };
    for (const auto& k : cases) {
        auto l = layoutText(k.text, s, {0, 0, k.width, 1000}, m);
        EXPECT_EQ(l.lineCount, k.lines) << k.text << " in " << k.width;
    }
    s.alignment = TextAnchor::MiddleRight;
    auto l = layoutText("ab", s, {0, 0, 100, 100}, m);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_FLOAT_EQ(l.runs[0].x, 80);
    EXPECT_FLOAT_EQ(l.runs[0].top, 50 + 12);
}

TEST(TextLayout, BestFitShrinksUntilItFits) {
    StubMetrics m;
    TextSettings s;
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 40;
    s.wrap = false;
    auto l = layoutText("abcdefghij", s, {0, 0, 150, 100}, m); // 10 letters at size/2 each
    EXPECT_FLOAT_EQ(l.fontSize, 30);
    l = layoutText("abcdefghij", s, {0, 0, 20, 100}, m);
    EXPECT_FLOAT_EQ(l.fontSize, 10); // never below the minimum
}

TEST(TextLayout, GlyphGeometryHasFourVerticesPerCharacterOfTheSource) {
    StubMetrics m;
    TextSettings s;
    s.fontSize = 20;
    std::string text = "Read <color=#5A9DFF>Terms</color> now";
    auto l = layoutText(text, s, {0, 0, 1000, 100}, m);
    ASSERT_EQ(l.vertices.size(), 4 * utf8::length(text));
    // The first letter of the coloured label starts where "Read " ends; the tag takes no room.
    size_t label = 4 * (text.find("Terms"));
    EXPECT_FLOAT_EQ(l.vertices[label].x, 50);
    EXPECT_FLOAT_EQ(l.vertices[label + 1].x, 60);
    EXPECT_FLOAT_EQ(l.vertices[4 * 5].x, 50); // the tag's first character: a degenerate quad
    EXPECT_FLOAT_EQ(l.vertices[4 * 5 + 1].x, 50);
    // A label wrapped onto a second line starts again at the left edge, one line lower.
    auto w = layoutText("aaaa <color=red>bb cc</color>", s, {0, 0, 75, 100}, m);
    size_t cc = 4 * std::string("aaaa <color=red>bb ").size();
    EXPECT_FLOAT_EQ(w.vertices[cc].x, 0);
    EXPECT_FLOAT_EQ(w.vertices[cc].y, 100 - 24);
}

TEST(TextLayout, PreferredWidthIgnoresTagsAndWrapping) {
    StubMetrics m;
    TextSettings s;
    s.fontSize = 20;
    EXPECT_FLOAT_EQ(preferredTextWidth("<color=red>abc</color>", s, m), 30);
    EXPECT_FLOAT_EQ(preferredTextWidth("ab\nabcd", s, m), 40);
    EXPECT_FLOAT_EQ(preferredTextHeight("aaa bbb ccc", s, 65, m), 3 * 24);
}

namespace {
// A backend that joins letters: an "x" after an "x" takes 6 instead of 10 at size 20.
class JoiningMetrics : public StubMetrics {
  public:
    bool advances(std::string_view, std::u32string_view text, float size, float* out) override {
        for (size_t i = 0; i < text.size(); ++i)
            out[i] = text[i] == 'x' && i > 0 && text[i - 1] == 'x' ? size * 0.3f : advance({}, text[i], size);
        return true;
    }
};
} // namespace

// Joined text is measured as it is drawn: a stretch between tags as a whole, and each
// wrapped line on its own, so a line's first letter loses its join to the line before.
TEST(TextLayout, JoinedTextIsMeasuredAsDrawn) {
    JoiningMetrics m;
    TextSettings s;
    s.fontSize = 20;
    EXPECT_FLOAT_EQ(preferredTextWidth("xxx", s, m), 22);
    EXPECT_FLOAT_EQ(preferredTextWidth("xx<color=red>xx</color>", s, m), 32); // two stretches
    auto l = layoutText("xxxxxxxx", s, {0, 0, 30, 1000}, m);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_FLOAT_EQ(l.runs[0].width, 28);
    EXPECT_FLOAT_EQ(l.runs[1].width, 28);
    EXPECT_FLOAT_EQ(l.width, 28);
    s.alignment = TextAnchor::UpperRight;
    l = layoutText("xxxxxxxx", s, {0, 0, 30, 1000}, m);
    EXPECT_FLOAT_EQ(l.runs[1].x, 2); // right-aligned by the width it is drawn at
}
