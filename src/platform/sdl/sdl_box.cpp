// Dressed boxes and pictures (BoxStyle): a drop shadow, an outline, then the body with
// rounded corners, a vertical gradient or nine-slice borders. A window draws them as
// triangles through SDL_RenderGeometry, so a rotated or mirrored box is dressed the same
// way. On the software target an unturned box of flat or graded colour is filled row by
// row straight into the pixels instead: the very pixels those triangles cover, for a
// small part of the time, and the parts of a shadow or an outline that the opaque body
// paints over next are not filled at all. Pictures are drawn there too, flat or graded,
// and the copies of their shape that make their outline and shadow, each triangle texel
// for texel as SDL draws it; the copies leave out what an opaque picture paints over.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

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

// A coordinate cut to a whole pixel toward zero, as SDL cuts it; one far off the screen
// (or not a number) stays far off without overflowing.
int64_t wholePixel(float v) {
    constexpr float kFar = 1 << 24;
    return std::isnan(v) ? 0 : int64_t(std::clamp(v, -kFar, kFar));
}

int64_t floorDiv(int64_t a, int64_t b) { // b > 0
    int64_t q = a / b;
    return q * b > a ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// The pixels SDL's software triangles cover for a fan over `corners` (the rim of a box,
// about its centre): each corner cut to a whole pixel toward zero, a pixel taken when its
// centre lies inside, a centre on an edge taken only on a top or left edge. The cut may
// dent the rim a little, but it stays one span per row, between the edge going up and
// the edge going down that cross the row. In half pixels, so every corner is even and
// every centre odd, all of it is exact integers.
class RimSpans {
  public:
    explicit RimSpans(const std::vector<SDL_FPoint>& corners) {
        std::vector<std::pair<int64_t, int64_t>> p;
        p.reserve(corners.size());
        for (const SDL_FPoint& k : corners) {
            std::pair<int64_t, int64_t> q{wholePixel(k.x) * 2, wholePixel(k.y) * 2};
            if (p.empty() || q != p.back()) p.push_back(q);
        }
        while (p.size() > 1 && p.front() == p.back()) p.pop_back();
        if (p.size() < 3) return;
        int64_t area = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& b = p[(i + 1) % p.size()];
            area += a.first * b.second - b.first * a.second;
        }
        if (area == 0) return;
        const bool clockwise = area > 0; // on screen, y down
        const int64_t s = clockwise ? 1 : -1;
        int64_t x0 = p[0].first, x1 = x0, y0 = p[0].second, y1 = y0;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& b = p[(i + 1) % p.size()];
            x0 = std::min(x0, a.first), x1 = std::max(x1, a.first);
            y0 = std::min(y0, a.second), y1 = std::max(y1, a.second);
            const int64_t dx = b.first - a.first, dy = b.second - a.second;
            if (dy == 0) continue; // crosses no row's centre
            const bool topLeft = clockwise ? dy < 0 : dy > 0;
            // Inside where s * cross(a, b, X, Y) = k0 + k1 * Y - m * X reaches `need`.
            edges_.push_back({std::min(a.second, b.second), std::max(a.second, b.second),
                              s * (dy * a.first - dx * a.second), s * dx, s * dy, topLeft ? 0 : 1});
        }
        left_ = int(x0 / 2), right_ = int(x1 / 2), top_ = int(y0 / 2), bottom_ = int(y1 / 2);
    }
    int top() const { return top_; }
    int bottom() const { return bottom_; } // past the last row
    // The covered pixels [x0, x1) of row y; x0 >= x1 when none.
    std::pair<int, int> row(int y) const {
        if (y < top_ || y >= bottom_) return {0, 0};
        const int64_t Y = 2 * int64_t(y) + 1;
        int64_t lo = left_, hi = right_;
        int crossing = 0;
        for (const Edge& e : edges_) {
            if (Y < e.from || Y > e.to) continue;
            ++crossing;
            const int64_t k = e.k0 + e.k1 * Y - e.need;
            if (e.m > 0) // X <= k / m, X = 2x + 1
                hi = std::min(hi, floorDiv(floorDiv(k, e.m) - 1, 2) + 1);
            else
                lo = std::max(lo, ceilDiv(ceilDiv(-k, -e.m) - 1, 2));
        }
        if (crossing < 2) return {0, 0};
        return {int(lo), int(std::max(lo, hi))};
    }

  private:
    struct Edge {
        int64_t from, to; // the rows it spans, in half pixels
        int64_t k0, k1, m;
        int need;
    };
    std::vector<Edge> edges_;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

