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
    // Headless, a town with no bubble shown has nothing to measure: no layout for it.
    if (platform::shortcutsOn(engine()) &&
        std::none_of(bubbles.begin(), bubbles.end(), [](const auto& ref) { return ref && ref->activeInHierarchy(); })) {
        platform::SkippedLayout::note(engine());
        return;
    }
    const platform::Rect window = ui.screenRectOf(*view);
    for (auto& ref : bubbles) {
        platform::Object* b = ref.get();
        if (!b || !b->activeInHierarchy() || !ui.node(*b)) continue;
        const platform::Rect r = ui.screenRectOf(*b);
        const float width = r.xMax - r.xMin;
        if (width <= 0 || width > window.xMax - window.xMin) continue;
        // Where the bubble would stand over its knight, in screen pixels.
        const float scale = width / b->transform.sizeDelta.x;
        const float home = r.xMin - b->transform.anchoredPosition.x * scale;
        // A knight out of sight keeps its bubble over its head, out of sight too.
        const float centre = home + width / 2;
        if (centre < window.xMin || centre > window.xMax) {
            if (b->transform.anchoredPosition.x != 0) b->transform.anchoredPosition.x = 0;
            continue;
        }
        float shift = 0;
        if (home < window.xMin) shift = window.xMin - home;
        if (home + width > window.xMax) shift = window.xMax - home - width;
        const float x = shift / scale;
        if (b->transform.anchoredPosition.x != x) b->transform.anchoredPosition.x = x;
    }
}
