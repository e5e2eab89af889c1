#include "platform/ui/picture_pixel.h"

#include "platform/engine/engine.h"

#include <cstdint>

namespace platform {
namespace {
uint32_t fnv(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}
} // namespace

Color picturePixel(Engine& engine, std::string_view path, int x, int y) {
    if (const auto& read = PixelReader::of(engine).pixelAt)
        if (auto c = read(path, x, y)) return *c;
    return placeholderColour(path);
}

Color placeholderColour(std::string_view path) {
    const uint32_t h = fnv(path);
    // Mid-tone colours, so white labels read on every one of them.
    return Color::rgba8(60 + int(h & 0x7F), 60 + int((h >> 8) & 0x7F), 60 + int((h >> 16) & 0x7F));
}
} // namespace platform
