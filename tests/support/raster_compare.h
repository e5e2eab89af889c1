#pragma once
// The engine's frame drawn twice on the software target: its dressed boxes filled
// straight into the pixels, as screenshots draw them, and as SDL's triangles, as a window
// draws them. How far apart the two are, channel by channel, is how far the direct fill
// strays from the triangles.
#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// The most any channel of a pixel of a game's screen may differ (of 255): a gradient
// shaded row by row instead of triangle by triangle. The edges of every shape are the
// same pixels.
inline constexpr int kRasterBound = 3;

struct RasterDifference {
    int most = 0;        // the largest difference of one channel
    long differing = 0;  // pixels that differ at all
    int x = -1, y = -1;  // where the largest is
    std::string describe() const {
        return "up to " + std::to_string(most) + " in a channel at " + std::to_string(x) + "," + std::to_string(y) +
               ", " + std::to_string(differing) + " pixels differ";
    }
};

inline RasterDifference directAgainstTriangles(platform::Engine& engine, int width, int height) {
    using namespace platform;
    auto media = sdl::mediaFor(engine);
    auto& ui = UiSystem::of(engine);
    const Vec2 before = ui.screenSize();
    ui.setScreenSize({float(width), float(height)});
    const DrawList list = ui.buildDrawList();
    ui.setScreenSize(before);
    Color background = Color::black();
    if (auto* cam = Camera::main(engine)) background = cam->background;
    SDL_Surface* frames[2] = {};
    for (int k = 0; k < 2; ++k) {
        frames[k] = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(frames[k]);
        {
            sdl::Renderer renderer(r, *media, frames[k]);
            renderer.dressWithTriangles(k == 1);
            renderer.draw(list, background);
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
    }
    RasterDifference d;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frames[0]->pixels) + y * frames[0]->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frames[1]->pixels) + y * frames[1]->pitch);
        for (int x = 0; x < width; ++x) {
            int most = 0;
            for (int shift : {0, 8, 16}) // the colour; a screenshot keeps no alpha
                most = std::max(most, std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)));
            if (most > 0) ++d.differing;
            if (most > d.most) d = {most, d.differing, x, y};
        }
    }
    SDL_FreeSurface(frames[0]);
    SDL_FreeSurface(frames[1]);
    return d;
}
