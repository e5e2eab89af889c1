// Frames on a persistent software target. The last list and what each of its commands
// touched are kept; a new list is compared command by command, and only the pixels of
// the commands that changed (before and after) are drawn again. A region is drawn from
// scratch: the last opaque box that covers it (or the background), then every command
// that reaches into it, cut to it. Plain boxes and dressed boxes without a picture are
// cut exactly; anything drawn from a texture or as another shape is never cut by a
// region, which grows to hold it whole, so each pixel comes out as a whole redraw would
// make it.
#include "platform/sdl/pixels.h"
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kMargin = 2; // pixels around a command's box, for the rounding of its edges
constexpr size_t kNone = size_t(-1);


bool isClip(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip;
}

// Drawn with its style (rounded, gradient, outline, shadow, slices) as triangles.
bool isDressed(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Image && !c.style.plain() && !c.filled;
}

// A plain box on the direct path: its pixels are exactly its rounded box, cut by any clip.
bool plainBox(const DrawCommand& c) {
    const bool box = c.kind == DrawCommand::Kind::Rect || (c.kind == DrawCommand::Kind::Image && c.path.empty());
    return box && !isDressed(c) && c.angle == 0 && !c.flipX && !c.flipY &&
           !(c.filled && c.fillMethod == FillMethod::Radial360 && c.fillAmount < 1);
}

// Drawn the same inside a clip as without one: plain boxes, and dressed boxes without a
// picture (triangles of flat or graded colour, each pixel from its own position).
bool cutExactly(const DrawCommand& c) {
    return plainBox(c) || (isDressed(c) && c.path.empty());
}

