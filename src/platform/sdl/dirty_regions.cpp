/*
 * Gathers changed boxes as whole-pixel rectangles until redrawing everything is the better choice.
 * Each box is rounded, clipped, then merged with those it overlaps. Once the flag for everything
 * is set, later boxes are ignored.
 */
#include "platform/sdl/dirty_regions.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {
constexpr size_t kMostRects = 32;       // beyond, one redraw of everything is simpler
constexpr double kMostShare = 0.6;      // of the screen's area

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // Strict comparisons: rectangles that only share an edge stay separate.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

void DirtyRegions::add(float x0, float y0, float x1, float y1) {
    // Written as negations so that a NaN edge is refused too.
    if (all_ || !(x1 > x0) || !(y1 > y0)) return;
    int ix0 = std::max(0, int(std::floor(x0))), iy0 = std::max(0, int(std::floor(y0)));
    int ix1 = std::min(width_, int(std::ceil(x1))), iy1 = std::min(height_, int(std::ceil(y1)));
    if (ix1 <= ix0 || iy1 <= iy0) return;
    merge({ix0, iy0, ix1 - ix0, iy1 - iy0});
}

// A rectangle that touches others swallows them, and the union may touch more.
void DirtyRegions::merge(SDL_Rect r) {
    for (bool grew = true; grew;) {
        grew = false;
        // The scan restarts after each union, as the grown rectangle may reach ones already
        // passed; each round removes one, so it ends.
        for (size_t i = 0; i < rects_.size(); ++i)
            if (overlap(rects_[i], r)) {
                r = unite(rects_[i], r);
                rects_.erase(rects_.begin() + long(i));
                grew = true;
                break;
            }
    }
    rects_.push_back(r);
    if (rects_.size() > kMostRects) all_ = true;
}

bool DirtyRegions::all() const {
    if (all_) return true;
    double area = 0;
    // Without overlaps no pixel counts twice: on a 100 by 100 screen, 7000 pixels exceed the
    // share, 5000 do not.
    for (const SDL_Rect& r : rects_) area += double(r.w) * r.h;
    return area > kMostShare * double(width_) * height_;
}

} // namespace platform::sdl
