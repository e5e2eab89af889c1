#pragma once
// Executes the toolkit's draw list on an SDL renderer (a window's, or the software
// renderer for screenshots). Pictures become textures once; each text run is
// rasterised once and reused while it stays on screen, so a static screen renders no
// glyphs again.
#include "platform/sdl/sdl_media.h"
#include "platform/ui/draw_list.h"

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

class Renderer {
  public:
    // `target`: the surface a software renderer draws into, which allows faster fills.
    Renderer(SDL_Renderer* renderer, Media& media, SDL_Surface* target = nullptr)
        : r_(renderer), media_(media), target_(target) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const DrawList& list, Color background = Color::black());
    // Text runs rasterised since the renderer was made.
    size_t textRenders() const { return textRenders_; }

  private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    struct Corner {
        float u, v; // 0..1 across the box, v down
    };
    SDL_Texture* surfaceTexture(const std::string& key, SDL_Surface* s);
    void fill(const DrawCommand& c, SDL_Color color, SDL_Texture* tex);
    void polygon(const DrawCommand& c, const std::vector<Corner>& fan, SDL_Color color, SDL_Texture* tex);
    void image(const DrawCommand& c);
    void placeholder(const DrawCommand& c, SDL_Color tint);
    // sdl_box.cpp: boxes and pictures with a BoxStyle.
    void dressed(const DrawCommand& c, SDL_Color color, SDL_Texture* tex, SDL_Texture* silhouette);
    void rounded(const DrawCommand& c, float radius, SDL_Color top, SDL_Color bottom, SDL_Texture* tex);
    void sliced(const DrawCommand& c, SDL_Color top, SDL_Color bottom, SDL_Texture* tex);
    void text(const DrawCommand& c);
    void textAt(const DrawCommand& box, const std::string& s, const std::string& font, int px,
                SDL_Color color, bool centred);
    SDL_Surface* renderRuns(const std::string& font, int px, const std::string& s, SDL_Color color);
    bool blendDirect(const SDL_FRect& dst, SDL_Color color);
    void pushClip(const Rect& r);
    void popClip();
    SDL_FPoint toScreen(const DrawCommand& c, float u, float v) const;

    SDL_Renderer* r_;
    Media& media_;
    SDL_Surface* target_;
    SDL_Rect clipPixels_{0, 0, 0, 0};
    bool clipped_ = false;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::vector<Rect> clips_;
    uint64_t frame_ = 0;
    size_t textRenders_ = 0;
};

} // namespace platform::sdl