// The pixels a plain, whole, opaque box stores, rounded as the direct fill rounds them.
SDL_Rect boxPixels(const DrawCommand& c) {
    float x = c.center.x + (0.0f - 0.5f) * c.size.x, y = c.center.y + (0.0f - 0.5f) * c.size.y;
    int x0 = int(std::lround(x)), y0 = int(std::lround(y));
    int x1 = int(std::lround(x + c.size.x)), y1 = int(std::lround(y + c.size.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Bounds of a w x h box centred at (cx, cy), turned by `degrees`.
SDL_FRect turned(float cx, float cy, float w, float h, float degrees) {
    float a = degrees * kPi / 180, cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    float hw = (std::fabs(w) * cs + std::fabs(h) * sn) / 2, hh = (std::fabs(w) * sn + std::fabs(h) * cs) / 2;
    return {cx - hw, cy - hh, 2 * hw, 2 * hh};
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

// The command's box, its outline and shadow, and the glyphs of its text or of a missing
// picture's label, which may stand out of the box; widened by a margin and cut to the
// screen.
SDL_Rect Renderer::reach(const DrawCommand& c) {
    if (isClip(c)) return {0, 0, 0, 0};
    SDL_FRect r = turned(c.center.x, c.center.y, c.size.x, c.size.y, c.angle);
    if (isDressed(c)) { // the outline and the shadow stand out of the box
        const BoxStyle& st = c.style;
        float grow = std::max(0.0f, st.outline) + (st.hasShadow() ? std::max(0.0f, st.shadowBlur) : 0.0f);
        r = turned(c.center.x, c.center.y, c.size.x + 2 * grow, c.size.y + 2 * grow, c.angle);
        if (st.hasShadow())
            r = unite(r, turned(c.center.x + st.shadowOffset.x, c.center.y + st.shadowOffset.y, c.size.x + 2 * grow,
                                c.size.y + 2 * grow, c.angle));
    }
    const TextEntry* e = nullptr;
    bool centred = false;
    if (c.kind == DrawCommand::Kind::Text) {
        int px = int(c.fontPixels + 0.5f);
        if (px < 1 || c.size.y < 0.5f) return {0, 0, 0, 0};
        e = textEntry(c.text, c.font, px, toSdl(c.color));
    } else if (c.kind == DrawCommand::Kind::Image && !c.path.empty() &&
               (!media_.tried(c.path) || (!c.mask.empty() && !media_.tried(c.mask)))) {
        // Not decoded yet, and perhaps never drawn (under an opaque box, out of its clip):
        // room for the label a missing picture shows, whatever its font, instead of
        // decoding the picture to know.
        const std::string label = placeholderLabel(c.path);
        float px = std::min(c.size.y * 0.3f, c.size.x / (0.62f * float(std::max<size_t>(1, label.size()))));
        if (px >= 6) {
            px = std::min(px, 32.0f);
            r = unite(r, turned(c.center.x, c.center.y, 2 * px * float(label.size()), 2 * px, c.angle));
        }
    } else if (c.kind == DrawCommand::Kind::Image && !c.path.empty()) {
        std::string key;
        SDL_Surface* picture = pictureOf(c, key);
        if (!surfaceTexture(key, picture)) { // a placeholder and its label
            std::string label = placeholderLabel(c.path);
            float px = std::min(c.size.y * 0.3f, c.size.x / (0.62f * float(std::max<size_t>(1, label.size()))));
            if (px >= 6) e = textEntry(label, {}, int(std::min(px, 32.0f)), {255, 255, 255, toSdl(c.color).a});
            centred = true;
        }
    }
    if (e && e->texture) {
        SDL_FRect t = textRect(c, *e, centred);
        r = unite(r, turned(t.x + t.w / 2, t.y + t.h / 2, t.w, t.h, c.angle));
    }
    SDL_Rect out{int(std::floor(r.x)) - kMargin, int(std::floor(r.y)) - kMargin, 0, 0};
    out.w = int(std::ceil(r.x + r.w)) + kMargin - out.x;
    out.h = int(std::ceil(r.y + r.h)) + kMargin - out.y;
    SDL_Rect screen{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&out, &screen, &out)) return {0, 0, 0, 0};
    return out;
}

// Every change of the list's length, of a clip, of the background or of the size is a
// whole redraw; otherwise each changed command marks where it was and where it is.
void Renderer::findDirty(const DrawList& list, Color background, DirtyRegions& dirty) {
    if (!haveLast_ || list.commands.size() != last_.commands.size() || !(background == lastBackground_) ||
        list.width != last_.width || list.height != last_.height) {
        dirty.addAll();
        return;
    }
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& now = list.commands[i];
        if (now == last_.commands[i]) continue;
        if (isClip(now) || isClip(last_.commands[i])) {
            dirty.addAll();
            return;
        }
        const SDL_Rect before = drawn_[i].reach, after = reach(now);
        dirty.add(float(before.x), float(before.y), float(before.x + before.w), float(before.y + before.h));
        dirty.add(float(after.x), float(after.y), float(after.x + after.w), float(after.y + after.h));
        drawn_[i].reach = after;
        drawn_[i].text = nullptr;
        drawn_[i].cuts.clear();
        last_.commands[i] = now;
    }
}

// The clip of every command, and the opaque plain boxes with the pixels they store.
void Renderer::prepare(const DrawList& list) {
    const SDL_Rect screen{0, 0, target_->w, target_->h};
    std::vector<SDL_Rect> stack;
    std::vector<Rect> boxes;
    covers_.clear();
    coverAt_.clear();
    drawn_.resize(list.commands.size());
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::PushClip) {
            boxes.push_back(boxes.empty() ? c.clip : boxes.back().intersect(c.clip));
            stack.push_back(clipPixels(boxes.back()));
        } else if (c.kind == DrawCommand::Kind::PopClip && !stack.empty()) {
            stack.pop_back();
            boxes.pop_back();
        }
        drawn_[i].clip = stack.empty() ? screen : stack.back();
        if (plainBox(c) && !c.filled && c.color.a8() == 255) {
            SDL_Rect painted = boxPixels(c);
            if (SDL_IntersectRect(&painted, &drawn_[i].clip, &painted)) {
                covers_.push_back(i);
                coverAt_.push_back(painted);
            }
        }
    }
}

// The last opaque box that paints all of the region; none when the background shows.
size_t Renderer::coverOf(const DrawList&, const SDL_Rect& region) const {
    for (size_t k = covers_.size(); k-- > 0;)
        if (contains(coverAt_[k], region)) return covers_[k];
    return kNone;
}

