#pragma once
// Fonts and pictures for the desktop backend. Fonts: the path in the setting
// "ui.fontPath" (or $VANTORELS_FONT), else what fontconfig finds for a font that covers
// Latin and both Chinese scripts, else a built-in list of paths; when none opens, text
// draws as boxes and one line says so. A character the font lacks is drawn by the first
// fallback font that has it (DejaVu, Noto: Arabic, Hebrew and other scripts); emoji come
// from Noto Color Emoji when it is installed. Pictures:
// found by Resources::locatePicture,
// decoded once; a missing or broken one is logged once and drawn as a placeholder.
#include "platform/ui/color.h"
#include "platform/ui/metrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class Engine;
}

namespace platform::sdl {

class Media : public RenderMetrics {
  public:
    // Initialises SDL_ttf and SDL_image (no window needed).
    explicit Media(Engine& engine);
    ~Media() override;
    Media(const Media&) = delete;
    Media& operator=(const Media&) = delete;

    float advance(std::string_view font, char32_t cp, float size) override;
    bool advances(std::string_view font, std::u32string_view text, float size, float* out) override;
    float lineHeight(std::string_view font, float size) override;
    std::optional<Vec2> pictureSize(std::string_view path) override;
    // x from the left, y from the bottom row; nothing outside or unreadable.
    std::optional<Color> pixelAt(std::string_view path, int x, int y);
    bool canDraw(std::string_view font, char32_t cp) override;

    // A font at a pixel size; null when no font could be opened (draw boxes).
    TTF_Font* font(std::string_view name, int pixels);
    // The font that draws the code point: the named one, else the first fallback that
    // has it, else the named one (which draws its missing-glyph box). Pictographs, and
    // with `colour` any character, come from a colour emoji font first.
    TTF_Font* fontFor(std::string_view name, int pixels, char32_t cp, bool colour = false);
    // A colour bitmap font opens at its one size: the scale that brings its glyphs to the
    // height of `line`'s. 1 for every other font.
    float colourScale(TTF_Font* line, TTF_Font* font) const;
    const std::filesystem::path& fontPath() const { return fontPath_; }
    // The decoded picture (ARGB8888), or null when it is missing or broken.
    SDL_Surface* picture(std::string_view path);
    // Whether picture(path) was asked before: it then costs nothing.
    bool tried(std::string_view path) const { return pictures_.count(std::string(path)) > 0; }
    // The picture with its alpha multiplied by the mask's, or in greys; cached.
    SDL_Surface* masked(std::string_view path, std::string_view mask);
    SDL_Surface* greyscale(std::string_view path);
    // The picture's shape in white (its alpha kept), for tinted outlines and shadows.
    SDL_Surface* silhouette(std::string_view path);

    static std::filesystem::path findDefaultFont(const std::string& configured);

  private:
    std::filesystem::path resolveFont(std::string_view name);

    Engine& engine_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::filesystem::path fontPath_;
    TTF_Font* openAt(const std::filesystem::path& file, int pixels);
    const std::pair<void*, size_t>& mapped(const std::filesystem::path& file);

    std::vector<std::filesystem::path> fallbacks_;
    std::set<std::string> bitmapFiles_; // fonts of fixed size: colour emoji
    std::set<TTF_Font*> bitmapFonts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::filesystem::path, std::less<>> fontFiles_;
    std::map<std::string, std::pair<void*, size_t>> fontBytes_; // mapped font files, unmapped last
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<std::string, SDL_Surface*> pictures_;
    std::unordered_map<std::string, SDL_Surface*> derived_;
    std::vector<void*> pixelMemory_; // of the pictures decoded into memory of our own
    std::set<std::string, std::less<>> reported_;
    bool noFontReported_ = false;
};

// The placeholder colour of a picture path: the same on every run.
SDL_Color placeholderColor(std::string_view path);
std::string placeholderLabel(std::string_view path);

} // namespace platform::sdl
