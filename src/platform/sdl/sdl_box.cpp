// Dressed boxes and pictures (BoxStyle): a drop shadow, an outline, then the body with
// rounded corners, a vertical gradient or nine-slice borders. Everything is triangles
// through SDL_RenderGeometry, so a rotated or mirrored box is dressed the same way.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kArcSteps = 6;     // segments per rounded corner
constexpr int kShadowLayers = 4; // a blurred edge from this many widening shapes

SDL_Color toSdl(const Color& c) {
    return {c.r8(), c.g8(), c.b8(), c.a8()};
}
SDL_Color mix(SDL_Color a, SDL_Color b, float t) {
    auto ch = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}
SDL_Color scaleAlpha(SDL_Color c, float f) {
    c.a = Uint8(std::lround(float(c.a) * std::clamp(f, 0.0f, 1.0f)));
    return c;
}
} // namespace

// The box grown by `grow` pixels on every side and moved by `shift` (screen pixels).
static DrawCommand grown(const DrawCommand& c, float grow, Vec2 shift) {
    DrawCommand g = c;
    g.size = {std::max(0.0f, c.size.x + 2 * grow), std::max(0.0f, c.size.y + 2 * grow)};
    g.center = {c.center.x + shift.x, c.center.y + shift.y};
    return g;
}

