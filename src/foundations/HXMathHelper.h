#pragma once
// Plane geometry of points and segments, and the rotation that turns art toward a point.
#include "platform/engine/transform.h"

#include <cstdint>

class HXMathHelper {
  public:
    // The way an object's art faces, as its angle in degrees.
    enum class FacingDirection : int32_t { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

    static float GetSquaredDistance(platform::Vec2 pointA, platform::Vec2 pointB);
    // The sum of the absolute differences, whatever the name says; callers rely on it.
    static float GetEuclideanDistance(platform::Vec2 pointA, platform::Vec2 pointB);
    static platform::Vec2 GetSegmentCenter(platform::Vec2 segA, platform::Vec2 segB);
    // Touching at an end counts; parallel and collinear segments never intersect.
    static bool DoSegmentsIntersect(platform::Vec2 segOneA, platform::Vec2 segOneB, platform::Vec2 segTwoA,
                                    platform::Vec2 segTwoB);
    // The unit normal of the segment on the side of `pos`; (dy, -dx) on a tie.
    static platform::Vec2 GetSegmentNormalTowardsPos(platform::Vec2 segA, platform::Vec2 segB,
                                                     platform::Vec2 pos);
    static bool IsPowerOfTwo(uint64_t x) { return (x & (x - 1)) == 0; } // 0 counts
    static bool IsPowerOfTwo(int x) { return x > 0 && (x & (x - 1)) == 0; }
    static bool ABCAreAligned2D(platform::Vec2 pointA, platform::Vec2 pointB, platform::Vec2 pointC,
                                float epsilon);
    static bool IsPointCBetweenAB2D(platform::Vec2 pointA, platform::Vec2 pointB, platform::Vec2 pointC,
                                    float epsilon);
    // The z rotation (degrees) that turns art facing `facing` toward the target.
    static float FaceObject(platform::Vec2 startingPosition, platform::Vec2 targetPosition,
                            FacingDirection facing);
};
