/*
 * Answers geometric questions about points and segments with cross and dot products, mostly
 * avoiding square roots and divisions.
 */
#include "foundations/HXMathHelper.h"

#include <cmath>

using platform::Vec2;

namespace {
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
} // namespace

float HXMathHelper::GetSquaredDistance(Vec2 a, Vec2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

float HXMathHelper::GetEuclideanDistance(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
}

Vec2 HXMathHelper::GetSegmentCenter(Vec2 a, Vec2 b) {
    return a + (b - a) * 0.5f;
}

bool HXMathHelper::DoSegmentsIntersect(Vec2 a1, Vec2 b1, Vec2 a2, Vec2 b2) {
    // s1 / d and s2 / d are the crossing's fractions along the two segments; comparing with d
    // itself avoids dividing. For (0, 0)-(2, 2) and (0, 2)-(2, 0), d is -8 and both are -4:
    // halfway along each.
    float d = (b1.y - a1.y) * (a2.x - b2.x) - (b1.x - a1.x) * (a2.y - b2.y);
    if (d == 0) return false;
    float s1 = (a1.x - a2.x) * (a2.y - b2.y) - (a1.y - a2.y) * (a2.x - b2.x);
    float s2 = (b1.x - a1.x) * (a1.y - a2.y) - (b1.y - a1.y) * (a1.x - a2.x);
    if (d > 0) return s1 >= 0 && s1 <= d && s2 >= 0 && s2 <= d;
    return s1 <= 0 && s1 >= d && s2 <= 0 && s2 >= d;
}

Vec2 HXMathHelper::GetSegmentNormalTowardsPos(Vec2 a, Vec2 b, Vec2 pos) {
    Vec2 d = b - a;
    Vec2 n1{-d.y, d.x}, n2{d.y, -d.x};
    Vec2 pick = GetSquaredDistance(a + n1, pos) < GetSquaredDistance(a + n2, pos) ? n1 : n2;
    float len = std::sqrt(dot(pick, pick));
    // A segment of no length has no normal and gives the zero vector.
    return len > 0 ? pick * (1 / len) : pick;
}

bool HXMathHelper::ABCAreAligned2D(Vec2 a, Vec2 b, Vec2 c, float epsilon) {
    // The cross product is twice the triangle's area, so epsilon bounds an area, not a distance.
    return std::fabs(cross(b - a, c - a)) < epsilon;
}

bool HXMathHelper::IsPointCBetweenAB2D(Vec2 a, Vec2 b, Vec2 c, float epsilon) {
    if (!ABCAreAligned2D(a, b, c, epsilon)) return false;
    float along = dot(b - a, c - a);
    // Both ends count; comparing with the squared length saves a root.
    return along >= 0 && along <= dot(b - a, b - a);
}

float HXMathHelper::FaceObject(Vec2 start, Vec2 target, FacingDirection facing) {
    // A target straight left is at 180, so LEFT art needs 0. The result is not wrapped to one
    // turn.
    float degrees = std::atan2(target.y - start.y, target.x - start.x) * 180.0f / 3.14159265358979f;
    return degrees - float(int(facing));
}
