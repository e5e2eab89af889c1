/*
 * Turns text into positioned runs and per-character corners. The text is parsed into code points,
 * measured, broken into lines and then placed in the rectangle by alignment; best fit repeats the
 * first steps at several sizes before the final pass. Tags stay in the arrays with zero advance,
 * so indexes keep matching the parsed text throughout.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/utf8.h"

#include <limits>

namespace platform {
namespace {
struct Line {
    size_t begin, end; // code points [begin, end)
    float width;
};

// `chars` and `advance` run in parallel, one advance per code point.
struct Shaped {
    std::vector<RichChar> chars;
    std::vector<float> advance;
    bool contextual = false; // an advance depends on its neighbours (joined or reordered text)
};

// Advances of [begin, end), one stretch between tags and newlines at a time: each
// stretch is what one draw command shows, so it is measured as it is drawn.
bool measure(Shaped& sh, size_t begin, size_t end, const TextSettings& s, float size, RenderMetrics& m) {
    bool contextual = false;
    std::u32string stretch;
    for (size_t i = begin; i < end;) {
        const RichChar& c = sh.chars[i];
        if (c.tag || c.cp == '\n') {
            sh.advance[i++] = 0;
            continue;
        }
        size_t j = i;
        stretch.clear();
        for (; j < end && !sh.chars[j].tag && sh.chars[j].cp != '\n'; ++j)
            stretch.push_back(sh.chars[j].cp);
        // Writes the advances straight into their place from index i. One contextual stretch is
        // enough to mark the whole range.
        contextual |= m.advances(s.font, stretch, size, sh.advance.data() + i);
        i = j;
    }
    return contextual;
}

Shaped shape(std::string_view text, const TextSettings& s, float size, RenderMetrics& m) {
    Shaped out;
    out.chars = parseRichText(text, s.richText);
    out.advance.resize(out.chars.size());
    out.contextual = measure(out, 0, out.chars.size(), s, size, m);
    return out;
}

// Trailing spaces and tags do not count, so centred and right-aligned lines are placed by their
// visible end. The characters themselves stay in the line.
float lineWidth(const Shaped& sh, size_t begin, size_t end) {
    while (end > begin && (sh.chars[end - 1].cp == ' ' || sh.chars[end - 1].tag))
        --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i)
        w += sh.advance[i];
    return w;
}

// Greedy breaking in one pass. With advances of 10 and a width of 50, "aaa bbb" overflows at the
// second b and breaks after the space: the lines are [0, 4), of width 30, and [4, 7). There is at
// least one line, even for empty text, and a final newline adds an empty one.
std::vector<Line> breakLines(const Shaped& sh, float wrapWidth) {
    std::vector<Line> lines;
    size_t start = 0, lastBreak = std::string::npos;
    float x = 0;
    auto push = [&](size_t end) { lines.push_back({start, end, lineWidth(sh, start, end)}); };
    for (size_t i = 0; i < sh.chars.size(); ++i) {
        char32_t cp = sh.chars[i].cp;
        bool tag = sh.chars[i].tag;
        if (cp == '\n' && !tag) {
            push(i);
            start = i + 1;
            x = 0;
            lastBreak = std::string::npos;
            continue;
        }
        bool wide = !tag && isWideCodePoint(cp);
        // Text may break before a wide code point as well as after it, with no space needed.
        if (wide && i > start) lastBreak = i;
        float a = sh.advance[i];
        // Spaces may hang past the edge, and tags never cause a break. Requiring x > 0 lets a
        // glyph wider than the whole line stay on it instead of pushing out an empty line.
        if (!tag && cp != ' ' && x > 0 && x + a > wrapWidth + 1e-3f) {
            if (lastBreak != std::string::npos && lastBreak > start) {
                push(lastBreak);
                // The characters since the break move to the new line, so its pen position is
                // summed again from them.
                x = 0;
                for (size_t k = lastBreak; k < i; ++k)
                    x += sh.advance[k];
                start = lastBreak;
            } else {
                // No break point on this line: the word is split just before this character.
                push(i);
                start = i;
                x = 0;
            }
            lastBreak = std::string::npos;
        }
        x += a;
        if (!tag && (cp == ' ' || wide)) lastBreak = i + 1;
    }
    push(sh.chars.size());
    return lines;
}

// Broken lines of joined or reordered text are drawn one by one: their widths are the
// widths of each line set alone.
void measureLines(Shaped& sh, std::vector<Line>& lines, const TextSettings& s, float size, RenderMetrics& m) {
    // Otherwise the advances do not depend on neighbours, and the widths from breakLines() already
    // hold. The lines are not broken again after measuring.
    if (!sh.contextual) return;
    for (Line& l : lines) {
        measure(sh, l.begin, l.end, s, size, m);
        l.width = lineWidth(sh, l.begin, l.end);
    }
}

float widest(const std::vector<Line>& lines) {
    float w = 0;
    for (auto& l : lines)
        w = std::max(w, l.width);
    return w;
}

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// Searches whole sizes only, taking for granted that when a size fits, smaller ones do too. If
// none fits, the smallest is returned anyway.
float fitSize(std::string_view text, const TextSettings& s, const Rect& rect, RenderMetrics& m) {
    auto fits = [&](float size) {
        Shaped sh = shape(text, s, size, m);
        auto lines = breakLines(sh, s.wrap ? rect.width() : kNoWrap);
        measureLines(sh, lines, s, size, m);
        float h = float(lines.size()) * m.lineHeight(s.font, size) * s.lineSpacing;
        // A wrapped line can still be too wide when a single glyph exceeds the rectangle; that
        // rules the size out unless it is the only line.
        return h <= rect.height() + 1e-3f &&
               (s.wrap ? widest(lines) <= rect.width() + 1e-3f || lines.size() == 1
                       : widest(lines) <= rect.width() + 1e-3f);
    };
    int lo = int(std::max(1.0f, s.minSize)), hi = int(std::max(s.minSize, s.maxSize));
    if (fits(float(hi))) return float(hi);
    while (lo < hi) { // the largest size that fits, or the smallest allowed
        // Rounded up so the search always shrinks: with 24 and 25 left it tries 25, whereas trying
        // 24 and finding it fits would loop forever.
        int mid = (lo + hi + 1) / 2;
        if (fits(float(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return float(lo);
}
} // namespace

TextLayout layoutText(std::string_view text, const TextSettings& s, const Rect& rect, RenderMetrics& m) {
    TextLayout out;
    out.fontSize = s.bestFit ? fitSize(text, s, rect, m) : s.fontSize;
    Shaped sh = shape(text, s, out.fontSize, m);
    std::vector<Line> lines = breakLines(sh, s.wrap ? std::max(0.0f, rect.width()) : kNoWrap);
    measureLines(sh, lines, s, out.fontSize, m);
    out.lineHeight = m.lineHeight(s.font, out.fontSize) * s.lineSpacing;
    if (s.truncateVertical && out.lineHeight > 0) {
        // A height of 100 with lines of 30 keeps 3. The small allowance stops rounding from losing
        // a line that fits exactly. Lines cut here get neither runs nor vertices.
        size_t fit = size_t(std::max(0.0f, (rect.height() + 1e-3f) / out.lineHeight));
        if (lines.size() > fit) lines.resize(fit);
    }
    out.lineCount = int(lines.size());
    out.width = widest(lines);
    out.height = float(lines.size()) * out.lineHeight;

    // The alignment is read as a grid of three rows by three columns: 5 gives row 1, column 2, the
    // middle right. This depends on the order of the TextAnchor values.
    int row = int(s.alignment) / 3, col = int(s.alignment) % 3;
    // y points up, so the first line starts at `top` and later ones go down from it,
    // bottom-aligned text included.
    float top = row == 0 ? rect.yMax : row == 1 ? rect.center().y + out.height / 2 : rect.yMin + out.height;
    out.vertices.reserve(sh.chars.size() * 4);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float lineTop = top - float(li) * out.lineHeight;
        float bottom = lineTop - out.lineHeight;
        float x0 = col == 0   ? rect.xMin
                   : col == 1 ? rect.center().x - line.width / 2
                              : rect.xMax - line.width;
        // Code points between the previous line and this one (a newline) sit at its start.
        size_t from = li == 0 ? 0 : lines[li - 1].end;
        // Filling these in keeps the corners of code point i at 4i to 4i + 3.
        for (size_t i = from; i < line.begin; ++i)
            for (int k = 0; k < 4; ++k)
                out.vertices.push_back({x0, lineTop});
        float pen = x0;
        // Starts empty on each line, so a run never spans two lines. The pointer is taken again
        // after each push_back, which may move the runs.
        TextRun* run = nullptr;
        for (size_t i = line.begin; i < line.end; ++i) {
            const RichChar& c = sh.chars[i];
            float a = sh.advance[i];
            out.vertices.push_back({pen, lineTop});
            out.vertices.push_back({pen + a, lineTop});
            out.vertices.push_back({pen + a, bottom});
            out.vertices.push_back({pen, bottom});
            if (!c.tag) {
                if (!run || run->color != c.color) {
                    out.runs.push_back({{}, c.color, pen, lineTop, 0});
                    run = &out.runs.back();
                }
                utf8::append(run->text, c.cp);
                run->width += a;
            } else {
                // A tag ends the run even if the colour stays the same, matching the stretches
                // that were measured.
                run = nullptr;
            }
            pen += a;
        }
    }
    // Runs of blanks draw nothing.
    std::erase_if(out.runs,
                  [](const TextRun& r) { return r.text.find_first_not_of(' ') == std::string::npos; });
    return out;
}

// Newlines still break lines here, so this is the widest of them. It uses fontSize even when best
// fit is on.
float preferredTextWidth(std::string_view text, const TextSettings& s, RenderMetrics& m) {
    Shaped sh = shape(text, s, s.fontSize, m);
    auto lines = breakLines(sh, kNoWrap);
    measureLines(sh, lines, s, s.fontSize, m);
    return widest(lines);
}

float preferredTextHeight(std::string_view text, const TextSettings& s, float width, RenderMetrics& m) {
    // Only the number of lines matters, so they need no measuring one by one.
    auto lines = breakLines(shape(text, s, s.fontSize, m), s.wrap ? width : kNoWrap);
    return float(lines.size()) * m.lineHeight(s.font, s.fontSize) * s.lineSpacing;
}

} // namespace platform
