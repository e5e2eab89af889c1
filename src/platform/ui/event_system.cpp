/*
 * Turns raw input events into calls on the handler interfaces that components implement. Events
 * reach dispatch either from the queue, through processFrame, or straight from tapAt and dragAt. A
 * press looks up its handlers once and keeps them in refs, so later moves and the release go to
 * those components and not to whatever the pointer is over by then. The functions in namespace ui
 * drive the same path by object path or screen point, and throw UiTestError when the object can't
 * be used.
 */
#include "platform/ui/event_system.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {
// Climbs from the object to the root and takes the first live, enabled component that implements
// H, in component order within one object. The pair holds the same component twice because the
// handler interfaces don't derive from Component: the first half can be kept in a Ref, the second
// is called. A null start gives two nulls.
template <class H> std::pair<Component*, H*> handlerAbove(Object* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled() || c->destroyed()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) return {c.get(), h};
        }
    return {nullptr, nullptr};
}
template <class H> H* as(const Ref<Component>& r) {
    return r ? dynamic_cast<H*>(r.get()) : nullptr;
}
} // namespace

void EventSystem::processFrame() {
    Input& in = ui_.input();
    in.beginFrame();
    for (auto& e : in.takePending())
        dispatch(e);
}

void EventSystem::dispatch(const InputEvent& e) {
    using T = InputEvent::Type;
    // Input is updated before routing, so a handler that reads it during the call finds this event
    // already applied. For KeyUp this is the only effect.
    ui_.input().apply(e);
    switch (e.type) {
    case T::PointerDown:
        pointerDown(e.position);
        break;
    case T::PointerMove:
        pointerMove(e.position);
        break;
    case T::PointerUp:
        pointerUp(e.position);
        break;
    case T::Wheel:
        wheel(e.position, e.wheel);
        break;
    case T::KeyDown:
        if (auto* f = as<KeyboardFocusHandler>(focused_)) f->onKey(e.key);
        break;
    case T::TextInput:
        if (auto* f = as<KeyboardFocusHandler>(focused_)) f->onText(e.text);
        break;
    case T::Focus:
        ui_.engine().applicationFocus(e.flag);
        break;
    case T::Pause:
        ui_.engine().applicationPause(e.flag);
        break;
    case T::KeyUp:
        break;
    }
}

void EventSystem::setFocus(Component* c) {
    if (focused_.get() == c) return;
    if (auto* old = as<KeyboardFocusHandler>(focused_)) {
        // The ref is cleared before the old handler is told, so focused() returns null during
        // onFocus(false). A null component ends here with nothing focused.
        focused_.reset();
        old->onFocus(false);
    }
    focused_ = Ref<Component>(c);
    if (auto* now = as<KeyboardFocusHandler>(focused_)) now->onFocus(true);
}

bool EventSystem::pointerOverUi(Vec2 screen) {
    return ui_.topTargetAt(screen) != nullptr;
}

void EventSystem::pointerDown(Vec2 p) {
    Graphic* hit = ui_.topTargetAt(p);
    Object* target = hit ? &hit->gameObject() : nullptr;
    pressed_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPos_ = lastPos_ = p;
    pressTarget_ = Ref<Object>(target);
    // Each kind of handler is looked up on its own, so one press can serve several components: a
    // click handler on a child and a drag handler on its parent, say. All are found before any
    // callback runs.
    auto [downC, down] = handlerAbove<PointerDownHandler>(target);
    auto [clickC, click] = handlerAbove<PointerClickHandler>(target);
    auto [dragC, drag] = handlerAbove<DragHandler>(target);
    downHandler_ = Ref<Component>(downC);
    clickHandler_ = Ref<Component>(clickC);
    dragHandler_ = Ref<Component>(dragC);
    auto [focusC, focus] = handlerAbove<KeyboardFocusHandler>(target);
    // Pressing where no focus handler is found passes null, which takes the focus away from the
    // current field.
    setFocus(focusC);
    PointerEvent ev{p, p, {}, {}, target};
    if (down) down->onPointerDown(ev);
}

void EventSystem::pointerMove(Vec2 p) {
    if (!pressed_) return;
    Vec2 d = p - pressPos_;
    PointerEvent ev{p, pressPos_, p - lastPos_, {}, pressTarget_.get()};
    // The distance is measured from the press, not from the last move, and compared squared: a
    // move of (6, 8) gives 36 + 64 = 100 and just starts a drag. Without a drag handler no drag
    // starts, and the click stays possible however far the pointer travels.
    if (!dragging_ && dragHandler_ && d.x * d.x + d.y * d.y >= kDragThreshold * kDragThreshold) {
        dragging_ = true;
        eligibleForClick_ = false;
        if (auto* h = as<DragHandler>(dragHandler_)) h->onBeginDrag(ev);
    }
    if (dragging_)
        if (auto* h = as<DragHandler>(dragHandler_)) h->onDrag(ev);
    lastPos_ = p;
}

