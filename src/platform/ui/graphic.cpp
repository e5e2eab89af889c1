/*
 * Turns image nodes into draw commands in screen pixels. boxCommand reduces a node's map and
 * rectangle to a centre, size, angle and flip; DrawContext::box appends that to the list with the
 * group alpha applied; Image::draw then fills in the picture, fill and style on the appended
 * command.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace platform {

DrawCommand boxCommand(const Affine& m, const Rect& local) {
    DrawCommand c;
    c.center = m.apply(local.center());
    Vec2 ex = m.applyVector({local.width(), 0});
    Vec2 ey = m.applyVector({0, local.height()});
    c.size = {std::hypot(ex.x, ex.y), std::hypot(ey.x, ey.y)};
    // Screen space is y down, so an unmirrored node maps with a negative determinant.
    if (m.determinant() > 0) {
        // A mirrored node's x edge is turned back before the angle is taken: an edge of (-200, 0)
        // becomes a flip at angle 0 instead of a half turn.
        c.flipX = true;
        ex = ex * -1;
    }
    if (c.size.x > 0) c.angle = std::atan2(ex.y, ex.x) * 180.0f / 3.14159265358979f;
    if (std::fabs(c.angle) < 1e-4f) c.angle = 0;
    return c;
}

// The returned reference points into the list, so finish with it before adding another command.
DrawCommand& DrawContext::box(DrawCommand::Kind kind, const Rect& local, const Color& c) {
    list.commands.push_back(boxCommand(toScreen, local));
    DrawCommand& cmd = list.commands.back();
    cmd.kind = kind;
    cmd.color = c.withAlpha(c.a * alpha);
    return cmd;
}

void Image::setNativeSize() {
    auto size = UiSystem::of(engine()).metrics().pictureSize(sprite);
    if (!size) return;
    Transform& t = gameObject().transform;
    t.anchorMax = t.anchorMin;
    t.sizeDelta = *size;
}

void Image::draw(DrawContext& ctx) {
    Rect r = ctx.rect;
    if (preserveAspect && !sprite.empty() && !r.empty())
        if (auto size = ctx.metrics.pictureSize(sprite); size && size->x > 0 && size->y > 0) {
            float want = size->x / size->y, have = r.width() / r.height();
            Vec2 c = r.center();
            float w = r.width(), h = r.height();
            // Shrinks the side that is too long and keeps the centre: a 200 x 100 picture in a 100
            // x 100 box has want 2 and have 1, and is drawn 100 x 50.
            if (have > want)
                w = h * want;
            else
                h = w / want;
            r = {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
        }
    if (r.empty() || color.a <= 0) return;
    if (type == ImageType::Filled && fillAmount <= 0) return;
    DrawCommand& c = ctx.box(DrawCommand::Kind::Image, r, color);
    c.path = sprite;
    c.mask = material.getTexture("_Mask");
    c.greyscale = greyscale;
    if (type == ImageType::Filled && fillAmount < 1) {
        c.filled = true;
        c.fillMethod = fillMethod;
        c.fillAmount = fillAmount;
        c.fillOrigin = fillOrigin;
        c.fillClockwise = fillClockwise;
    }
    if (!style.plain()) {
        c.style = styleInPixels(ctx.toScreen);
        // The dressing fades with the box.
        float fade = color.a * ctx.alpha;
        c.style.bottom.a *= fade;
        c.style.outlineColor.a *= fade;
        c.style.shadowColor.a *= fade;
    }
}

BoxStyle Image::styleInPixels(const Affine& toScreen) const {
    BoxStyle s = style;
    // The length of a mapped x unit, which rotation doesn't change. A different y scale isn't
    // taken into account.
    float px = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b); // pixels per unit
    s.radius *= px;
    s.outline *= px;
    s.shadowBlur *= px;
    s.shadowOffset = toScreen.applyVector(style.shadowOffset);
    s.sliceScale = px;
    return s;
}

} // namespace platform