// SDL's blend of one colour over a pixel, channel by channel; the pixel's alpha as SDL
// keeps it.
inline Uint32 blendPixel(Uint32 d, Uint32 sr, Uint32 sg, Uint32 sb, Uint32 a) {
    auto ch = [a](Uint32 dv, Uint32 sv) { return Uint32(int(dv) + ((int(sv) - int(dv)) * int(a) >> 8)); };
    const Uint32 da = d >> 24;
    return ((a + (da * (255 - a) >> 8)) << 24) | (ch((d >> 16) & 0xFF, sr) << 16) | (ch((d >> 8) & 0xFF, sg) << 8) |
           ch(d & 0xFF, sb);
}
} // namespace

// The box grown by `grow` pixels on every side and moved by `shift` (screen pixels).
static DrawCommand grown(const DrawCommand& c, float grow, Vec2 shift) {
    DrawCommand g = c;
    g.size = {std::max(0.0f, c.size.x + 2 * grow), std::max(0.0f, c.size.y + 2 * grow)};
    g.center = {c.center.x + shift.x, c.center.y + shift.y};
    return g;
}

// The pixels of a picture's body that are opaque, row by row: whatever its outline and
// shadow put there is painted over, so the copies leave those pixels out.
struct Renderer::Cover {
    int top = 0;
    std::vector<std::vector<std::pair<int, int>>> rows; // [x0, x1) runs, sorted once finished

    Cover(int from, int to) : top(from), rows(size_t(std::max(0, to - from))) {}
    void add(int y, int x0, int x1) {
        if (y < top || y - top >= int(rows.size()) || x0 >= x1) return;
        auto& r = rows[size_t(y - top)];
        if (!r.empty() && r.back().second == x0)
            r.back().second = x1;
        else
            r.emplace_back(x0, x1);
    }
    void finish() {
        for (auto& r : rows) {
            std::sort(r.begin(), r.end());
            size_t n = 0;
            for (const auto& run : r)
                if (n > 0 && run.first <= r[n - 1].second)
                    r[n - 1].second = std::max(r[n - 1].second, run.second);
                else
                    r[n++] = run;
            r.resize(n);
        }
    }
    // Calls f(x0, x1) for each run of [lo, hi) on row y that is not covered.
    template <class F>
    void uncovered(int y, int64_t lo, int64_t hi, F&& f) const {
        if (y < top || y - top >= int(rows.size())) {
            f(lo, hi);
            return;
        }
        int64_t at = lo;
        for (const auto& [a, b] : rows[size_t(y - top)]) {
            if (b <= at) continue;
            if (a >= hi) break;
            if (a > at) f(at, int64_t(a));
            at = std::max<int64_t>(at, b);
            if (at >= hi) return;
        }
        if (at < hi) f(at, hi);
    }
};

