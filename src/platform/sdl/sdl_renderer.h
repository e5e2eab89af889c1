#pragma once
// Executes the toolkit's draw list on an SDL renderer (a window's, or the software
// renderer for screenshots). Pictures become textures once; each text run is
// rasterised once and reused while it stays on screen, so a static screen renders no
// glyphs again. On a software target, whose pixels persist from frame to frame, a list
// equal to the last one draws nothing and a changed one redraws only the boxes that
// changed; the pixels are the same as a whole redraw's. Nothing is painted where a
// later opaque box covers it.
#include "platform/sdl/dirty_regions.h"
#include "platform/sdl/sdl_media.h"
#include "platform/ui/draw_list.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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
    // Frames that drew pixels, and those of them that drew only parts of the screen.
    size_t framesDrawn() const { return framesDrawn_; }
    size_t framesDrawnInPart() const { return framesInPart_; }
    // Dressed boxes as SDL's triangles even on a software target, as a window draws them:
    // what the direct fill of their pixels is held to.
    void dressWithTriangles(bool on) { triangles_ = on; }
    // The opaque pixels of a picture about to be drawn, row by row (sdl_box.cpp).
    struct Cover;
    // A picture's columns [first, past last) that are not clear, texel row by texel row.
    using Extents = std::vector<std::pair<int, int>>;

  private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    struct Corner {
        float u, v; // 0..1 across the box, v down
    };
    // The pixels an opaque dressed body left in one rectangle of a partial redraw.
    struct BodyCut {
        SDL_Rect at;
        std::vector<Uint32> pixels; // at.w x at.h, row by row
    };
    // What a whole or partial redraw needs to know of each command of the last list.
    struct Drawn {
        SDL_Rect reach;             // the pixels the command may touch
        SDL_Rect clip;              // its clip, or the screen
        TextEntry* text = nullptr;  // the text run it shows
        std::vector<BodyCut> cuts;  // kept while the command stays the same
    };
    void command(const DrawCommand& c);
    void drawEverything(const DrawList& list, Color background);
    // Persistent target: false when nothing changed and nothing was drawn.
    bool drawChanges(const DrawList& list, Color background);
    void prepare(const DrawList& list);
    void drawRegion(const DrawList& list, Color background, const SDL_Rect& region, bool whole);
    size_t coverOf(const DrawList& list, const SDL_Rect& region) const;
    bool hidden(size_t index, const SDL_Rect& visible) const;
    SDL_Rect reach(const DrawCommand& c);
    void findDirty(const DrawList& list, Color background, DirtyRegions& dirty);
    SDL_Rect wholeTextures(const DrawList& list, SDL_Rect region) const;
    std::vector<SDL_Rect> regions(const DrawList& list, const DirtyRegions& dirty) const;
    TextEntry* textEntry(const std::string& s, const std::string& font, int px, SDL_Color color, bool tint = false);
    SDL_FRect textRect(const DrawCommand& box, const TextEntry& e, bool centred) const;
    SDL_Surface* pictureOf(const DrawCommand& c, std::string& key);
    SDL_Texture* surfaceTexture(const std::string& key, SDL_Surface* s);
    void fill(const DrawCommand& c, SDL_Color color, SDL_Texture* tex);
    void polygon(const DrawCommand& c, const std::vector<Corner>& fan, SDL_Color color, SDL_Texture* tex);
    void image(const DrawCommand& c);
    void placeholder(const DrawCommand& c, SDL_Color tint);
    // sdl_box.cpp: boxes and pictures with a BoxStyle.
    void dressed(const DrawCommand& c, SDL_Color color, SDL_Texture* tex, SDL_Texture* silhouette);
    bool bodyHidesBelow(const DrawCommand& c, SDL_Color top, SDL_Color bottom, SDL_Texture* tex) const;
    void bodyInRegion(const DrawCommand& c, SDL_Color top, SDL_Color bottom);
    void rounded(const DrawCommand& c, float radius, SDL_Color top, SDL_Color bottom, SDL_Texture* tex);
    bool fillsDirectly(const DrawCommand& c, bool& blend) const;
    bool copiesDirectly(SDL_Texture* tex) const;
    void fan(const DrawCommand& c, float radius, SDL_Color top, SDL_Color bottom, std::vector<SDL_Vertex>& v,
             std::vector<int>& idx) const;
    const Extents* extentsOf(const SDL_Surface* s) const;
    std::optional<Cover> bodyCover(const DrawCommand& c, SDL_Color top, SDL_Color bottom, SDL_Texture* tex) const;
    void dressedDirectly(const DrawCommand& c, SDL_Color color, SDL_Color bottom, bool blend);
    SDL_Rect fillClip() const;
    std::vector<SDL_FPoint> rimOnScreen(const DrawCommand& c, float radius) const;
    void sliced(const DrawCommand& c, SDL_Color top, SDL_Color bottom, SDL_Texture* tex);
    void text(const DrawCommand& c);
    void textAt(const DrawCommand& box, const std::string& s, const std::string& font, int px,
                SDL_Color color, bool centred, bool tint = false);
    SDL_Surface* renderRuns(const std::string& font, int px, const std::string& s, SDL_Color color, bool tint);
    bool blendDirect(const SDL_FRect& dst, SDL_Color color);
    void pushClip(const Rect& r);
    void popClip();
    SDL_FPoint toScreen(const DrawCommand& c, float u, float v) const;

    SDL_Renderer* r_;
    Media& media_;
    SDL_Surface* target_;
    SDL_Rect clipPixels_{0, 0, 0, 0};
    bool clipped_ = false;
    bool triangles_ = false;
    const Cover* under_ = nullptr; // pixels the picture being dressed will paint over
    bool white_ = false;           // its texels drawn as its silhouette
    mutable std::unordered_map<const SDL_Surface*, Extents> extents_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<SDL_Texture*, SDL_Surface*> sources_; // the pixels each picture's texture was made of
    std::unordered_map<std::string, TextEntry> texts_;
    std::vector<Rect> clips_;
    uint64_t frame_ = 0;
    size_t textRenders_ = 0;
    size_t framesDrawn_ = 0, framesInPart_ = 0;
    // The region being redrawn, which every clip is cut to.
    SDL_Rect region_{0, 0, 0, 0};
    bool inRegion_ = false;
    TextEntry* lastText_ = nullptr;  // the run the last text call drew
    // The last list drawn on the persistent target, and what it drew.
    bool haveLast_ = false;
    DrawList last_;
    Color lastBackground_;
    std::vector<Drawn> drawn_;
    size_t current_ = size_t(-1); // the command a partial redraw is drawing
    std::vector<size_t> covers_;      // commands that are opaque plain boxes, in order
    std::vector<SDL_Rect> coverAt_;  // the pixels each of them paints
};

} // namespace platform::sdl
