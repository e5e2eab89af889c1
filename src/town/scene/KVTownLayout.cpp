#include "town/scene/KVTownLayout.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/shortcuts.h"
#include "platform/ui/skipped_layout.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

void KVTownLayout::arrange() {
    for (Place& p : places) {
        platform::Object* place = p.place.get();
        platform::Object* ground = p.ground.get();
        if (place && ground && ground->activeSelf() != place->activeSelf()) ground->setActive(place->activeSelf());
    }
    stackColumns();
    keepBubblesInView();
}

void KVTownLayout::stackColumns() {
    for (Column& c : columns) {
        float y = c.top.y;
        for (auto& ref : c.widgets) {
            platform::Object* w = ref.get();
            if (!w || !w->activeSelf()) continue;
            auto& t = w->transform;
            t.anchorMin = t.anchorMax = {0, 1};
            t.pivot = {0.5f, 0.5f};
            const platform::Vec2 at{c.top.x, -y};
            if (t.anchoredPosition.x != at.x || t.anchoredPosition.y != at.y) t.anchoredPosition = at;
            y += c.step;
        }
    }
}

// A bubble drawn past the map's edge is cut by the map's window; it slides back along
// its knight's head until it fits, and back over the head once there is room again.
void KVTownLayout::keepBubblesInView() {
    platform::Object* view = mapView.get();
    if (!view) return;
    auto& ui = platform::UiSystem::of(engine());
    if (!ui.node(*view)) return;
    // Headless, the rects are worked out from the transforms where they can be (no layout
    // for a town that talks), and a town with no bubble shown has nothing to measure.
    const bool headless = platform::shortcutsOn(engine());
    if (headless && std::none_of(bubbles.begin(), bubbles.end(),
                                 [](const auto& ref) { return ref && ref->activeInHierarchy(); })) {
        platform::SkippedLayout::note(engine());
        return;
    }
    struct Seen {
        platform::Object* bubble;
        platform::Rect rect;
    };
    Seen seen[8];
    size_t count = 0;
    platform::Rect window;
    bool plain = headless && !ui.laidOutThisFrame() && bubbles.size() <= std::size(seen) &&
                 ui.plainScreenRectOf(*view, window);
    for (auto& ref : bubbles) {
        if (!plain) break;
        platform::Object* b = ref.get();
        if (!b || !b->activeInHierarchy()) continue;
        seen[count] = {b, {}};
        plain = ui.plainScreenRectOf(*b, seen[count++].rect);
    }
    if (!plain) {
        window = ui.screenRectOf(*view);
        for (auto& ref : bubbles) {
            platform::Object* b = ref.get();
            if (b && b->activeInHierarchy() && ui.node(*b)) keepInWindow(*b, ui.screenRectOf(*b), window);
        }
        return;
    }
    // Without the shortcut the rects would have come from a layout made here.
    platform::SkippedLayout::note(engine());
    for (size_t i = 0; i < count; ++i)
        keepInWindow(*seen[i].bubble, seen[i].rect, window);
}

void KVTownLayout::keepInWindow(platform::Object& b, const platform::Rect& r, const platform::Rect& window) {
    const float width = r.xMax - r.xMin;
    if (width <= 0 || width > window.xMax - window.xMin) return;
    // Where the bubble would stand over its knight, in screen pixels.
    const float scale = width / b.transform.sizeDelta.x;
    const float home = r.xMin - b.transform.anchoredPosition.x * scale;
    // A knight out of sight keeps its bubble over its head, out of sight too.
    const float centre = home + width / 2;
    if (centre < window.xMin || centre > window.xMax) {
        if (b.transform.anchoredPosition.x != 0) b.transform.anchoredPosition.x = 0;
        return;
    }
    float shift = 0;
    if (home < window.xMin) shift = window.xMin - home;
    if (home + width > window.xMax) shift = window.xMax - home - width;
    const float x = shift / scale;
    if (b.transform.anchoredPosition.x != x) b.transform.anchoredPosition.x = x;
}
