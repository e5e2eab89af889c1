#pragma once
// Plane geometry of the toolkit: rectangles and 2D affine maps. Interface space is y up
// (as the game's layouts assume); screen space is pixels, y down.
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

struct Rect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    constexpr Rect() = default;
    constexpr Rect(float x0, float y0, float x1, float y1) : xMin(x0), yMin(y0), xMax(x1), yMax(y1) {}
    static constexpr Rect fromSize(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool empty() const { return !(xMax > xMin && yMax > yMin); }
    Rect intersect(const Rect& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    bool invertible() const { return std::fabs(determinant()) > 1e-12f; }
    Affine inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // A node's placement in its parent: pivot position, z rotation, scale with the y flip.
    static Affine ofNode(Vec2 position, const Transform& t) {
        Affine m = translate(position);
        if (t.rotationZ != 0) m = m * rotate(t.rotationZ);
        return m * scale({t.localScale.x * t.flipScaleX(), t.localScale.y});
    }
};

// The axis-aligned bounds of a rectangle carried through a map.
inline Rect transformBounds(const Affine& m, const Rect& r) {
    Vec2 p[4] = {m.apply({r.xMin, r.yMin}), m.apply({r.xMax, r.yMin}), m.apply({r.xMax, r.yMax}),
                 m.apply({r.xMin, r.yMax})};
    Rect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p) {
        out.xMin = std::min(out.xMin, q.x);
        out.yMin = std::min(out.yMin, q.y);
        out.xMax = std::max(out.xMax, q.x);
        out.yMax = std::max(out.yMax, q.y);
    }
    return out;
}

} // namespace platform