namespace {
// A quotient and remainder that step by a constant: n * q + r stays the numerator.
struct Step {
    int64_t q, r, dq, dr;
    void next(int64_t n) {
        q += dq, r += dr;
        if (r >= n) r -= n, ++q;
    }
};

// One run of a triangle's row: where it writes, the texels, and the texel's and the
// colours' numerators at its first pixel. Kept in locals apart from the pixels written,
// which the compiler must otherwise expect to alias them.
struct Span {
    Uint32* out;
    const Uint8* texels;
    int64_t width, height, pitch, n;
    Step tx, ty, ch[4];
    Uint32 k[4]; // the one colour, when the corners' agree
    bool tintColour, tintAlpha;
    Uint32 white; // 0x00FFFFFF: the texels' shape in white, as a silhouette of them
};

// SDL's modulate, premultiply and blend of the texels of [first, last). Graded: the
// colours of the corners differ and are weighted per pixel. Flat: the texel row stays
// the same along the run.
template <bool Graded, bool Flat>
void drawSpan(Span& s, int64_t first, int64_t last) {
    const int64_t width = s.width, height = s.height, pitch = s.pitch, n = s.n;
    const bool tintColour = s.tintColour, tintAlpha = s.tintAlpha;
    Uint32* const out = s.out;
    Step tx = s.tx, ty = s.ty;
    Step ch[4] = {};
    if constexpr (Graded)
        for (int i = 0; i < 4; ++i) ch[i] = s.ch[i];
    const Uint32 kr = s.k[0], kg = s.k[1], kb = s.k[2], ka = s.k[3];
    const Uint32* flatRow = nullptr;
    if (Flat) {
        if (ty.q < 0 || ty.q >= height) return; // clear texels: nothing changes
        flatRow = reinterpret_cast<const Uint32*>(s.texels + ty.q * pitch);
    }
    for (int64_t x = first; x < last; ++x) {
        const int64_t qx = tx.q;
        Uint32 t = 0;
        if (Flat) {
            if (uint64_t(qx) < uint64_t(width)) t = flatRow[qx]; // always, but for odd corners
        } else if (uint64_t(qx) < uint64_t(width) && uint64_t(ty.q) < uint64_t(height)) {
            t = reinterpret_cast<const Uint32*>(s.texels + ty.q * pitch)[qx];
        }
        tx.next(n);
        if (!Flat) ty.next(n);
        const Uint32 mr = Graded ? Uint32(ch[0].q) : kr, mg = Graded ? Uint32(ch[1].q) : kg,
                     mb = Graded ? Uint32(ch[2].q) : kb, ma = Graded ? Uint32(ch[3].q) : ka;
        if (Graded)
            for (Step& c : ch) c.next(n);
        Uint32 sa = t >> 24;
        if (sa == 0) continue; // over any pixel, the same pixel
        t |= s.white;
        if (tintAlpha) sa = sa * ma / 255;
        Uint32 sr = (t >> 16) & 0xFF, sg = (t >> 8) & 0xFF, sb = t & 0xFF;
        if (tintColour) sr = sr * mr / 255, sg = sg * mg / 255, sb = sb * mb / 255;
        if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
        const Uint32 d0 = out[x], ia = 255 - sa;
        const Uint32 dr = sr + ia * ((d0 >> 16) & 0xFF) / 255, dg = sg + ia * ((d0 >> 8) & 0xFF) / 255,
                     db = sb + ia * (d0 & 0xFF) / 255, da = sa + ia * (d0 >> 24) / 255;
        out[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
}

// Notes the runs of [first, last) that the texels would paint fully opaque. `graded`:
// the corners' alphas differ, so each pixel's is weighted.
void noteSpan(Span& s, int64_t first, int64_t last, int y, Renderer::Cover& note, bool graded) {
    Step tx = s.tx, ty = s.ty, alpha = s.ch[3];
    int64_t from = -1;
    for (int64_t x = first; x < last; ++x) {
        const int64_t qx = tx.q, qy = ty.q;
        Uint32 sa = 0;
        if (uint64_t(qx) < uint64_t(s.width) && uint64_t(qy) < uint64_t(s.height))
            sa = reinterpret_cast<const Uint32*>(s.texels + qy * s.pitch)[qx] >> 24;
        if (s.tintAlpha) sa = sa * (graded ? Uint32(alpha.q) : s.k[3]) / 255;
        tx.next(s.n), ty.next(s.n);
        if (graded) alpha.next(s.n);
        if (sa == 255 && from < 0) from = x;
        if (sa != 255 && from >= 0) note.add(y, int(from), int(x)), from = -1;
    }
    if (from >= 0) note.add(y, int(from), int(last));
}

// One textured triangle as SDL's software renderer draws it, pixel for pixel: corners cut
// to whole pixels (in half pixels, as above), texels at whole texture coordinates with
// the largest of each triangle moved in by one, each pixel's texel found from its
// centre's weights and rounded down, the vertex colours (weighted the same way, rounded
// down, when they differ) multiplying it, and SDL's blend over the pixel. `shape` holds
// where each texel row is not clear (Renderer::extentsOf). With `under`,
// the pixels it covers are left alone; with `opaque`, nothing is drawn and the pixels
// that would be drawn fully opaque are noted instead.
void blitTriangle(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, const Renderer::Extents* shape,
                  const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2,
                  const Renderer::Cover* under = nullptr, Renderer::Cover* opaque = nullptr, bool white = false) {
    struct P {
        int64_t x, y;
    };
    const SDL_Vertex* vs[3] = {&v0, &v1, &v2};
    P d[3], t[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = {wholePixel(vs[i]->position.x) * 2, wholePixel(vs[i]->position.y) * 2};
        t[i] = {wholePixel(vs[i]->tex_coord.x * float(src->w)), wholePixel(vs[i]->tex_coord.y * float(src->h))};
    }
    auto cross = [](const P& a, const P& b, int64_t cx, int64_t cy) {
        return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
    };
    int64_t area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;
    {
        const int64_t minX = std::min({t[0].x, t[1].x, t[2].x}), maxX = std::max({t[0].x, t[1].x, t[2].x});
        const int64_t minY = std::min({t[0].y, t[1].y, t[2].y}), maxY = std::max({t[0].y, t[1].y, t[2].y});
        for (P& q : t) {
            if (maxX > minX && q.x == maxX) --q.x;
            if (maxY > minY && q.y == maxY) --q.y;
        }
    }
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area = std::abs(area);
    auto topLeft = [clockwise](const P& a, const P& b) {
        return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
    };
    // Edge k is opposite corner k: w0 from d1 to d2, w1 from d2 to d0, w2 from d0 to d1.
    const P* from[3] = {&d[1], &d[2], &d[0]};
    const P* to[3] = {&d[2], &d[0], &d[1]};
    int need[3];
    for (int k = 0; k < 3; ++k) need[k] = topLeft(*from[k], *to[k]) ? 0 : 1;
    int x0 = int(std::min({d[0].x, d[1].x, d[2].x}) >> 1), y0 = int(std::min({d[0].y, d[1].y, d[2].y}) >> 1);
    int x1 = x0 + int((std::max({d[0].x, d[1].x, d[2].x}) - std::min({d[0].x, d[1].x, d[2].x})) >> 1);
    int y1 = y0 + int((std::max({d[0].y, d[1].y, d[2].y}) - std::min({d[0].y, d[1].y, d[2].y})) >> 1);
    x0 = std::max({x0, 0, clip.x}), y0 = std::max({y0, 0, clip.y});
    x1 = std::min({x1, dst->w, clip.x + clip.w}), y1 = std::min({y1, dst->h, clip.y + clip.h});
    if (x0 >= x1 || y0 >= y1) return;
    const SDL_Color k = v0.color;
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    const bool uniform = same(v0.color, v1.color) && same(v1.color, v2.color);
    // Colours that differ are weighted per pixel; a channel at 255 in all three stays 255,
    // so multiplying every channel then is what SDL does.
    const bool tintColour = !uniform || k.r != 255 || k.g != 255 || k.b != 255, tintAlpha = !uniform || k.a != 255;
    const int64_t shade[4][3] = {{v0.color.r, v1.color.r, v2.color.r},
                                 {v0.color.g, v1.color.g, v2.color.g},
                                 {v0.color.b, v1.color.b, v2.color.b},
                                 {v0.color.a, v1.color.a, v2.color.a}};
    const auto* texels = static_cast<const Uint8*>(src->pixels);
    const int sw = src->w, sh = src->h, spitch = src->pitch;
    auto* pixels = static_cast<Uint8*>(dst->pixels);
    // What the numerators gain from one pixel to the next is the same on every row.
    const int64_t n = area;
    int64_t be[3];
    for (int e = 0; e < 3; ++e) be[e] = sign * (to[e]->y - from[e]->y);
    const int64_t sx = -2 * (be[0] * (t[0].x - t[2].x) + be[1] * (t[1].x - t[2].x));
    const int64_t sy = -2 * (be[0] * (t[0].y - t[2].y) + be[1] * (t[1].y - t[2].y));
    auto stepOf = [n](int64_t d) {
        const int64_t dq = floorDiv(d, n);
        return Step{0, 0, dq, d - dq * n};
    };
    const Step ux = stepOf(sx), uy = stepOf(sy);
    Step uch[4] = {ux, ux, ux, ux};
    if (!uniform)
        for (int i = 0; i < 4; ++i)
            uch[i] = stepOf(-2 * (be[0] * shade[i][0] + be[1] * shade[i][1] + be[2] * shade[i][2]));
    auto start = [n](Step u, int64_t v) {
        u.q = floorDiv(v, n), u.r = v - u.q * n;
        return u;
    };
    Span sp; // filled field by field: zeroing it for every run would cost more than the run
    sp.texels = texels, sp.width = sw, sp.height = sh, sp.pitch = spitch, sp.n = n;
    sp.k[0] = k.r, sp.k[1] = k.g, sp.k[2] = k.b, sp.k[3] = k.a;
    sp.tintColour = tintColour, sp.tintAlpha = tintAlpha, sp.white = white ? 0x00FFFFFFu : 0u;
    const bool flat = uy.dq == 0 && uy.dr == 0; // one texel row along a row
    // Where each edge crosses a row, as floor((a - need) / |b|), steps by a constant from
    // row to row (a grows by da): no division a row.
    Step cut[3];
    int64_t da[3], bAbs[3];
    for (int e = 0; e < 3; ++e) {
        const P& p = *from[e];
        const P& q = *to[e];
        da[e] = sign * (q.x - p.x) * 2;
        bAbs[e] = std::abs(be[e]);
        if (be[e] == 0) continue;
        const int64_t Y = 2 * int64_t(y0) + 1;
        const int64_t kk = sign * ((q.x - p.x) * (Y - p.y) + (q.y - p.y) * p.x) - need[e];
        const int64_t c = floorDiv(kk, bAbs[e]), dc = floorDiv(da[e], bAbs[e]);
        cut[e] = {c, kk - c * bAbs[e], dc, da[e] - dc * bAbs[e]};
    }
    for (int y = y0; y < y1; ++y) {
        const int64_t Y = 2 * int64_t(y) + 1;
        // Each weight along the row: w = a - b * X, X = 2x + 1.
        int64_t a[3];
        const int64_t* b = be;
        int64_t lo = x0, hi = x1;
        bool none = false;
        for (int e = 0; e < 3; ++e) {
            const P& p = *from[e];
            const P& q = *to[e];
            a[e] = sign * ((q.x - p.x) * (Y - p.y) + (q.y - p.y) * p.x);
            if (b[e] == 0) {
                if (a[e] - need[e] < 0) none = true;
                continue;
            }
            const int64_t c = cut[e].q; // floor((a - need) / |b|)
            cut[e].next(bAbs[e]);
            if (b[e] > 0)
                hi = std::min(hi, floorDiv(c - 1, 2) + 1);
            else
                lo = std::max(lo, -floorDiv(c + 1, 2));
        }
        if (none || lo >= hi) continue;
        auto* row = reinterpret_cast<Uint32*>(pixels + y * dst->pitch);
        // The pixels [from, to) of the row. The texel's numerators, w0 * (s0 - s2) +
        // w1 * (s1 - s2) + s2 * area, and the colours', w0 * c0 + w1 * c1 + w2 * c2, step
        // by a constant along the row: kept as quotient and remainder, no division a pixel.
        auto run = [&](int64_t first, int64_t last) {
            auto numerators = [&](int64_t x, int64_t& nx, int64_t& ny) {
                const int64_t X = 2 * x + 1;
                const int64_t w0 = a[0] - b[0] * X, w1 = a[1] - b[1] * X;
                nx = w0 * (t[0].x - t[2].x) + w1 * (t[1].x - t[2].x) + t[2].x * area;
                ny = w0 * (t[0].y - t[2].y) + w1 * (t[1].y - t[2].y) + t[2].y * area;
            };
            int64_t nx, ny;
            numerators(first, nx, ny);
            // Along a row of one texel row, the texels left and right of its shape are
            // clear and change nothing: only the pixels whose texels lie between are drawn.
            if (shape && flat && sx > 0) {
                const int64_t qy = floorDiv(ny, area);
                if (qy < 0 || qy >= sh) return;
                const auto [fx, lx] = (*shape)[size_t(qy)];
                if (fx >= lx) return;
                // The first pixel whose texel is at fx or right of it, and the first past lx - 1.
                const int64_t from = first + std::max<int64_t>(0, ceilDiv(int64_t(fx) * area - nx, sx));
                const int64_t to = first + std::max<int64_t>(0, ceilDiv(int64_t(lx) * area - nx, sx));
                first = std::max(first, from), last = std::min(last, to);
                if (first >= last) return;
                numerators(first, nx, ny);
            }
            const int64_t X = 2 * first + 1;
            const int64_t w0 = a[0] - b[0] * X, w1 = a[1] - b[1] * X, w2 = a[2] - b[2] * X;
            sp.out = row;
            sp.tx = start(ux, nx), sp.ty = start(uy, ny);
            if (!uniform)
                for (int i = 0; i < 4; ++i)
                    sp.ch[i] = start(uch[i], w0 * shade[i][0] + w1 * shade[i][1] + w2 * shade[i][2]);
            else if (opaque)
                sp.ch[3] = {};
            if (opaque)
                noteSpan(sp, first, last, y, *opaque, !uniform && tintAlpha);
            else if (uniform)
                flat ? drawSpan<false, true>(sp, first, last) : drawSpan<false, false>(sp, first, last);
            else
                flat ? drawSpan<true, true>(sp, first, last) : drawSpan<true, false>(sp, first, last);
        };
        if (under)
            under->uncovered(y, lo, hi, run);
        else
            run(lo, hi);
    }
}
} // namespace

// The rim of the box with rounded corners, from its top-left, in pixels: clockwise on
// screen from the top-right corner, the fan's centre not among them.
static std::vector<std::pair<float, float>> rimOf(float w, float h, float radius) {
    std::vector<std::pair<float, float>> rim;
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    if (r <= 0.5f) {
        rim = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}, {0.0f, 0.0f}};
        return rim;
    }
    const float cx[] = {w - r, w - r, r, r}, cy[] = {r, h - r, h - r, r};
    for (int k = 0; k < 4; ++k) // top-right, bottom-right, bottom-left, top-left
        for (int i = 0; i <= kArcSteps; ++i) {
            float a = (float(k) * 90 - 90 + 90 * float(i) / kArcSteps) * kPi / 180;
            rim.emplace_back(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a));
        }
    rim.emplace_back(w - r, 0.0f);
    return rim;
}

