/*
 * Measures and draws a line of text that may mix fonts, scripts and directions. splitLine cuts it,
 * in reading order, into pieces that share a font, a script and a bidi level; measureLine and
 * renderLine both start from those pieces, so widths and pixels follow the same cuts. Only drawing
 * needs the left-to-right order on screen, which visualOrder works out. Fonts come from Media and
 * are shared, so FontState sets a piece's direction and script just while that piece is measured
 * or drawn.
 */
#include "platform/sdl/text_shaping.h"

#include "platform/sdl/sdl_media.h"
#include "platform/ui/utf8.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::sdl {
namespace {

// Scripts SDL_ttf draws right without being told: no joining, no reordering. Their
// pieces are drawn exactly as before shaping existed, which keeps every screen's pixels.
bool plainScript(hb_script_t s) {
    switch (s) {
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_INHERITED:
    case HB_SCRIPT_UNKNOWN:
    case HB_SCRIPT_INVALID:
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_GREEK:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_BOPOMOFO:
    case HB_SCRIPT_HANGUL:
        return true;
    default:
        return false;
    }
}

hb_script_t scriptOf(char32_t cp) { return hb_unicode_script(hb_unicode_funcs_get_default(), hb_codepoint_t(cp)); }

std::string tagOf(hb_script_t s) {
    // Four letters and a terminator: hb_tag_to_string writes no null of its own, so the zeroed
    // fifth byte ends the string.
    char tag[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(s), tag);
    return tag;
}

// Characters that belong to the glyph before them: joiners, variation selectors, emoji
// skin tones, tag characters of flags, the keycap.
bool clings(char32_t cp) {
    return cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F) || cp == 0x20E3;
}

// Odd bidi levels run right to left. A left-to-right piece with no script name leaves the font
// untouched; otherwise the constructor sets direction and script and the destructor puts back the
// defaults. It must live across the SDL_ttf call it is meant for.
struct FontState {
    TTF_Font* font;
    bool set;
    FontState(TTF_Font* f, const TextPiece& p) : font(f), set(!p.script.empty() || (p.level & 1)) {
        if (!set) return;
        TTF_SetFontDirection(font, (p.level & 1) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, p.script.empty() ? "Zzzz" : p.script.c_str());
    }
    // Fonts are shared by every text: each piece leaves its font as it found it.
    ~FontState() {
        if (!set) return;
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, "Zzzz");
    }
    FontState(const FontState&) = delete;
    FontState& operator=(const FontState&) = delete;
};

// Rounds to the nearest pixel but keeps a positive size at 1 or more: 3 at scale 0.1 gives 1,
// while 0 stays 0.
int scaled(int v, float scale) { return scale == 1 ? v : std::max(v > 0 ? 1 : 0, int(std::lround(float(v) * scale))); }

// A colour bitmap shrunk to its line by averaging, in premultiplied alpha so the edges
// keep their colour; `tint` keeps only the shape, in `color`.
SDL_Surface* shrink(SDL_Surface* src, float scale, bool tint, SDL_Color color) {
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!in) return nullptr;
    int w = scaled(in->w, scale), h = scaled(in->h, scale);
    SDL_Surface* out = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (out) {
        for (int y = 0; y < h; ++y) {
            // Each output row averages the source rows [y0, y1), and columns go the same way: 10
            // rows shrunk to 4 split as 0-2, 2-5, 5-7 and 7-10, so none is missed or counted
            // twice. The max keeps at least one row in the range, and so `n` above zero.
            int y0 = y * in->h / h, y1 = std::max(y0 + 1, (y + 1) * in->h / h);
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < w; ++x) {
                int x0 = x * in->w / w, x1 = std::max(x0 + 1, (x + 1) * in->w / w);
                uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(in->pixels) + sy * in->pitch);
                    for (int sx = x0; sx < x1; ++sx) {
                        Uint32 p = srow[sx], pa = p >> 24;
                        a += pa;
                        r += ((p >> 16) & 0xFF) * pa;
                        g += ((p >> 8) & 0xFF) * pa;
                        b += (p & 0xFF) * pa;
                        ++n;
                    }
                }
                // Adding half the divisor rounds to nearest. Colour is divided by the alpha sum,
                // not by `n`, so clear pixels do not darken it: one opaque red and one clear pixel
                // give alpha 128 and red still 255.
                Uint32 oa = Uint32((a + n / 2) / n), orr = 0, og = 0, ob = 0;
                if (tint) {
                    orr = color.r, og = color.g, ob = color.b;
                } else if (a > 0) {
                    orr = Uint32((r + a / 2) / a), og = Uint32((g + a / 2) / a), ob = Uint32((b + a / 2) / a);
                }
                row[x] = (oa << 24) | (orr << 16) | (og << 8) | ob;
            }
        }
    }
    SDL_FreeSurface(in);
    return out;
}

