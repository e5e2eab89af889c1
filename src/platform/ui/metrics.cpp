/*
 * Measures text and pictures by fixed rules, without opening a font or an image.
 */
#include "platform/ui/metrics.h"

namespace platform {

// Both ends of each range count as wide.
bool isWideCodePoint(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float StubMetrics::advance(std::string_view, char32_t codePoint, float size) {
    if (codePoint == '\n') return 0;
    // At size 20 a wide character advances 20, any other 10.
    return isWideCodePoint(codePoint) ? size : size * 0.5f;
}

std::optional<Vec2> StubMetrics::pictureSize(std::string_view path) {
    // Only an empty path counts as unreadable.
    if (path.empty()) return std::nullopt;
    return Vec2{64, 64};
}

} // namespace platform
