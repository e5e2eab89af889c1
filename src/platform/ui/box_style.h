#pragma once
// How an Image is dressed beyond its colour: rounded corners, a vertical gradient, an
// outline, a drop shadow, and nine-slice borders for pictures. On an Image the lengths
// are in the node's units; in a draw command they are in screen pixels.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace platform {

// Borders of a nine-slice picture, in the picture's pixels: the corners keep their size,
// the edges stretch one way and the middle both ways.
struct Slice {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool empty() const { return left <= 0 && right <= 0 && top <= 0 && bottom <= 0; }
    bool operator==(const Slice&) const = default;
};

struct BoxStyle {
    float radius = 0;
    bool gradient = false;
    Color bottom = Color::white(); // with `gradient`: the Image's colour at the top, this at the bottom
    float outline = 0;             // an edge of this width around the box
    Color outlineColor = Color::black();
    float shadowBlur = 0;          // a drop shadow, softened over this width; 0 with a clear colour: none
    Vec2 shadowOffset{0, -8};      // from the box, in the node's space (y up)
    Color shadowColor = Color::clear();
    Slice slice;
    float sliceScale = 1; // in a draw command: screen pixels per picture pixel

    bool hasShadow() const { return shadowColor.a > 0; }
    bool plain() const { return radius <= 0 && !gradient && outline <= 0 && !hasShadow() && slice.empty(); }
    bool operator==(const BoxStyle&) const = default;
};

} // namespace platform