// Where the pixels of an unturned box without a picture may be filled directly: the
// software target, and a blend SDL's triangles would use that the fill knows.
bool Renderer::fillsDirectly(const DrawCommand& c, bool& blend) const {
    if (!target_ || triangles_ || c.angle != 0 || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(r_, &mode);
    if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND) return false;
    blend = mode == SDL_BLENDMODE_BLEND;
    return true;
}

namespace {
// One shape of a dressed box for the direct fill: its spans, and its colour down the box.
struct Shape {
    RimSpans spans;
    SDL_Color top, bottom;
    float y0 = 0, y1 = 1; // the top and the foot on screen, which the colour runs between
    bool opaque() const { return top.a == 255 && bottom.a == 255; }
    // As the triangles shade a row: between their corners, cut to whole pixels, at the
    // row's centre, rounded down.
    SDL_Color at(int y) const {
        if (top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a) return top;
        const int64_t from = 2 * int64_t(int(y0)), to = 2 * int64_t(int(y1)), span = to - from;
        if (span <= 0) return top;
        const int64_t at = std::clamp<int64_t>(2 * int64_t(y) + 1, from, to);
        auto ch = [&](Uint8 a, Uint8 b) { return Uint8((int64_t(a) * (to - at) + int64_t(b) * (at - from)) / span); };
        return {ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), ch(top.a, bottom.a)};
    }
};