void Renderer::rounded(const DrawCommand& c, float radius, SDL_Color top, SDL_Color bottom, SDL_Texture* tex) {
    float w = c.size.x, h = c.size.y;
    if (w <= 0 || h <= 0 || (top.a == 0 && bottom.a == 0)) return;
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    std::vector<SDL_Vertex> v;
    auto put = [&](float x, float y) { // x, y from the box's top-left, in pixels
        float u = x / w, t = y / h;
        v.push_back({toScreen(c, u, t), mix(top, bottom, t), {u, t}});
    };
    put(w / 2, h / 2);
    if (r <= 0.5f) {
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}, {0.0f, 0.0f}})
            put(x, y);
    } else {
        const float cx[] = {w - r, w - r, r, r}, cy[] = {r, h - r, h - r, r};
        for (int k = 0; k < 4; ++k) // top-right, bottom-right, bottom-left, top-left, clockwise on screen
            for (int i = 0; i <= kArcSteps; ++i) {
                float a = (float(k) * 90 - 90 + 90 * float(i) / kArcSteps) * kPi / 180;
                put(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a));
            }
        put(w - r, 0);
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < int(v.size()); ++i)
        idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void Renderer::sliced(const DrawCommand& c, SDL_Color top, SDL_Color bottom, SDL_Texture* tex) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0 || c.size.x <= 0 || c.size.y <= 0) return;
    const Slice& s = c.style.slice;
    float k = c.style.sliceScale;
    // Borders shrink together when the box is smaller than both of them.
    float fx = std::min(1.0f, c.size.x / std::max(1e-3f, (s.left + s.right) * k));
    float fy = std::min(1.0f, c.size.y / std::max(1e-3f, (s.top + s.bottom) * k));
    const float xs[] = {0, s.left * k * fx / c.size.x, 1 - s.right * k * fx / c.size.x, 1};
    const float ys[] = {0, s.top * k * fy / c.size.y, 1 - s.bottom * k * fy / c.size.y, 1};
    const float us[] = {0, s.left / float(tw), 1 - s.right / float(tw), 1};
    const float vs[] = {0, s.top / float(th), 1 - s.bottom / float(th), 1};
    std::vector<SDL_Vertex> v;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            v.push_back({toScreen(c, xs[i], ys[j]), mix(top, bottom, ys[j]), {us[i], vs[j]}});
    std::vector<int> idx;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i;
            idx.insert(idx.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    SDL_RenderGeometry(r_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// Inside a partial redraw: the body is an opaque box of flat or graded colour whose
// rounded shape holds every pixel of the region (as cut by the clip), so what it is drawn
// over cannot show there.
bool Renderer::bodyHidesBelow(const DrawCommand& c, SDL_Color top, SDL_Color bottom, SDL_Texture* tex) const {
    if (!inRegion_ || tex || top.a != 255 || bottom.a != 255 || c.angle != 0) return false;
    SDL_Rect visible = region_;
    if (clipped_ && !SDL_IntersectRect(&visible, &clipPixels_, &visible)) return true;
    const float w = c.size.x, h = c.size.y;
    if (w <= 0 || h <= 0) return false;
    // The raster's rounding and the corner arcs' chords stay within this margin.
    constexpr float kInset = 2;
    const float r = std::clamp(c.style.radius, 0.0f, std::min(w, h) / 2);
    const float x0 = c.center.x - w / 2, y0 = c.center.y - h / 2;
    auto inside = [&](float x, float y) {
        if (x < x0 + kInset || x > x0 + w - kInset || y < y0 + kInset || y > y0 + h - kInset) return false;
        if (r <= 0.5f) return true;
        const float cx = std::clamp(x, x0 + r, x0 + w - r), cy = std::clamp(y, y0 + r, y0 + h - r);
        return std::hypot(x - cx, y - cy) <= r - kInset;
    };
    const float left = float(visible.x), right = float(visible.x + visible.w);
    const float upper = float(visible.y), lower = float(visible.y + visible.h);
    return inside(left, upper) && inside(right, upper) && inside(left, lower) && inside(right, lower);
}

// The body alone over the region. Its pixels there depend only on the command and the
// part of it that shows, so they are kept from the first time and copied back while the
// command stays the same: a label changing over a panel does not set up the panel's
// triangles again every frame.
void Renderer::bodyInRegion(const DrawCommand& c, SDL_Color top, SDL_Color bottom) {
    SDL_Rect visible = region_;
    if (clipped_ && !SDL_IntersectRect(&visible, &clipPixels_, &visible)) return;
    std::vector<BodyCut>* cuts = current_ < drawn_.size() ? &drawn_[current_].cuts : nullptr;
    const auto rowBytes = size_t(visible.w) * sizeof(Uint32);
    auto row = [&](int y) { return static_cast<Uint8*>(target_->pixels) + y * target_->pitch + visible.x * 4; };
    if (cuts)
        for (const BodyCut& cut : *cuts)
            if (SDL_RectEquals(&cut.at, &visible)) {
                SDL_RenderFlush(r_); // what is queued lies below
                for (int y = 0; y < visible.h; ++y)
                    std::memcpy(row(visible.y + y), cut.pixels.data() + size_t(y) * size_t(visible.w), rowBytes);
                return;
            }
    rounded(c, c.style.radius, top, bottom, nullptr);
    if (!cuts) return;
    SDL_RenderFlush(r_);
    constexpr size_t kCutsKept = 4; // a few rectangles per box: a label's width as its digits change
    if (cuts->size() >= kCutsKept) cuts->erase(cuts->begin());
    BodyCut cut{visible, std::vector<Uint32>(size_t(visible.w) * size_t(visible.h))};
    for (int y = 0; y < visible.h; ++y)
        std::memcpy(cut.pixels.data() + size_t(y) * size_t(visible.w), row(visible.y + y), rowBytes);
    cuts->push_back(std::move(cut));
}

void Renderer::dressed(const DrawCommand& c, SDL_Color color, SDL_Texture* tex, SDL_Texture* silhouette) {
    const BoxStyle& st = c.style;
    SDL_Color bottom = st.gradient ? toSdl(st.bottom) : color;
    bool picture = tex && st.slice.empty();
    if (bodyHidesBelow(c, color, bottom, tex)) { // the shadow and the outline would not show
        bodyInRegion(c, color, bottom);
        return;
    }
    // A picture casts its own outline and shadow; a box or a sliced panel a rounded one.
    auto shape = [&](float grow, Vec2 shift, SDL_Color k) {
        DrawCommand g = grown(c, picture ? 0 : grow, shift);
        if (!picture) {
            rounded(g, st.radius + std::max(0.0f, grow), k, k, nullptr);
            return;
        }
        if (!silhouette) return;
        if (grow <= 0) {
            rounded(g, 0, k, k, silhouette);
            return;
        }
        for (int i = 0; i < 8; ++i) { // eight copies around make the picture's outline
            float a = float(i) * kPi / 4;
            rounded(grown(g, 0, {grow * std::cos(a), grow * std::sin(a)}), 0, k, k, silhouette);
        }
    };
    if (st.hasShadow()) {
        SDL_Color shade = toSdl(st.shadowColor);
        float blur = std::max(0.0f, st.shadowBlur);
        if (blur <= 0.5f)
            shape(st.outline, st.shadowOffset, shade);
        else
            for (int i = 0; i < kShadowLayers; ++i)
                shape(st.outline + blur * (float(i) / kShadowLayers - 0.5f), st.shadowOffset,
                      scaleAlpha(shade, 1.0f / kShadowLayers));
    }
    if (st.outline > 0) shape(st.outline, {0, 0}, toSdl(st.outlineColor));
    if (tex && !st.slice.empty())
        sliced(c, color, bottom, tex);
    else
        rounded(c, st.radius, color, bottom, tex);
}

} // namespace platform::sdl
