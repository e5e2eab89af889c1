#pragma once
// Headless rendering: the engine's current frame drawn by the software renderer at a
// given size, into pixels or a PNG file. The same frame gives the same bytes every run.
#include "platform/sdl/sdl_media.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

// The media (fonts and pictures) of an engine, made once and shared by the window,
// screenshots and the toolkit's measurement.
std::shared_ptr<Media> mediaFor(Engine& engine);

// The frame as an ARGB8888 surface (free it with SDL_FreeSurface), or null.
SDL_Surface* renderToSurface(Engine& engine, int width, int height);
bool renderToPng(Engine& engine, int width, int height, const std::filesystem::path& file,
                 std::string* error = nullptr);
// Installs the engine's screen capture (platform::ScreenCapture): the frame drawn by the
// software renderer at the design size, with or without a window.
void installScreenCapture(Engine& engine);

} // namespace platform::sdl