// Fills the shape's rows inside `clip`, leaving out what `over` (drawn next, opaque)
// covers: SDL's stores or blends, pixel for pixel.
void fillShape(SDL_Surface* target, const SDL_Rect& clip, bool blend, const Shape& s, const RimSpans* over) {
    const int y0 = std::max(s.spans.top(), clip.y), y1 = std::min(s.spans.bottom(), clip.y + clip.h);
    auto* base = static_cast<Uint8*>(target->pixels);
    for (int y = y0; y < y1; ++y) {
        auto [x0, x1] = s.spans.row(y);
        x0 = std::max(x0, clip.x);
        x1 = std::min(x1, clip.x + clip.w);
        if (x0 >= x1) continue;
        const SDL_Color k = s.at(y);
        if (blend && k.a == 0) continue;
        auto* row = reinterpret_cast<Uint32*>(base + y * target->pitch);
        auto put = [&](int a, int b) {
            if (a >= b) return;
            if (!blend || k.a == 255) {
                const Uint32 px = (Uint32(k.a) << 24) | (Uint32(k.r) << 16) | (Uint32(k.g) << 8) | k.b;
                std::fill(row + a, row + b, px);
                return;
            }
            for (int x = a; x < b; ++x) row[x] = blendPixel(row[x], k.r, k.g, k.b, k.a);
        };
        if (over) {
            auto [o0, o1] = over->row(y);
            if (o0 < o1) {
                put(x0, std::min(x1, o0));
                put(std::max(x0, o1), x1);
                continue;
            }
        }
        put(x0, x1);
    }
}
} // namespace