// The caller owns the surface returned, which is null when rendering or shrinking fails. `tint`
// matters only to a scaled piece.
SDL_Surface* renderPiece(const TextPiece& p, const std::string& text, SDL_Color color, bool tint) {
    FontState state(p.font, p);
    SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, text.c_str(), color);
    if (!s || p.scale == 1) return s;
    SDL_Surface* small = shrink(s, p.scale, tint, color);
    SDL_FreeSurface(s);
    return small;
}

} // namespace

// A quick test by code point ranges that lets splitLine skip the bidi and script work. It may say
// yes to text that would draw well without it, which costs time but no correctness.
bool needsShaping(std::u32string_view text) {
    for (char32_t cp : text)
        if ((cp >= 0x0590 && cp < 0x1100) || (cp >= 0x1700 && cp < 0x1E00) || (cp >= 0x200C && cp <= 0x200F) ||
            (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x20E3 ||
            (cp >= 0xA800 && cp < 0xAB00) || (cp >= 0xFB1D && cp < 0xFE00) || (cp >= 0xFE00 && cp <= 0xFE0F) ||
            (cp >= 0xFE70 && cp < 0xFF00) || (cp >= 0x10800 && cp < 0x11000) || (cp >= 0x11000 && cp < 0x1E000) ||
            (cp >= 0x1E800 && cp < 0x1F000) || (cp >= 0x1F000 && cp < 0x1FB00) || (cp >= 0xE0000 && cp < 0xE0080))
            return true;
    return false;
}

// UTF-8 bytes from 0xF0 up start four-byte characters, U+10000 and beyond, where most emoji lie.
// True means only "perhaps": a rare Han character such as U+20000 passes too.
bool mayHoldColourGlyphs(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0xF0) return true;
    return s.find("\xEF\xB8\x8F") != std::string_view::npos;
}

// Gives one level per character, even for left to right and odd for right to left. The neutral
// base lets the text's first strong letter choose the paragraph's direction. The result is empty
// for empty text or when FriBidi fails.
std::vector<int> bidiLevels(std::u32string_view text) {
    const auto n = FriBidiStrIndex(text.size());
    if (n == 0) return {};
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    const auto* str = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(static_cast<size_t>(n));
    std::vector<FriBidiBracketType> brackets(static_cast<size_t>(n));
    std::vector<FriBidiLevel> levels(static_cast<size_t>(n));
    fribidi_get_bidi_types(str, n, types.data());
    fribidi_get_bracket_types(str, n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) return {};
    const int paragraph = FRIBIDI_IS_RTL(base) ? 1 : 0;
    // Blanks and direction marks at the line's end take the paragraph's level, so they stay at its
    // trailing edge; the first other character from the back stops the walk.
    for (auto i = size_t(n); i-- > 0;) {
        FriBidiCharType t = types[i];
        if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(t) && !FRIBIDI_IS_ISOLATE(t)) break;
        levels[i] = FriBidiLevel(paragraph);
    }
    return {levels.begin(), levels.end()};
}

// Each character goes into exactly one piece, so the pieces' texts joined together give the line
// back and `begin` is an index into it.
std::vector<TextPiece> splitLine(Media& media, std::string_view font, int px, std::u32string_view text) {
    std::vector<TextPiece> pieces;
    if (text.empty()) return pieces;
    const bool shaped = needsShaping(text);
    std::vector<int> levels = shaped ? bidiLevels(text) : std::vector<int>{};
    // Covers both unshaped text and a failed bidi run: everything is then left to right.
    if (levels.size() != text.size()) levels.assign(text.size(), 0);
    TTF_Font* main = media.font(font, px);
    bool strong = false; // the last piece's script comes from a letter, not punctuation
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        hb_script_t sc = shaped ? scriptOf(cp) : HB_SCRIPT_COMMON;
        TextPiece* last = pieces.empty() ? nullptr : &pieces.back();
        const bool sameLevel = last && last->level == levels[i];
        TTF_Font* f = nullptr;
        // The font is kept only within one level. A combining mark also needs a glyph in that
        // font, or it is looked up like any other character.
        if (sameLevel && (clings(cp) || (sc == HB_SCRIPT_INHERITED && TTF_GlyphIsProvided32(last->font, Uint32(cp)))))
            f = last->font; // marks and joiners shape with their base
        else
            f = media.fontFor(font, px, cp, i + 1 < text.size() && text[i + 1] == 0xFE0F);
        std::string script = plainScript(sc) ? std::string() : tagOf(sc);
        const bool neutral = sc == HB_SCRIPT_COMMON || sc == HB_SCRIPT_INHERITED || sc == HB_SCRIPT_UNKNOWN;
        // Neutral characters join whatever precedes them. A bracket opening a piece has no script
        // and is not strong, so an Arabic letter of the same level and font may join it, and the
        // piece then becomes "Arab". Hindi after Latin starts a new piece, as that one is already
        // strong.
        bool join = sameLevel && last->font == f &&
                    (neutral || script == last->script || (!strong && (last->script.empty() || script.empty())));
        if (!join) {
            const float scale = media.colourScale(main, f);
            // A picture glyph scaled to the line's height stands in the letters' box.
            const int ascent = f ? TTF_FontAscent(scale == 1 ? f : main) : 0;
            pieces.push_back({f, {}, i, levels[i], script, scale, ascent});
            // push_back may move the vector's storage, so the pointer is taken afresh.
            last = &pieces.back();
            strong = !neutral;
        } else if (!neutral && !strong) {
            last->script = script; // punctuation before the first letter takes the letter's script
            strong = true;
        }
        last->text.push_back(cp);
    }
    return pieces;
}

