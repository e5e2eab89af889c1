/*
 * Draws a list of commands (boxes, pictures, ellipses, texts and clips) through an SDL renderer.
 * Each command is dispatched by its kind, and most shapes end in one fill routine, which picks a
 * direct write into the software target, a plain SDL copy or a triangle fan. Pictures and text
 * come from the media object as surfaces and are kept here as textures: pictures until the end,
 * texts until they have gone unused for a while. The clip stack is state shared by all commands,
 * and the direct writes apply it themselves, so it must be kept in step with the clip given to
 * SDL. An ARGB8888 target is updated by changes only; otherwise the whole list is drawn.
 */
#include "platform/sdl/sdl_renderer.h"

#include "platform/sdl/pixels.h"
#include "platform/sdl/text_shaping.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr uint64_t kTextKeepFrames = 120; // runs off screen this long are freed
} // namespace

// One surface for a line: its pieces of one font, direction and script each, set side
// by side in display order (text_shaping.cpp).
SDL_Surface* Renderer::renderRuns(const std::string& font, int px, const std::string& s, SDL_Color color, bool tint) {
    return renderLine(media_, font, px, s, color, tint);
}

Renderer::~Renderer() {
    // The entries are checked because a failed creation is stored as null. The surfaces the
    // textures were made from belong to the media object and are not freed here.
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Maps box coordinates, 0 to 1 from the top left, to the screen: scale and mirror about the
// centre, then rotate by the angle in degrees, clockwise on screen since y points down. For a box
// 100 x 40 centred at (200, 100) and turned by 90, the middle of the right edge (1, 0.5) lands at
// (200, 150).
SDL_FPoint Renderer::toScreen(const DrawCommand& c, float u, float v) const {
    float x = (u - 0.5f) * c.size.x * (c.flipX ? -1.0f : 1.0f);
    float y = (v - 0.5f) * c.size.y * (c.flipY ? -1.0f : 1.0f);
    float a = c.angle * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    return {c.center.x + x * cs - y * sn, c.center.y + x * sn + y * cs};
}

SDL_Texture* Renderer::surfaceTexture(const std::string& key, SDL_Surface* s) {
    if (!s) return nullptr;
    // The key alone decides: a known key returns its first texture whatever surface is passed, so
    // each variant of a picture needs a key of its own. A missing surface is not recorded, but a
    // failed creation is.
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (t) sources_[t] = s;
    textures_[key] = t;
    return t;
}

void Renderer::polygon(const DrawCommand& c, const std::vector<Corner>& fan, SDL_Color color,
                       SDL_Texture* tex) {
    if (fan.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(fan.size());
    for (auto& k : fan)
        v.push_back({toScreen(c, k.u, k.v), color, {k.u, k.v}});
    std::vector<int> idx;
    // Every triangle shares corner 0: four corners give (0, 1, 2) and (0, 2, 3). The shape must
    // therefore be wholly visible from its first corner.
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        idx.insert(idx.end(), {0, int(i), int(i + 1)});
    SDL_RenderGeometry(r_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// Draws the visible part of a box, plain or textured. The amount counts only for a filled command
// and is clamped to 0 to 1; nothing is drawn at 0 or with no alpha.
void Renderer::fill(const DrawCommand& c, SDL_Color color, SDL_Texture* tex) {
    float f = c.filled ? std::clamp(c.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (f <= 0 || color.a == 0) return;
    if (c.filled && c.fillMethod == FillMethod::Radial360 && f < 1) {
        // A fan from the centre, swept clockwise (on screen) from the origin side.
        static const float starts[] = {180, 90, 0, 270}; // bottom, right, top, left; 0 is up
        float start = starts[std::clamp(c.fillOrigin, 0, 3)],
              sweep = 360 * f * (c.fillClockwise ? 1.0f : -1.0f);
        std::vector<Corner> fan{{0.5f, 0.5f}};
        // About one step for every 5 degrees: a quarter sweep of 90 gives 18 steps and so 19 rim
        // points. Two is the minimum for a tiny sweep.
        int steps = std::max(2, int(std::fabs(sweep) / 5));
        for (int i = 0; i <= steps; ++i) {
            float th = (start + sweep * float(i) / float(steps)) * kPi / 180;
            // Dividing by the larger component pushes the direction out to the edge of the square:
            // at 45 degrees it reaches (1, 0), the top right corner. The divisor cannot be zero,
            // as sine and cosine never vanish together.
            float dx = std::sin(th), dy = -std::cos(th), m = std::max(std::fabs(dx), std::fabs(dy));
            fan.push_back({0.5f + dx / m * 0.5f, 0.5f + dy / m * 0.5f});
        }
        polygon(c, fan, color, tex);
        return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // Cuts the box on one side and keeps the part next to the origin. At 0.25 a horizontal fill
    // with origin 1 spans u from 0.75 to 1, otherwise 0 to 0.25; a vertical one with origin 1
    // spans v from 0 to 0.25, otherwise 0.75 to 1.
    if (f < 1) {
        if (c.fillMethod == FillMethod::Horizontal)
            (c.fillOrigin == 1 ? u0 : u1) = c.fillOrigin == 1 ? 1 - f : f;
        else
            (c.fillOrigin == 1 ? v1 : v0) = c.fillOrigin == 1 ? f : 1 - f;
    }
    if (c.angle == 0 && !c.flipX && !c.flipY) { // the fast path: no rotation, no mirror
        SDL_FRect dst{c.center.x + (u0 - 0.5f) * c.size.x, c.center.y + (v0 - 0.5f) * c.size.y,
                      (u1 - u0) * c.size.x, (v1 - v0) * c.size.y};
        if (!tex && blendDirect(dst, color)) return;
        if (!tex) {
            SDL_SetRenderDrawBlendMode(r_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // The crop is rounded to whole texels, so 0.3 of a texture 64 wide takes 19. At least one
        // texel is kept, so a very thin fill still has something to copy.
        SDL_Rect src{int(u0 * float(tw) + 0.5f), int(v0 * float(th) + 0.5f),
                     std::max(1, int((u1 - u0) * float(tw) + 0.5f)),
                     std::max(1, int((v1 - v0) * float(th) + 0.5f))};
        // Set before each copy, because commands that show the same picture share the texture and
        // would otherwise inherit the last tint.
        SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(tex, color.a);
        SDL_RenderCopyF(r_, tex, &src, &dst);
        return;
    }
    // Rotation and mirroring happen in toScreen. The corners double as texture coordinates, so a
    // partial fill crops the picture and does not squeeze it.
    polygon(c, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, color, tex);
}

// A translucent box straight into the software target: two channels at a time, instead
// of the renderer's per-channel blend, which is what a screen of panels spends most on.
#if defined(__GNUC__) && !defined(__clang__)
#define VANTORELS_VECTORISE __attribute__((optimize("tree-vectorize"))) // clang vectorises at -O2 anyway
#else
#define VANTORELS_VECTORISE
#endif
VANTORELS_VECTORISE static void blendRows(Uint8* base, int pitch, int x0, int y0, int x1, int y1,
                                          SDL_Color color) {
    Uint32 a = color.a, ia = 255 - a;
    // Red and blue sit 16 bits apart and are multiplied in one go. A channel's sum is at most 255
    // * 255 + 128 = 65153, which fits in 16 bits, so nothing carries from blue into red.
    Uint32 srb = ((Uint32(color.r) << 16) | color.b) * a, sg = (Uint32(color.g) << 8) * a;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + y * pitch);
        for (int x = x0; x < x1; ++x) {
            Uint32 d = row[x];
            // The added constant is 128 in each channel, which rounds before the shift by 8. Black
            // at alpha 128 over white gives (255 * 127 + 128) >> 8 = 127.
            Uint32 rb = (((d & 0xFF00FF) * ia + srb + 0x800080) >> 8) & 0xFF00FF;
            Uint32 g = (((d & 0x00FF00) * ia + sg + 0x008000) >> 8) & 0x00FF00;
            row[x] = 0xFF000000 | rb | g;
        }
    }
}

// False means that the target cannot be written directly and the caller must draw through SDL.
// True means that the box is dealt with, also when clipping leaves nothing of it.
bool Renderer::blendDirect(const SDL_FRect& dst, SDL_Color color) {
    if (!target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // Edges are rounded, not sizes, so two boxes that share an edge meet without a gap or an
    // overlap: x 10.4 with width 20.2 covers columns 10 to 30. The right and bottom bounds are
    // exclusive.
    int x0 = std::max(0, int(std::lround(dst.x))), y0 = std::max(0, int(std::lround(dst.y)));
    int x1 = std::min(target_->w, int(std::lround(dst.x + dst.w))),
        y1 = std::min(target_->h, int(std::lround(dst.y + dst.h)));
    // SDL's own clip does not reach these writes, so the rectangle saved by pushClip and popClip
    // is applied by hand.
    if (clipped_) {
        x0 = std::max(x0, clipPixels_.x);
        y0 = std::max(y0, clipPixels_.y);
        x1 = std::min(x1, clipPixels_.x + clipPixels_.w);
        y1 = std::min(y1, clipPixels_.y + clipPixels_.h);
    }
    if (x1 <= x0 || y1 <= y0 || color.a == 0) return true;
    SDL_RenderFlush(r_); // what the renderer has queued lies below this box
    if (color.a == 255) {
        // Plain stores: what is filled is usually drawn over next, so it should stay in cache.
        Uint32 px = 0xFF000000u | (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
        auto* base = static_cast<Uint8*>(target_->pixels);
        for (int y = y0; y < y1; ++y)
            std::fill_n(reinterpret_cast<Uint32*>(base + y * target_->pitch) + x0, x1 - x0, px);
    } else {
        blendRows(static_cast<Uint8*>(target_->pixels), target_->pitch, x0, y0, x1, y1, color);
    }
    return true;
}

// Picks the surface for a command and sets `key` to the name its texture is cached under. A mask
// takes precedence over greyscale. The key has to follow the surface really chosen, or the
// fallback would be stored as the masked picture.
SDL_Surface* Renderer::pictureOf(const DrawCommand& c, std::string& key) {
    SDL_Surface* s = nullptr;
    key = c.path;
    if (!c.mask.empty()) {
        s = media_.masked(c.path, c.mask);
        key = "mask:" + c.path + "|" + c.mask;
    } else if (c.greyscale) {
        s = media_.greyscale(c.path);
        key = "grey:" + c.path;
    } else {
        s = media_.picture(c.path);
    }
    if (!s && !c.mask.empty()) {
        s = media_.picture(c.path); // a missing mask shows the picture whole
        key = c.path;
    }
    return s;
}

void Renderer::image(const DrawCommand& c) {
    SDL_Color tint = toSdl(c.color);
    if (c.path.empty()) {
        if (c.greyscale) {
            // Same weights as Media::greyscale, so grey boxes and grey pictures agree in
            // brightness.
            Uint8 l = Uint8((tint.r * 77 + tint.g * 150 + tint.b * 29 + 128) >> 8);
            tint.r = tint.g = tint.b = l;
        }
        if (!c.style.plain() && !c.filled)
            dressed(c, tint, nullptr, nullptr);
        else
            fill(c, tint, nullptr);
        return;
    }
    std::string key;
    SDL_Surface* s = pictureOf(c, key);
    SDL_Texture* t = surfaceTexture(key, s);
    // Styling applies to whole boxes only; a partly filled picture is drawn without it.
    if (t && !c.style.plain() && !c.filled) {
        const bool edges = c.style.outline > 0 || c.style.hasShadow();
        // Drawn straight into the target, the picture's own texels make its silhouette.
        SDL_Texture* silhouette = nullptr;
        // The texture can serve as its own silhouette only for the unaltered picture, since masked
        // and grey ones have other keys. Otherwise the white version is fetched.
        if (edges)
            silhouette = key == c.path && copiesDirectly(t) ? t
                                                             : surfaceTexture("sil:" + c.path, media_.silhouette(c.path));
        dressed(c, tint, t, silhouette);
    } else if (t) {
        fill(c, tint, t);
    } else {
        // Reached when the picture is missing and also when its texture could not be created.
        placeholder(c, tint);
    }
}

void Renderer::placeholder(const DrawCommand& c, SDL_Color tint) {
    SDL_Color base = placeholderColor(c.path);
    auto mod = [&](SDL_Color k, float scale) {
        return SDL_Color{Uint8(float(k.r) * scale * float(tint.r) / 255),
                         Uint8(float(k.g) * scale * float(tint.g) / 255),
                         Uint8(float(k.b) * scale * float(tint.b) / 255), tint.a};
    };
    if (c.greyscale) base.r = base.g = base.b = Uint8((base.r * 77 + base.g * 150 + base.b * 29 + 128) >> 8);
    fill(c, mod(base, 0.6f), nullptr);
    DrawCommand inner = c;
    // At most 3 pixels and never more than a sixth of the shorter side, so a 12 x 12 box gets a
    // border of 2. The whole box is filled darker first and the inner one over it.
    float border = std::min(3.0f, std::min(c.size.x, c.size.y) / 6);
    inner.size = {std::max(0.0f, c.size.x - 2 * border), std::max(0.0f, c.size.y - 2 * border)};
    fill(inner, mod(base, 1.0f), nullptr);
    std::string label = placeholderLabel(c.path);
    // The label must fit both ways, at an estimated 0.62 of the size per byte. In a box 100 x 40
    // ten bytes allow 16.1 by width and 12 by height, so 12 is used. Below 6 the label is left
    // out, and 32 is the limit.
    float px = std::min(c.size.y * 0.3f, c.size.x / (0.62f * float(std::max<size_t>(1, label.size()))));
    if (px >= 6) textAt(c, label, {}, int(std::min(px, 32.0f)), {255, 255, 255, tint.a}, true);
}

void Renderer::textAt(const DrawCommand& box, const std::string& s, const std::string& font, int px,
                      SDL_Color color, bool centred, bool tint) {
    TTF_Font* f = media_.font(font, px);
    if (!f) {
        // No font at all: a row of boxes keeps the layout readable.
        size_t n = std::max<size_t>(1, utf8::length(s));
        DrawCommand cell = box;
        float w = box.size.x / float(n);
        for (size_t i = 0; i < n; ++i) {
            cell.size = {w * 0.8f, box.size.y * 0.7f};
            // Offsets run from the centre of the box along its rotated axis: four cells in a box
            // 100 wide are 20 wide each, with centres at -37.5, -12.5, 12.5 and 37.5.
            float off = (float(i) + 0.5f) * w - box.size.x / 2;
            float a = box.angle * kPi / 180;
            cell.center = {box.center.x + off * std::cos(a), box.center.y + off * std::sin(a)};
            cell.filled = false;
            fill(cell, {color.r, color.g, color.b, Uint8(color.a / 2)}, nullptr);
        }
        return;
    }
    TextEntry* e = textEntry(s, font, px, color, tint);
    lastText_ = e;
    if (!e || !e->texture) return;
    SDL_FRect dst = textRect(box, *e, centred);
    // The glyphs were rendered fully opaque, so the fade is applied here. It is set on every draw
    // because the texture may be shared by texts of different alpha.
    SDL_SetTextureAlphaMod(e->texture, color.a);
    // A null centre turns the copy about the middle of `dst`, which textRect has already placed
    // for the box's angle.
    if (box.angle == 0)
        SDL_RenderCopyF(r_, e->texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(r_, e->texture, nullptr, &dst, box.angle, nullptr, SDL_FLIP_NONE);
}

// Glyphs are drawn in their colour, so only a fade modulates the texture; a text in a
// new colour is drawn anew. Null without a font.
Renderer::TextEntry* Renderer::textEntry(const std::string& s, const std::string& font, int px, SDL_Color color,
                                         bool tint) {
    TTF_Font* f = media_.font(font, px);
    if (!f) return nullptr;
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%02X%02X%02X", color.r, color.g, color.b);
    // Only a text with colour glyphs draws differently tinted: others share one entry.
    tint = tint && mayHoldColourGlyphs(s);
    // Everything that changes the rendered pixels is part of the key; alpha is not, so a fading
    // text keeps its texture. "Play" in white at 16 pixels in the unnamed font gives
    // "16|FFFFFF||Play".
    std::string key = std::to_string(px) + (tint ? "|t" : "|") + rgb + "|" + font + "|" + s;
    TextEntry& e = texts_[key];
    // Marks the entry as in use, which keeps the sweep at the end of draw() from freeing it.
    e.used = frame_;
    if (!e.texture) {
        SDL_Surface* surf = renderRuns(font, px, s, {color.r, color.g, color.b, 255}, tint);
        ++textRenders_;
        // The entry stays without a texture, so the next request renders it again.
        if (!surf) return &e;
        e.texture = SDL_CreateTextureFromSurface(r_, surf);
        e.w = surf->w;
        e.h = surf->h;
        SDL_FreeSurface(surf);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    return &e;
}

// Left edge and top of the box (rotated with it), unless centred; the run's own size,
// scaled to the box's height unless centred.
SDL_FRect Renderer::textRect(const DrawCommand& box, const TextEntry& e, bool centred) const {
    float scale = centred ? 1.0f : box.size.y / float(std::max(1, e.h));
    float w = float(e.w) * scale, h = float(e.h) * scale;
    float a = box.angle * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    // The shift that brings the left edges together: a run 120 x 20 in a box 200 x 30 is scaled by
    // 1.5 to 180 x 30, so its centre moves by (180 - 200) / 2 = -10. The shift is then rotated
    // with the box.
    float ox = centred ? 0 : (w - box.size.x) / 2, oy = centred ? 0 : (h - box.size.y) / 2;
    SDL_FPoint mid{box.center.x + ox * cs - oy * sn, box.center.y + ox * sn + oy * cs};
    return {mid.x - w / 2, mid.y - h / 2, w, h};
}

void Renderer::text(const DrawCommand& c) {
    int px = int(c.fontPixels + 0.5f);
    if (px < 1 || c.size.y < 0.5f) return;
    textAt(c, c.text, c.font, px, toSdl(c.color), false, c.tintGlyphs);
}

void Renderer::pushClip(const Rect& r) {
    // Each entry is already cut by those beneath it, so the top of the stack is the complete clip.
    Rect clip = clips_.empty() ? r : clips_.back().intersect(r);
    clips_.push_back(clip);
    SDL_Rect rect = clipPixels(clip);
    // While only a region is redrawn, no clip may let drawing out of it. Without an overlap the
    // clip becomes kNothing.
    if (inRegion_ && !SDL_IntersectRect(&rect, &region_, &rect)) rect = kNothing;
    SDL_RenderSetClipRect(r_, &rect);
    clipPixels_ = rect;
    clipped_ = true;
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, inRegion_ ? &region_ : nullptr);
        clipPixels_ = region_;
        clipped_ = inRegion_;
    } else {
        // Pushing the top again restores SDL's clip and the saved pixel rectangle through one
        // path. It was already cut by the entries below, so the second intersection changes
        // nothing.
        Rect top = clips_.back();
        clips_.pop_back();
        pushClip(top);
    }
}

void Renderer::command(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Rect:
        fill(c, toSdl(c.color), nullptr);
        break;
    case DrawCommand::Kind::Image:
        image(c);
        break;
    case DrawCommand::Kind::Text:
        text(c);
        break;
    case DrawCommand::Kind::PushClip:
        pushClip(c.clip);
        break;
    case DrawCommand::Kind::PopClip:
        popClip();
        break;
    case DrawCommand::Kind::Ellipse: {
        std::vector<Corner> fan{{0.5f, 0.5f}};
        // The centre and 37 rim points, 10 degrees apart; the last repeats the first and closes
        // the outline with 36 triangles.
        for (int i = 0; i <= 36; ++i) {
            float a = float(i) * 2 * kPi / 36;
            fan.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        polygon(c, fan, toSdl(c.color), nullptr);
        break;
    }
    }
}

// A window's renderer keeps nothing between frames: every command, every frame.
void Renderer::drawEverything(const DrawList& list, Color background) {
    // Clip state left by an earlier frame, or by a list with unmatched pushes, must not cut into
    // this one.
    SDL_RenderSetClipRect(r_, nullptr);
    clips_.clear();
    clipped_ = false;
    inRegion_ = false;
    // A first box that covers the whole screen opaquely is the clear.
    bool covered = false;
    if (!list.commands.empty()) {
        const DrawCommand& c = list.commands.front();
        // Each condition rules out a box that could let the background show: a partial fill,
        // styling, rotation, alpha below 255 or an edge inside the screen. Any doubt costs only
        // one extra clear.
        covered =
            (c.kind == DrawCommand::Kind::Rect || (c.kind == DrawCommand::Kind::Image && c.path.empty())) &&
            !c.filled && c.style.plain() && c.angle == 0 && c.color.a8() == 255 && c.center.x - c.size.x / 2 <= 0 &&
            c.center.y - c.size.y / 2 <= 0 && c.center.x + c.size.x / 2 >= float(list.width) &&
            c.center.y + c.size.y / 2 >= float(list.height);
    }
    if (!covered) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, background.r8(), background.g8(), background.b8(), 255);
        SDL_RenderClear(r_);
    }
    for (const DrawCommand& c : list.commands) command(c);
    SDL_RenderSetClipRect(r_, nullptr);
}

// Chooses between a full redraw and an update of the changes, then frees stale texts. When nothing
// changed it returns before that sweep.
void Renderer::draw(const DrawList& list, Color background) {
    const bool persistent = target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (!persistent) {
        ++frame_;
        ++framesDrawn_;
        drawEverything(list, background);
    } else if (!drawChanges(list, background)) {
        return; // the target holds this frame's pixels already
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last used in frame 100 is kept through frame 220 and freed in frame 221. Erasing
        // returns the next iterator, so the loop advances only in the other branch.
        if (frame_ - it->second.used > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else
            ++it;
    }
}

} // namespace platform::sdl