SDL_Rect Renderer::fillClip() const {
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (clipped_ && !SDL_IntersectRect(&clip, &clipPixels_, &clip)) clip = {0, 0, 0, 0};
    return clip;
}

// The box's rim on screen, as the triangles' corners.
std::vector<SDL_FPoint> Renderer::rimOnScreen(const DrawCommand& c, float radius) const {
    std::vector<SDL_FPoint> out;
    for (auto [x, y] : rimOf(c.size.x, c.size.y, radius)) out.push_back(toScreen(c, x / c.size.x, y / c.size.y));
    return out;
}

void Renderer::rounded(const DrawCommand& c, float radius, SDL_Color top, SDL_Color bottom, SDL_Texture* tex) {
    float w = c.size.x, h = c.size.y;
    if (w <= 0 || h <= 0 || (top.a == 0 && bottom.a == 0)) return;
    bool blend = false;
    if (!tex && fillsDirectly(c, blend)) {
        SDL_RenderFlush(r_); // what is queued lies below
        Shape s{RimSpans(rimOnScreen(c, radius)), c.flipY ? bottom : top, c.flipY ? top : bottom,
                c.center.y - h / 2, c.center.y + h / 2};
        fillShape(target_, fillClip(), blend, s, nullptr);
        return;
    }
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    fan(c, radius, top, bottom, v, idx);
    if (tex && copiesDirectly(tex)) {
        SDL_RenderFlush(r_); // what is queued lies below
        const SDL_Rect clip = fillClip();
        const SDL_Surface* src = sources_[tex];
        const Extents* extents = extentsOf(src);
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            blitTriangle(target_, clip, src, extents, v[size_t(idx[i])], v[size_t(idx[i + 1])], v[size_t(idx[i + 2])],
                         under_, nullptr, white_);
        return;
    }
    SDL_RenderGeometry(r_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// The box as a fan of triangles about its centre, its colour graded from top to bottom.
void Renderer::fan(const DrawCommand& c, float radius, SDL_Color top, SDL_Color bottom, std::vector<SDL_Vertex>& v,
                   std::vector<int>& idx) const {
    const float w = c.size.x, h = c.size.y;
    auto put = [&](float x, float y) { // x, y from the box's top-left, in pixels
        float u = x / w, t = y / h;
        v.push_back({toScreen(c, u, t), mix(top, bottom, t), {u, t}});
    };
    put(w / 2, h / 2);
    for (auto [x, y] : rimOf(w, h, radius)) put(x, y);
    for (int i = 1; i + 1 < int(v.size()); ++i)
        idx.insert(idx.end(), {0, i, i + 1});
}

// Where an opaque picture's body will stand: the pixels its outline and shadow need not
// fill. Empty when the body is not drawn straight into the target or not opaque.
std::optional<Renderer::Cover> Renderer::bodyCover(const DrawCommand& c, SDL_Color top, SDL_Color bottom,
                                                   SDL_Texture* tex) const {
    if (!tex || top.a != 255 || bottom.a != 255 || c.size.x <= 0 || c.size.y <= 0 || !copiesDirectly(tex))
        return std::nullopt;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    fan(c, c.style.radius, top, bottom, v, idx);
    float y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& k : v) y0 = std::min(y0, k.position.y), y1 = std::max(y1, k.position.y);
    const SDL_Rect clip = fillClip();
    Cover cover(std::max(clip.y, int(wholePixel(y0)) - 1), std::min(clip.y + clip.h, int(wholePixel(y1)) + 1));
    const SDL_Surface* src = sources_.at(tex);
    const Extents* extents = extentsOf(src);
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        blitTriangle(target_, clip, src, extents, v[size_t(idx[i])], v[size_t(idx[i + 1])], v[size_t(idx[i + 2])],
                     nullptr, &cover);
    cover.finish();
    return cover;
}

// Each texel row's columns from its first to past its last texel that is not clear: a
// picture's shape, worked out once.
const Renderer::Extents* Renderer::extentsOf(const SDL_Surface* s) const {
    if (auto it = extents_.find(s); it != extents_.end()) return &it->second;
    Extents rows(size_t(s->h), {0, 0});
    for (int y = 0; y < s->h; ++y) {
        const auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        int a = 0, b = s->w;
        while (a < b && (px[a] >> 24) == 0) ++a;
        while (b > a && (px[b - 1] >> 24) == 0) --b;
        rows[size_t(y)] = {a, b};
    }
    return &extents_.emplace(s, std::move(rows)).first->second;
}

// A picture's triangles straight into the software target (the picture itself, under a
// gradient or not, and its silhouette's eight copies that make an outline, eight more a
// shadow) from pixels kept as the picture's texture was made.
bool Renderer::copiesDirectly(SDL_Texture* tex) const {
    if (!target_ || triangles_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    auto it = sources_.find(tex);
    return it != sources_.end() && it->second && it->second->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           !SDL_MUSTLOCK(it->second);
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
    bool blend = false;
    if (!tex && fillsDirectly(c, blend)) {
        dressedDirectly(c, color, bottom, blend);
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
    // What the opaque picture paints over, its outline and shadow leave out.
    std::optional<Cover> cover;
    if (picture && silhouette && (st.outline > 0 || st.hasShadow())) cover = bodyCover(c, color, bottom, tex);
    under_ = cover ? &*cover : nullptr;
    white_ = tex && silhouette == tex; // the picture itself stands for its silhouette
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
    under_ = nullptr;
    white_ = false;
    if (tex && !st.slice.empty())
        sliced(c, color, bottom, tex);
    else
        rounded(c, st.radius, color, bottom, tex);
}

// The shadow's layers, the outline and the body as the triangles would draw them, each
// leaving out what the next opaque one covers: of a panel's shadow and outline only the
// rims around its body are filled.
void Renderer::dressedDirectly(const DrawCommand& c, SDL_Color color, SDL_Color bottom, bool blend) {
    const BoxStyle& st = c.style;
    SDL_RenderFlush(r_); // what is queued lies below
    const SDL_Rect clip = fillClip();
    auto shape = [&](float grow, Vec2 shift, SDL_Color top, SDL_Color foot) -> std::optional<Shape> {
        const DrawCommand g = grown(c, grow, shift);
        if (g.size.x <= 0 || g.size.y <= 0 || (top.a == 0 && foot.a == 0)) return std::nullopt;
        const float radius = st.radius + std::max(0.0f, grow);
        if (c.flipY) std::swap(top, foot);
        return Shape{RimSpans(rimOnScreen(g, radius)), top, foot, g.center.y - g.size.y / 2,
                     g.center.y + g.size.y / 2};
    };
    std::optional<Shape> body = shape(0, {0, 0}, color, bottom);
    std::optional<Shape> outline;
    if (st.outline > 0) outline = shape(st.outline, {0, 0}, toSdl(st.outlineColor), toSdl(st.outlineColor));
    const RimSpans* underOutline = body && body->opaque() ? &body->spans : nullptr;
    const RimSpans* underShadow = outline && outline->opaque() ? &outline->spans : underOutline;
    if (st.hasShadow()) {
        SDL_Color shade = toSdl(st.shadowColor);
        float blur = std::max(0.0f, st.shadowBlur);
        if (blur <= 0.5f) {
            if (auto s = shape(st.outline, st.shadowOffset, shade, shade)) fillShape(target_, clip, blend, *s, underShadow);
        } else {
            shade = scaleAlpha(shade, 1.0f / kShadowLayers);
            for (int i = 0; i < kShadowLayers; ++i)
                if (auto s = shape(st.outline + blur * (float(i) / kShadowLayers - 0.5f), st.shadowOffset, shade, shade))
                    fillShape(target_, clip, blend, *s, underShadow);
        }
    }
    if (outline) fillShape(target_, clip, blend, *outline, underOutline);
    if (body) fillShape(target_, clip, blend, *body, nullptr);
}

} // namespace platform::sdl
