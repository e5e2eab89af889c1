#include "platform/sdl/screenshot.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/canvas_size.h"
#include "platform/ui/screen_capture.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

#include <png.h>

#include <sys/mman.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform::sdl {
namespace {
struct MediaHolder {
    std::shared_ptr<Media> media;
};

// libpng reports a failure by a long jump back into writeRgb: nothing with a destructor
// may live in the frames it jumps over, so the message is kept in plain characters.
struct PngFailure {
    char message[200] = "";
};

[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// The frame as an opaque RGB picture: the same bytes whatever the renderer left in the
// alpha channel. Compressed for speed (zlib's first level, rows unfiltered: an interface's
// flat runs compress about as well either way): a screenshot is written once and read by
// tools that decode it, and the default level with libpng's choice of filter per row took
// five times as long for a fifth smaller a file.
bool writeRgb(const SDL_Surface* frame, std::FILE* out, Uint8* row, PngFailure& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(frame->w), png_uint_32(frame->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < frame->h; ++y) {
        const auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) {
            row[3 * x] = Uint8(px[x] >> 16);
            row[3 * x + 1] = Uint8(px[x] >> 8);
            row[3 * x + 2] = Uint8(px[x]);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

std::shared_ptr<Media> mediaFor(Engine& engine) {
    auto& h = engine.state<MediaHolder>();
    if (!h.media) {
        h.media = std::make_shared<Media>(engine);
        UiSystem::of(engine).setMetrics(h.media);
    }
    return h.media;
}

namespace {
// The engine's frame drawn by the software renderer into `surface` (ARGB8888, the
// engine's screen set to its size meanwhile).
bool drawFrame(Engine& engine, SDL_Surface* surface) {
    auto media = mediaFor(engine);
    auto& ui = UiSystem::of(engine);
    const Vec2 before = ui.screenSize();
    ui.setScreenSize({float(surface->w), float(surface->h)});
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (r) {
        Renderer renderer(r, *media, surface);
        Color background = Color::black();
        if (auto* cam = Camera::main(engine)) background = cam->background;
        renderer.draw(ui.buildDrawList(), background);
        SDL_RenderPresent(r);
    }
    if (r) SDL_DestroyRenderer(r);
    ui.setScreenSize(before);
    return r != nullptr;
}

// A frame's pixels for one screenshot, in memory the kernel is asked to back with large
// pages: eleven megabytes of small pages is some three thousand faults, each zeroing 4 KB.
class FrameBuffer {
  public:
    FrameBuffer(int w, int h) {
        constexpr size_t kLarge = size_t(2) << 20;
        const size_t pitch = size_t(w) * 4, bytes = (pitch * size_t(h) + kLarge - 1) / kLarge * kLarge;
        pixels_ = std::aligned_alloc(kLarge, bytes);
        if (!pixels_) return;
#ifdef MADV_HUGEPAGE
        madvise(pixels_, bytes, MADV_HUGEPAGE); // advice only: small pages serve as well
#endif
        std::memset(pixels_, 0, bytes);
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_, w, h, 32, int(pitch), SDL_PIXELFORMAT_ARGB8888);
    }
    ~FrameBuffer() {
        if (surface_) SDL_FreeSurface(surface_); // leaves the pixels, which are ours
        std::free(pixels_);
    }
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;
    SDL_Surface* surface() const { return surface_; }

  private:
    void* pixels_ = nullptr;
    SDL_Surface* surface_ = nullptr;
};
} // namespace

SDL_Surface* renderToSurface(Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface && !drawFrame(engine, surface)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool renderToPng(Engine& engine, int width, int height, const std::filesystem::path& file,
                 std::string* error) {
    std::optional<FrameBuffer> frame;
    if (width > 0 && height > 0) frame.emplace(width, height);
    SDL_Surface* s = frame ? frame->surface() : nullptr;
    if (!s || !drawFrame(engine, s)) {
        if (error) *error = std::string("the frame could not be drawn: ") + SDL_GetError();
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        if (error) *error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::vector<Uint8> row(size_t(s->w) * 3);
    PngFailure failure;
    bool ok = writeRgb(s, out, row.data(), failure);
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        // A half-written picture would pass for a frame: none at all is left instead (only
        // a plain file: a device or a pipe given as the name stays).
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
        if (error)
            *error = "cannot write " + file.string() + ": " + (failure.message[0] ? failure.message : std::strerror(errno));
    }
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
