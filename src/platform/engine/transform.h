#pragma once
// A node's placement: 2D position, scale, z rotation and a y rotation drawn as a flip
// (x scale by its cosine). Interface nodes also carry the rect fields: anchors, pivot,
// anchored position and size, laid out by the interface toolkit.
#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Transform {
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float rotationZ = 0;  // degrees, counter-clockwise
    float rotationY = 0;  // degrees; drawn as an x scale of cos(rotationY)

    // Rect fields (interface nodes).
    bool isRect = false;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // For rect nodes localPosition is a view the interface layout keeps up to date; the
    // value it last wrote is kept here, so a change made by code moves the node.
    Vec2 laidOutLocalPosition;
    bool laidOut = false;

    float flipScaleX() const { return std::cos(rotationY * 3.14159265358979f / 180.0f); }
};

}  // namespace platform
