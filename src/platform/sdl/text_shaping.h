#pragma once
// Text in any script on one line. A line is cut into pieces drawn by one font, in one
// direction and one script each; Arabic, Hebrew and the other scripts that join or
// reorder are shaped by SDL_ttf's HarfBuzz with their direction and script set, and the
// pieces are set side by side in the order the Unicode bidirectional algorithm (FriBidi)
// gives. Colour emoji come from a bitmap font at its one size, scaled to the line.
// Measuring goes through the same pieces, so the toolkit wraps and fits what is drawn.
// Text in Latin, Greek, Cyrillic and the Chinese scripts, left to right, is drawn as it
// always was: one piece per font, nothing set.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

class Media;

struct TextPiece {
    TTF_Font* font = nullptr;
    std::u32string text;
    size_t begin = 0;          // its first code point in the line, logical order
    int level = 0;             // bidirectional embedding level: odd is right to left
    std::string script;        // ISO 15924 tag to shape with; empty: as plain text
    float scale = 1;           // a colour bitmap font's: its size to the line's
    int ascent = 0;            // from its top to the baseline, in the line's pixels
};

// Whether a line needs more than drawing each font's run left to right.
bool needsShaping(std::u32string_view text);
// False when no character of the UTF-8 text can come from a colour font (emoji lie
// outside the first plane, or are asked for by U+FE0F).
bool mayHoldColourGlyphs(std::string_view utf8);

// The pieces of a line in logical order, and the order to set them in, left to right.
std::vector<TextPiece> splitLine(Media& media, std::string_view font, int px, std::u32string_view text);
std::vector<size_t> visualOrder(const std::vector<TextPiece>& pieces);

// Bidirectional levels of a line, the paragraph's direction from its first strong
// character; trailing blanks take the paragraph's level. Empty when FriBidi fails.
std::vector<int> bidiLevels(std::u32string_view text);

// Advances in pixels, one per code point; their sum over a piece is its drawn width.
void measureLine(Media& media, std::string_view font, int px, std::u32string_view text, float* out);

// The line as one surface on a shared baseline. `tint`: colour glyphs take `color` too
// (a shadow or outline of the text). Null when nothing could be drawn.
SDL_Surface* renderLine(Media& media, std::string_view font, int px, const std::string& text, SDL_Color color,
                        bool tint);

} // namespace platform::sdl
