/*
 * Works out a sprite's rectangle around its pivot, draws it as a picture or plain shape, and keeps
 * that rectangle for hit tests.
 */
#include "platform/anim/sprite_renderer.h"

namespace platform {

Rect SpriteRenderer::localBounds(RenderMetrics& metrics) const {
    Vec2 s = size;
    if (s.x <= 0 || s.y <= 0) {
        // A picture of 200 by 100 pixels at 100 pixels a unit gives 2 by 1 units; an unknown size
        // gives 1 by 1.
        auto px = sprite.empty() ? std::nullopt : metrics.pictureSize(sprite);
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        s = px ? Vec2{px->x / ppu, px->y / ppu} : Vec2{1, 1};
    }
    return {-pivot.x * s.x, -pivot.y * s.y, (1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (color.a <= 0) return;
    Rect r = localBounds(ctx.metrics);
    // hitTest has no metrics to measure with, so it answers from the bounds of the last visible
    // draw.
    lastBounds_ = r;
    auto kind = sprite.empty() && shape == SpriteShape::Ellipse ? DrawCommand::Kind::Ellipse
                                                                : DrawCommand::Kind::Image;
    DrawCommand& c = ctx.box(kind, r, color);
    c.path = sprite;
    c.mask = material.getTexture("_Mask");
    // Comparing toggles the flip the command already carries, so two flips cancel.
    c.flipX = c.flipX != flipX;
    c.flipY = c.flipY != flipY;
}

bool SpriteRenderer::hitTest(Vec2 local, const Rect&) const {
    return lastBounds_.contains(local);
}

} // namespace platform
