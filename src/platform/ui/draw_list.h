#pragma once
// What a frame draws, in screen pixels, back to front. The toolkit fills it; a backend
// (the SDL renderer, or a test) executes it. No pixels are touched here.
#include "platform/ui/box_style.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <string>
#include <vector>

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct DrawCommand {
    enum class Kind { Rect, Ellipse, Image, Text, PushClip, PopClip };
    Kind kind = Kind::Rect;
    // A possibly rotated box: centre and size in pixels, angle in degrees clockwise on
    // screen, and mirroring from negative scales.
    Vec2 center;
    Vec2 size;
    float angle = 0;
    bool flipX = false, flipY = false;
    Color color;

    // Image: picture by path under assets/ ("Sprites/icon_gold"); an empty path draws a
    // plain box. `mask` multiplies the picture's alpha by another picture's.
    std::string path;
    std::string mask;
    bool greyscale = false;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin =
        0; // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    BoxStyle style; // lengths in pixels; the shadow offset already on screen (y down)

    // Text: one run of one colour and font, already laid out; `size` is the run's box and
    // `fontPixels` the size the glyphs are rasterised at before the box's scale.
    std::string text;
    std::string font;
    float fontPixels = 0;
    // Glyphs with colours of their own (emoji) take `color` too: a shadow or an outline.
    bool tintGlyphs = false;

    // PushClip: the clip box (axis-aligned, pixels) intersected with the enclosing one.
    Rect clip;

    // Every field: two equal commands draw the same pixels.
    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    int width = 0, height = 0; // the screen the commands are for
    std::vector<DrawCommand> commands;
    void clear() { commands.clear(); }
};

} // namespace platform
