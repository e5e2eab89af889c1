#include "platform/ui/glitch_effect.h"

#include "platform/engine/engine.h"

namespace platform {

namespace {
// A small integer hash: the same frame and band always give the same look, so a
// screenshot of a given frame is repeatable.
uint32_t mix(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}
float unit(uint32_t v) { return float(mix(v) & 0xFFFF) / 65535.0f; }
} // namespace

void GlitchEffect::draw(DrawContext& ctx) {
    const Rect& r = ctx.rect;
    if (!on_ || r.empty() || bands <= 0) return;
    const auto frame = uint32_t(engine().time().frameCount());
    for (int i = 0; i < bands; ++i) {
        const uint32_t seed = frame * 131u + uint32_t(i) * 7919u;
        const float h = r.height() * (0.01f + 0.06f * unit(seed));
        const float y = r.yMin + (r.height() - h) * unit(seed + 1);
        const float shift = r.width() * maxShift * (unit(seed + 2) * 2 - 1);
        const Rect band{r.xMin + shift, y, r.xMax + shift, y + h};
        ctx.box(DrawCommand::Kind::Rect, band, i % 2 ? tintB : tintA);
    }
}

} // namespace platform