// Orders whole pieces; the letters inside a right-to-left piece are turned by its font direction.
// Levels 0, 1, 2, 1, 0 give the order 0, 3, 2, 1, 4. With no odd level `lowestOdd` stays above
// `highest` and nothing moves.
std::vector<size_t> visualOrder(const std::vector<TextPiece>& pieces) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), size_t(0));
    if (pieces.empty()) return order;
    int highest = 0, lowestOdd = 1 << 30;
    for (const TextPiece& p : pieces) {
        highest = std::max(highest, p.level);
        if (p.level & 1) lowestOdd = std::min(lowestOdd, p.level);
    }
    // From the highest level down to the lowest odd one, every stretch at that level or
    // higher turns round.
    for (int level = highest; level >= lowestOdd; --level)
        for (size_t i = 0; i < order.size();) {
            if (pieces[order[i]].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && pieces[order[j]].level >= level) ++j;
            std::reverse(order.begin() + std::ptrdiff_t(i), order.begin() + std::ptrdiff_t(j));
            i = j;
        }
    return order;
}

// `out` needs room for one float per character of `text`, filled in reading order. Pieces without
// a font count as zero wide, as renderLine leaves them out.
void measureLine(Media& media, std::string_view font, int px, std::u32string_view text, float* out) {
    for (const TextPiece& p : splitLine(media, font, px, text)) {
        float* at = out + p.begin;
        const size_t n = p.text.size();
        if (!p.font) {
            std::fill_n(at, n, 0.0f);
            continue;
        }
        int w = 0, h = 0;
        {
            FontState state(p.font, p);
            TTF_SizeUTF8(p.font, utf8::encode(p.text).c_str(), &w, &h);
        }
        const float width = float(scaled(w, p.scale));
        // The piece's width shared by its characters as their own advances would share it,
        // so a line breaks between words near where the drawn words meet.
        float sum = 0;
        for (size_t k = 0; k < n; ++k) {
            int minx, maxx, miny, maxy, adv = 0;
            if (TTF_GlyphMetrics32(p.font, Uint32(p.text[k]), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
            at[k] = float(std::max(0, adv));
            sum += at[k];
        }
        // Advances of 12, 12 and 16 in a piece 30 wide become 9, 9 and 12. If no advance is known
        // the width is shared evenly.
        for (size_t k = 0; k < n; ++k)
            at[k] = sum > 0 ? width * at[k] / sum : width / float(n);
    }
}

// The caller owns the surface returned. It is null for empty text, when the first piece has no
// font, or when nothing drawn has any width.
SDL_Surface* renderLine(Media& media, std::string_view font, int px, const std::string& s, SDL_Color color, bool tint) {
    std::u32string text = utf8::decode(s);
    std::vector<TextPiece> pieces = splitLine(media, font, px, text);
    if (pieces.empty() || !pieces.front().font) return nullptr;
    if (pieces.size() == 1 && pieces[0].script.empty() && pieces[0].level == 0 && pieces[0].scale == 1)
        return TTF_RenderUTF8_Blended(pieces[0].font, s.c_str(), color);
    std::vector<size_t> order = visualOrder(pieces);
    std::vector<SDL_Surface*> parts(pieces.size(), nullptr);
    int width = 0, ascent = 0, descent = 0;
    for (size_t i : order) {
        const TextPiece& p = pieces[i];
        if (!p.font) continue;
        SDL_Surface* part = renderPiece(p, utf8::encode(p.text), color, tint);
        parts[i] = part;
        if (!part) continue;
        width += part->w;
        ascent = std::max(ascent, p.ascent);
        // Pieces line up on one baseline. With ascents 20 and 24 and heights 26 and 28, the
        // descents are 6 and 4, the line is 24 + 6 = 30 high and the first piece starts at y 4.
        descent = std::max(descent, part->h - p.ascent);
    }
    SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888)
                                 : nullptr;
    int x = 0;
    for (size_t i : order) {
        if (!parts[i]) continue;
        if (out) {
            // Copies alpha as it is; blending onto the clear surface would change the soft edges.
            SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - pieces[i].ascent, parts[i]->w, parts[i]->h};
            SDL_BlitSurface(parts[i], nullptr, out, &at);
        }
        x += parts[i]->w;
        // Parts are freed even when `out` could not be made.
        SDL_FreeSurface(parts[i]);
    }
    return out;
}

} // namespace platform::sdl
