#pragma once
// The desktop window: portrait, resizable, the game's reference size letterboxed into
// it. Mouse and touch (as the mouse), wheel, keyboard and typed text become the
// toolkit's input; focus and minimising become the engine's focus and pause events.
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/geometry.h"

#include <SDL.h>

#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

// How the window draws a frame: the game's screen (`logical`, in the toolkit's pixels)
// letterboxed into the renderer's output, the whole list every frame. The window loop
// draws through it, and so do the tests, on SDL's dummy video driver.
class WindowPainter {
  public:
    WindowPainter(SDL_Renderer* renderer, Media& media, Vec2 logical);
    // The frame in the renderer's output, not yet shown.
    void draw(const DrawList& list, Color background);
    void present() { SDL_RenderPresent(r_); }
    const Renderer& renderer() const { return renderer_; }

  private:
    SDL_Renderer* r_;
    Renderer renderer_;
};

// The renderer a window draws with: accelerated and in step with the display where the
// system has one, the software renderer otherwise. Null (and SDL's error) when neither.
SDL_Renderer* windowRenderer(SDL_Window* window);

struct WindowOptions {
    int width = 540, height = 991; // the reference size at a little under half
    int frames = -1;               // -1: until the window closes or the game quits
    std::string title = "vantorels";
};

// False (and a log line) when no window can be opened, e.g. without a display.
bool runWindow(Engine& engine, const WindowOptions& options);

} // namespace platform::sdl
