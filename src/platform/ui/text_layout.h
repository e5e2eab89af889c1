#pragma once
// Lays a text out in a rectangle: word wrap (CJK breaks anywhere), alignment, line
// spacing, best fit, preferred size, colour runs to draw and the glyph geometry of four
// vertices per code point of the source text (tags included, as degenerate quads), in
// the text's local space, y up.
#include "platform/ui/geometry.h"
#include "platform/ui/metrics.h"
#include "platform/ui/rich_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
// clang-format on

struct TextSettings {
    std::string font;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;              // false: lines run past the right edge
    bool truncateVertical = false; // true: lines that do not fit are not shown
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
    bool richText = true;
};

struct TextRun {
    std::string text;
    std::optional<Color> color; // none: the text's own colour
    float x = 0, top = 0, width = 0;
};

struct TextLayout {
    float fontSize = 0; // the size used (best fit may shrink it)
    float lineHeight = 0;
    int lineCount = 0;
    float width = 0;  // the widest line
    float height = 0; // all lines
    std::vector<TextRun> runs;
    std::vector<Vec2> vertices; // 4 per code point: top-left, top-right, bottom-right, bottom-left
};

TextLayout layoutText(std::string_view text, const TextSettings& settings, const Rect& rect,
                      RenderMetrics& metrics);
// Width of the widest line when nothing wraps.
float preferredTextWidth(std::string_view text, const TextSettings& settings, RenderMetrics& metrics);
// Height of all lines when wrapped at `width` (or not wrapped when the text does not wrap).
float preferredTextHeight(std::string_view text, const TextSettings& settings, float width,
                          RenderMetrics& metrics);

} // namespace platform
