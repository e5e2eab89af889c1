#pragma once
// Small conversions shared by the renderer's files.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

inline SDL_Color toSdl(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

// A clip that leaves nothing visible, while clipping stays on.
inline constexpr SDL_Rect kNothing{-10, -10, 1, 1};

// The whole pixels a clip box touches.
inline SDL_Rect clipPixels(const Rect& clip) {
    SDL_Rect rect{int(std::floor(clip.xMin)), int(std::floor(clip.yMin)), 0, 0};
    rect.w = std::max(0, int(std::ceil(clip.xMax)) - rect.x);
    rect.h = std::max(0, int(std::ceil(clip.yMax)) - rect.y);
    if (rect.w == 0 || rect.h == 0) rect = kNothing;
    return rect;
}

} // namespace platform::sdl