// Nothing of the command shows: cut to nothing, or under a later opaque box.
bool Renderer::hidden(size_t index, const SDL_Rect& visible) const {
    if (visible.w <= 0 || visible.h <= 0) return true;
    auto later = std::upper_bound(covers_.begin(), covers_.end(), index);
    for (auto it = later; it != covers_.end(); ++it)
        if (contains(coverAt_[size_t(it - covers_.begin())], visible)) return true;
    return false;
}

// The region grown until every command that cannot be cut exactly lies wholly in it or
// wholly out of it.
SDL_Rect Renderer::wholeTextures(const DrawList& list, SDL_Rect region) const {
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const SDL_Rect& r = drawn_[i].reach;
            if (r.w <= 0 || cutExactly(list.commands[i]) || !SDL_HasIntersection(&r, &region) || contains(region, r))
                continue;
            SDL_UnionRect(&region, &r, &region);
            grew = true;
        }
    }
    return region;
}

// The dirty rectangles grown to whole textures. Grown ones that meet become one, grown
// again, so no pixel is drawn twice in a frame: two small changes over one backdrop
// picture would otherwise each redraw all of it.
std::vector<SDL_Rect> Renderer::regions(const DrawList& list, const DirtyRegions& dirty) const {
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& r : dirty.rects()) out.push_back(wholeTextures(list, r));
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < out.size() && !merged; ++i)
            for (size_t k = i + 1; k < out.size(); ++k)
                if (SDL_HasIntersection(&out[i], &out[k])) {
                    SDL_UnionRect(&out[i], &out[k], &out[i]);
                    out[i] = wholeTextures(list, out[i]);
                    out.erase(out.begin() + long(k));
                    merged = true;
                    break;
                }
    }
    return out;
}

void Renderer::drawRegion(const DrawList& list, Color background, const SDL_Rect& region, bool whole) {
    inRegion_ = !whole;
    region_ = region;
    clips_.clear();
    clipped_ = inRegion_;
    clipPixels_ = region;
    SDL_RenderSetClipRect(r_, inRegion_ ? &region_ : nullptr);
    const size_t start = coverOf(list, region);
    if (start == kNone) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, background.r8(), background.g8(), background.b8(), 255);
        if (whole) {
            SDL_RenderClear(r_);
        } else {
            SDL_RenderFlush(r_);
            Uint32 px = 0xFF000000u | (Uint32(background.r8()) << 16) | (Uint32(background.g8()) << 8) | background.b8();
            auto* base = static_cast<Uint8*>(target_->pixels);
            for (int y = region.y; y < region.y + region.h; ++y)
                std::fill_n(reinterpret_cast<Uint32*>(base + y * target_->pitch) + region.x, region.w, px);
        }
    }
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (isClip(c)) {
            command(c);
            continue;
        }
        if (start != kNone && i < start) continue;
        SDL_Rect visible{0, 0, 0, 0};
        if (SDL_IntersectRect(&drawn_[i].reach, &region, &visible) && !SDL_IntersectRect(&visible, &drawn_[i].clip, &visible))
            visible = {0, 0, 0, 0};
        if (hidden(i, visible)) continue;
        lastText_ = nullptr;
        current_ = i;
        command(c);
        current_ = kNone;
        drawn_[i].text = lastText_;
    }
    inRegion_ = false;
    SDL_RenderSetClipRect(r_, nullptr);
    clipped_ = false;
}

bool Renderer::drawChanges(const DrawList& list, Color background) {
    DirtyRegions dirty(target_->w, target_->h);
    findDirty(list, background, dirty);
    if (dirty.empty()) return false;
    ++frame_;
    ++framesDrawn_;
    prepare(list);
    if (dirty.all()) {
        for (size_t i = 0; i < list.commands.size(); ++i) drawn_[i] = {reach(list.commands[i]), drawn_[i].clip, nullptr, {}};
        drawRegion(list, background, {0, 0, target_->w, target_->h}, true);
        last_ = list;
    } else {
        ++framesInPart_;
        for (Drawn& d : drawn_)
            if (d.text) d.text->used = frame_; // still on screen
        for (const SDL_Rect& r : regions(list, dirty)) drawRegion(list, background, r, false);
    }
    lastBackground_ = background;
    haveLast_ = true;
    return true;
}

} // namespace platform::sdl
