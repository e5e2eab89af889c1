#pragma once
// The parts of a persistent frame that must be drawn again: whole-pixel rectangles that
// never overlap, merged as they are added. Past a share of the screen it gives up and
// says the whole screen.
#include <SDL.h>

#include <vector>

namespace platform::sdl {

class DirtyRegions {
  public:
    DirtyRegions(int width, int height) : width_(width), height_(height) {}

    // Adds a box in pixels (fractions round outwards), cut to the screen.
    void add(float x0, float y0, float x1, float y1);
    void addAll() { all_ = true; }
    // The whole screen, or more of it than redrawing by parts would save.
    bool all() const;
    bool empty() const { return !all_ && rects_.empty(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }

  private:
    void merge(SDL_Rect r);
    int width_, height_;
    bool all_ = false;
    std::vector<SDL_Rect> rects_;
};

} // namespace platform::sdl
