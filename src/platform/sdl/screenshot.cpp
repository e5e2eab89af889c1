#include "platform/sdl/screenshot.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/canvas_size.h"
#include "platform/ui/screen_capture.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

#include <SDL_image.h>

namespace platform::sdl {
namespace {
struct MediaHolder {
    std::shared_ptr<Media> media;
};
} // namespace

std::shared_ptr<Media> mediaFor(Engine& engine) {
    auto& h = engine.state<MediaHolder>();
    if (!h.media) {
        h.media = std::make_shared<Media>(engine);
        UiSystem::of(engine).setMetrics(h.media);
    }
    return h.media;
}

SDL_Surface* renderToSurface(Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto media = mediaFor(engine);
    auto& ui = UiSystem::of(engine);
    Vec2 before = ui.screenSize();
    ui.setScreenSize({float(width), float(height)});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        Renderer renderer(r, *media, surface);
        Color background = Color::black();
        if (auto* cam = Camera::main(engine)) background = cam->background;
        renderer.draw(ui.buildDrawList(), background);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    ui.setScreenSize(before);
    return surface;
}

bool renderToPng(Engine& engine, int width, int height, const std::filesystem::path& file,
                 std::string* error) {
    SDL_Surface* s = renderToSurface(engine, width, height);
    if (!s) {
        if (error) *error = std::string("the frame could not be drawn: ") + SDL_GetError();
        return false;
    }
    // Opaque RGB: the same bytes whatever the renderer left in the alpha channel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    bool ok = rgb && IMG_SavePNG(rgb, file.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
    if (rgb) SDL_FreeSurface(rgb);
    return ok;
}

void installScreenCapture(Engine& engine) {
    ScreenCapture::of(engine).toPng = [](Engine& e, const std::filesystem::path& file) {
        const Vec2 size = ui::kScreenshotSize;
        std::string error;
        if (renderToPng(e, int(size.x), int(size.y), file, &error)) return true;
        logWarning("screen capture: ", error);
        return false;
    };
}

} // namespace platform::sdl
