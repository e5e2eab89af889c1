/*
 * Places objects in the world and converts points between world, viewport and screen, the screen
 * having y down. Cameras and colliders both start from worldMatrixOf, which multiplies the
 * transforms of an object's ancestors. Layer names, sorting layer names and the trigger overlaps
 * live in the engine's state, so each engine has its own. The first collider to wake installs a
 * frame hook that compares overlaps with those of the previous check and reports the new ones.
 * Point raycasts collect the colliders under a world point and sort them topmost first.
 */
#include "platform/ui/world.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <array>
#include <set>

namespace platform {

// ---- cameras ----------------------------------------------------------------------------

Camera* Camera::main(Engine& engine) {
    engine.trackType<Camera>(); // asked for by every layout and world-to-screen conversion
    auto all = engine.findObjectsOfType<Camera>();
    for (auto* c : all)
        if (c->enabled() && c->gameObject().tag == "MainCamera") return c;
    for (auto* c : all)
        if (c->enabled()) return c;
    return nullptr;
}

Vec2 Camera::screen() const {
    return UiSystem::of(engine()).screenSize();
}

Affine Camera::worldToScreen() const {
    Vec2 s = screen();
    // Pixels per world unit: the size is half the visible height, so 2280 px at 11.4 gives 100.
    // The lower bound keeps a zero or negative size from dividing by zero or turning the view
    // over.
    float ppu = s.y / (2 * std::max(1e-4f, orthographicSize));
    Vec2 at = worldPositionOf(gameObject());
    // Read from right to left: the camera's position moves to the origin, units become pixels with
    // y turned downward, and the origin moves to the screen's centre. Only the position is used,
    // so rotating the camera's object does not rotate the view.
    return Affine::translate({s.x / 2, s.y / 2}) * Affine::scale({ppu, -ppu}) * Affine::translate(at * -1);
}

Affine Camera::defaultWorldToScreen(Vec2 s) {
    float ppu = s.y / (2 * kDefaultOrthographicSize);
    return Affine::translate({s.x / 2, s.y / 2}) * Affine::scale({ppu, -ppu});
}

Vec2 Camera::worldToScreenPoint(Vec2 w) const {
    return worldToScreen().apply(w);
}
Vec2 Camera::screenToWorldPoint(Vec2 p) const {
    return worldToScreen().inverse().apply(p);
}
Vec2 Camera::screenToViewportPoint(Vec2 p) const {
    Vec2 s = screen();
    // The viewport's y runs upward, so on a screen 2280 px high a y of 2280 becomes 0 and a y of
    // 570 becomes 0.75.
    return {p.x / s.x, 1 - p.y / s.y};
}
Vec2 Camera::viewportToScreenPoint(Vec2 v) const {
    Vec2 s = screen();
    return {v.x * s.x, (1 - v.y) * s.y};
}
Vec2 Camera::worldToViewportPoint(Vec2 w) const {
    return screenToViewportPoint(worldToScreenPoint(w));
}
Vec2 Camera::viewportToWorldPoint(Vec2 v) const {
    return screenToWorldPoint(viewportToScreenPoint(v));
}

Affine worldToScreenOf(Engine& engine) {
    if (auto* c = Camera::main(engine)) return c->worldToScreen();
    return Camera::defaultWorldToScreen(UiSystem::of(engine).screenSize());
}
Vec2 screenToWorld(Engine& engine, Vec2 screen) {
    return worldToScreenOf(engine).inverse().apply(screen);
}
Vec2 worldToScreen(Engine& engine, Vec2 world) {
    return worldToScreenOf(engine).apply(world);
}

Affine worldMatrixOf(const Object& object) {
    Affine m;
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->parent())
        chain.push_back(o);
    // The chain was gathered from the object up to its root; going backwards multiplies the root
    // first, so each node is placed in its parent's space.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        m = m * Affine::ofNode((*it)->transform.localPosition, (*it)->transform);
    return m;
}
Vec2 worldPositionOf(const Object& object) {
    return worldMatrixOf(object).apply({});
}

// ---- layers -------------------------------------------------------------------------------

namespace {
struct LayerNames {
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};
struct SortingLayerNames {
    std::vector<std::string> names{"Default"};
};
} // namespace

namespace layers {
int nameToLayer(Engine& engine, std::string_view name) {
    auto& l = engine.state<LayerNames>().names;
    // The index is the layer number. An empty slot is a free one and matches no name, not even an
    // empty one.
    for (size_t i = 0; i < l.size(); ++i)
        if (!l[i].empty() && l[i] == name) return int(i);
    return -1;
}
int add(Engine& engine, std::string name) {
    if (int existing = nameToLayer(engine, name); existing >= 0) return existing;
    auto& l = engine.state<LayerNames>().names;
    // Slots below 8 are kept for the built-in layers, so added names get 8 to 31. When these are
    // full the caller gets layer 0.
    for (size_t i = 8; i < l.size(); ++i)
        if (l[i].empty()) {
            l[i] = std::move(name);
            return int(i);
        }
    logError("no free object layer for ", name);
    return 0;
}
int mask(Engine& engine, std::initializer_list<std::string_view> names) {
    int m = 0;
    // Unknown names add no bit. "Default" (0) and "UI" (5) give 1 | 32 = 33.
    for (auto n : names)
        if (int l = nameToLayer(engine, n); l >= 0) m |= 1 << l;
    return m;
}
} // namespace layers

