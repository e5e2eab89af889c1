#pragma once
// Measurement the toolkit needs from a backend: text advances and line heights (in the
// units the text is laid out in), and the pixel size of pictures. The SDL backend
// answers with SDL2_ttf and SDL2_image; the stub answers deterministically for tests.
#include "platform/engine/transform.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RenderMetrics {
  public:
    virtual ~RenderMetrics() = default;
    // Horizontal advance of one code point at a font size.
    virtual float advance(std::string_view font, char32_t codePoint, float size) = 0;
    // Advances of a stretch of text drawn as one (no newline, no tag), one per code point
    // into `out`. A backend that joins letters or reorders them answers for the stretch as
    // a whole and returns true: a part of it must then be measured again on its own.
    virtual bool advances(std::string_view font, std::u32string_view text, float size, float* out) {
        for (size_t i = 0; i < text.size(); ++i)
            out[i] = text[i] == '\n' ? 0 : advance(font, text[i], size);
        return false;
    }
    // Distance between the tops of two lines at line spacing 1.
    virtual float lineHeight(std::string_view font, float size) = 0;
    // Pixel size of a picture by path; nothing when it cannot be read.
    virtual std::optional<Vec2> pictureSize(std::string_view path) = 0;
    // Whether some font the backend holds for `font` draws the code point.
    virtual bool canDraw(std::string_view font, char32_t codePoint) {
        (void)font, (void)codePoint;
        return true;
    }
};

// Fixed metrics: Latin half an em, wide (CJK) characters a whole em, lines 1.2 em;
// every picture 64 x 64. Tests and headless runs without a renderer use it.
class StubMetrics : public RenderMetrics {
  public:
    float advance(std::string_view font, char32_t codePoint, float size) override;
    float lineHeight(std::string_view, float size) override { return size * 1.2f; }
    std::optional<Vec2> pictureSize(std::string_view path) override;
};

bool isWideCodePoint(char32_t cp);

} // namespace platform
