#pragma once
// The desktop window: portrait, resizable, the game's reference size letterboxed into
// it. Mouse and touch (as the mouse), wheel, keyboard and typed text become the
// toolkit's input; focus and minimising become the engine's focus and pause events.
#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

struct WindowOptions {
    int width = 540, height = 991; // the reference size at a little under half
    int frames = -1;               // -1: until the window closes or the game quits
    std::string title = "vantorels";
};

// False (and a log line) when no window can be opened, e.g. without a display.
bool runWindow(Engine& engine, const WindowOptions& options);

} // namespace platform::sdl