namespace sortingLayers {
void set(Engine& engine, std::vector<std::string> names) {
    // index() falls back to "Default", so the list must hold it; a list that already names it
    // keeps its own order.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    engine.state<SortingLayerNames>().names = std::move(names);
}
int index(Engine& engine, std::string_view name) {
    auto& n = engine.state<SortingLayerNames>().names;
    auto it = std::find(n.begin(), n.end(), name);
    if (it == n.end()) it = std::find(n.begin(), n.end(), "Default");
    return int(it - n.begin());
}
} // namespace sortingLayers

// ---- colliders ----------------------------------------------------------------------------

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    Affine m = worldMatrixOf(gameObject());
    // An object scaled to zero has no inverse matrix, and no point hits it.
    if (!m.invertible()) return false;
    // The point is taken into the object's own space, so a rotated or scaled box is tested by its
    // true shape. Points on the edge count as inside.
    Vec2 p = m.inverse().apply(world) - offset;
    return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

Rect BoxCollider2D::worldBounds() const {
    const Rect local{offset.x - size.x / 2, offset.y - size.y / 2, offset.x + size.x / 2, offset.y + size.y / 2};
    return transformBounds(worldMatrixOf(gameObject()), local);
}

namespace {
// The overlaps of the last check, by trigger and other collider; an entry whose
// colliders are gone is dropped at the next check.
struct TriggerState {
    bool installed = false;
    std::set<std::pair<const Collider2D*, const Collider2D*>> touching;
};

bool overlaps(const Rect& a, const Rect& b) {
    // Rects that only share an edge count as overlapping.
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

// Tests each active trigger against the other active colliders by their world bounds, not their
// exact shapes. A pair is reported when it was absent from the previous check, so colliders that
// part and meet again are reported again.
void checkTriggers(Engine& engine) {
    auto& state = engine.state<TriggerState>();
    std::vector<Collider2D*> all = engine.findObjectsOfType<Collider2D>();
    std::set<std::pair<const Collider2D*, const Collider2D*>> now;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    for (Collider2D* trigger : all) {
        if (!trigger->isTrigger || !trigger->isActiveAndEnabled()) continue;
        const Rect area = trigger->worldBounds();
        for (Collider2D* other : all) {
            if (other == trigger || &other->gameObject() == &trigger->gameObject() || !other->isActiveAndEnabled())
                continue;
            if (!overlaps(area, other->worldBounds())) continue;
            now.insert({trigger, other});
            // Held as Ref because a listener told earlier in this check may destroy either
            // collider.
            if (!state.touching.count({trigger, other})) entered.emplace_back(*trigger, *other);
        }
    }
    // The new set is stored before any listener runs; what listeners do to colliders is seen at
    // the next check.
    state.touching = std::move(now);
    for (auto& [trigger, other] : entered) {
        Collider2D* t = trigger.get();
        Collider2D* o = other.get();
        if (!t || !o) continue;
        // The list is copied as Refs first, since a listener may add or remove components of this
        // object while it is being walked.
        std::vector<Ref<Component>> listeners;
        for (auto& c : t->gameObject().components()) listeners.emplace_back(*c);
        for (auto& l : listeners)
            if (Component* c = l.get(); c && c->isActiveAndEnabled()) c->OnTriggerEnter2D(*o);
    }
}
} // namespace

void Collider2D::Awake() {
    // The flag is per engine, so many colliders still share a single hook and an entry is reported
    // once.
    auto& state = engine().state<TriggerState>();
    if (state.installed) return;
    state.installed = true;
    Engine& e = engine();
    e.trackType<Collider2D>(); // the check below looks them up every frame
    e.addFrameHook(FramePhase::Tweens, [&e] { checkTriggers(e); });
}

std::vector<RaycastHit2D> raycastAll(Engine& engine, Vec2 point, int layerMask) {
    struct Found {
        RaycastHit2D hit;
        int layer, order;
        size_t seq;
    };
    std::vector<Found> found;
    auto all = engine.findObjectsOfType<Collider2D>();
    for (size_t i = 0; i < all.size(); ++i) {
        Collider2D* c = all[i];
        // Masking with 31 keeps the shift within the 32 bits of the mask; kAll (-1) has them all
        // set.
        if (!c->enabled() || !(layerMask & (1 << (c->gameObject().layer & 31)))) continue;
        if (!c->overlapPoint(point)) continue;
        int layer = 0, order = 0;
        // The nearest Graphic, on the object itself or an ancestor, decides the drawing order.
        // Without one the collider sorts at layer 0, order 0.
        for (const Object* o = &c->gameObject(); o; o = o->parent())
            if (auto* g = o->getComponent<Graphic>()) {
                layer = sortingLayers::index(engine, g->sortingLayer);
                order = g->sortingOrder;
                break;
            }
        found.push_back({{c, point}, layer, order, i});
    }
    // Sorted from front to back. Equal layer and order fall to the later place in the lookup,
    // which is unique, so the result does not depend on how the sort treats ties.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.seq > b.seq;
    });
    std::vector<RaycastHit2D> out;
    for (auto& f : found)
        out.push_back(f.hit);
    return out;
}

RaycastHit2D raycast(Engine& engine, Vec2 point, int layerMask) {
    auto all = raycastAll(engine, point, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

} // namespace platform