void EventSystem::pointerUp(Vec2 p) {
    if (!pressed_) return;
    // A release away from the last known point counts as a move first, so a jump past the
    // threshold still becomes a drag and cancels the click. This must come before pressed_ is
    // cleared, or pointerMove would return at once.
    if (p != lastPos_) pointerMove(p);
    pressed_ = false;
    PointerEvent ev{p, pressPos_, p - lastPos_, {}, pressTarget_.get()};
    if (auto* up = as<PointerUpHandler>(downHandler_)) up->onPointerUp(ev);
    if (eligibleForClick_ && clickHandler_) {
        Graphic* hit = ui_.topTargetAt(p);
        auto [releaseC, release] = handlerAbove<PointerClickHandler>(hit ? &hit->gameObject() : nullptr);
        // The click needs the release to resolve to the same component as the press. Sliding from
        // one child of a button to another still clicks; sliding onto a different button doesn't.
        if (releaseC == clickHandler_.get() && release) release->onPointerClick(ev);
    }
    if (dragging_)
        if (auto* h = as<DragHandler>(dragHandler_)) h->onEndDrag(ev);
    dragging_ = false;
    downHandler_.reset();
    clickHandler_.reset();
    dragHandler_.reset();
}

void EventSystem::wheel(Vec2 p, Vec2 delta) {
    Graphic* hit = ui_.topTargetAt(p);
    auto [c, h] = handlerAbove<ScrollHandler>(hit ? &hit->gameObject() : nullptr);
    PointerEvent ev{p, p, {}, delta, hit ? &hit->gameObject() : nullptr};
    if (h) h->onScroll(ev);
}

Graphic* EventSystem::tapAt(Vec2 screen) {
    ui_.layout(); // code may have changed the screen since the frame began
    // Looked up before dispatching, because the handlers may change what is on screen.
    Graphic* hit = ui_.topTargetAt(screen);
    InputEvent e;
    e.position = screen;
    e.type = InputEvent::Type::PointerDown;
    dispatch(e);
    e.type = InputEvent::Type::PointerUp;
    dispatch(e);
    return hit;
}

void EventSystem::dragAt(Vec2 from, Vec2 to, int steps) {
    ui_.layout();
    InputEvent e;
    e.type = InputEvent::Type::PointerDown;
    e.position = from;
    dispatch(e);
    // At least one step, which avoids a division by zero. From x = 0 to 100 in 5 steps the moves
    // land on 20, 40, 60, 80 and 100.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        e.type = InputEvent::Type::PointerMove;
        e.position = from + (to - from) * (float(i) / float(steps));
        dispatch(e);
    }
    e.type = InputEvent::Type::PointerUp;
    e.position = to;
    dispatch(e);
}

// ---- screen tests ---------------------------------------------------------------------

namespace ui {
Object& require(Engine& engine, std::string_view path) {
    Object* o = engine.find(path);
    if (!o) throw UiTestError("no active object at '" + std::string(path) + "'");
    return *o;
}

Vec2 screenCenterOf(Engine& engine, const Object& object) {
    auto& sys = UiSystem::of(engine);
    sys.layout();
    const UiNode* n = sys.node(object);
    if (!n) return {};
    return n->toScreen.apply(n->rect.center());
}

void tap(Engine& engine, std::string_view path) {
    Object& o = require(engine, path);
    auto& sys = UiSystem::of(engine);
    sys.layout();
    const UiNode* n = sys.node(o);
    if (!n || n->rect.empty()) throw UiTestError("'" + std::string(path) + "' has no area on screen");
    Vec2 c = n->toScreen.apply(n->rect.center());
    Graphic* hit = sys.topTargetAt(c);
    bool inside = false;
    // The hit may be the object itself or a descendant, such as a label inside a button, so the
    // search climbs from the hit towards the root.
    for (Object* p = hit ? &hit->gameObject() : nullptr; p && !inside; p = p->parent())
        inside = p == &o;
    if (!inside)
        throw UiTestError(
            "'" + std::string(path) + "' is covered by " +
            (hit ? "'" + hit->gameObject().path() + "'" : std::string("nothing that takes taps")));
    sys.events().tapAt(c);
}

void queueTap(Engine& engine, Vec2 screen) {
    Input& in = UiSystem::of(engine).input();
    in.queue(InputEvent::pointer(InputEvent::Type::PointerDown, screen));
    in.queue(InputEvent::pointer(InputEvent::Type::PointerUp, screen));
}

void queueKey(Engine& engine, Key key) {
    Input& in = UiSystem::of(engine).input();
    in.queue(InputEvent::keyDown(key));
    in.queue(InputEvent::keyUp(key));
}

// Calls the button directly with no hit test, so unlike tap it also works on a button that
// something else covers.
void click(Engine& engine, std::string_view path) {
    Object& o = require(engine, path);
    auto* b = o.getComponent<Button>();
    if (!b) throw UiTestError("'" + std::string(path) + "' has no button");
    b->click();
}
} // namespace ui

} // namespace platform
