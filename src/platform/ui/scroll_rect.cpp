/*
 * Moves the content's anchored position inside the viewport from drags, the wheel, code and
 * leftover speed. Both rectangles come from bounds(), and calculateOffset() turns them into the
 * correction that brings the content back to the view's edges. Drag handlers place the content
 * directly, while Update() measures its speed during the drag, then glides or springs it once the
 * drag ends. Listeners hear of a move after it is made, with the new normalised position.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/engine/engine.h"
#include "platform/engine/shortcuts.h"
#include "platform/tween/smooth_damp.h"
#include "platform/ui/skipped_layout.h"
#include "platform/ui/ui_system.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {
// How far content may show past an edge when pulled `over` units beyond it: it grows ever more
// slowly and stays below viewSize. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100,
// about 35.5. The sign follows `over`.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

float& axisOf(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float minOf(const Rect& r, int a) {
    return a == 0 ? r.xMin : r.yMin;
}
float maxOf(const Rect& r, int a) {
    return a == 0 ? r.xMax : r.yMax;
}
} // namespace

Object* ScrollRect::viewportObject() const {
    return viewport ? viewport.get() : &gameObject();
}

// Gives both rectangles in the viewport's space. False means there is no content, or the viewport
// has no laid-out node; the rectangles are then not to be used.
bool ScrollRect::bounds(Rect& view, Rect& cb) const {
    Object* vp = viewportObject();
    Object* c = content.get();
    if (!vp || !c) return false;
    auto& ui = UiSystem::of(engine());
    // Headless, a list whose bounds can be worked out from the transforms reads them so:
    // the town's whole view is such a list, and the whole layout it asked for every frame
    // was most of a headless town frame. What else the layout owes waits for the next
    // read that lays out (a tap, a draw, a screen position, another list).
    Vec2 size;
    const bool plain = shortcutsOn(engine()) && c->parent() == vp && ui.plainRectOf(*vp, view) &&
                       ui.plainSizeDelta(*c, view, size);
    if (plain) SkippedLayout::note(engine());
    if (!plain) {
        ui.layoutIfStale();
        const UiNode* vn = ui.node(*vp);
        if (!vn) return false;
        view = vn->rect;
        size = c->transform.sizeDelta;
    }
    // Works on a copy, so a size worked out without a layout is never written back to the content.
    Transform placed = c->transform;
    placed.sizeDelta = size;
    Vec2 pos;
    Rect local;
    rectPlacement(placed, view, pos, local);
    Vec2 s = c->transform.localScale;
    cb = {pos.x + local.xMin * s.x, pos.y + local.yMin * s.y, pos.x + local.xMax * s.x,
          pos.y + local.yMax * s.y};
    // Content smaller than the view scrolls as if it filled it.
    Vec2 pivot = c->transform.pivot;
    // The missing length is shared out by the pivot: content 100 tall in a view of 300 with pivot
    // y 1 grows 200 downwards and keeps its top, so a short list stays at the top.
    for (int a = 0; a < 2; ++a) {
        float excess = (a == 0 ? view.width() - cb.width() : view.height() - cb.height());
        if (excess <= 0) continue;
        float p = axisOf(pivot, a);
        if (a == 0) {
            cb.xMin -= excess * p;
            cb.xMax += excess * (1 - p);
        } else {
            cb.yMin -= excess * p;
            cb.yMax += excess * (1 - p);
        }
    }
    return true;
}

// The correction needed if the content moved by `delta`: negative when a gap would open at the low
// edge, positive at the high edge, zero within 0.001 of either. Axes that do not scroll stay zero.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    if (!bounds(view, cb)) return offset;
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        float mn = minOf(cb, a) + axisOf(delta, a), mx = maxOf(cb, a) + axisOf(delta, a);
        float minOffset = minOf(view, a) - mn, maxOffset = maxOf(view, a) - mx;
        if (minOffset < -0.001f)
            axisOf(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            axisOf(offset, a) = maxOffset;
    }
    return offset;
}

// An axis that does not scroll keeps its present value, whatever `p` says. An unchanged position
// returns before the listeners run.
void ScrollRect::setContentPosition(Vec2 p) {
    Object* c = content.get();
    if (!c) return;
    if (!horizontal) p.x = c->transform.anchoredPosition.x;
    if (!vertical) p.y = c->transform.anchoredPosition.y;
    if (p == c->transform.anchoredPosition) return;
    c->transform.anchoredPosition = p;
    onValueChanged.invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() {
    Rect view, cb;
    if (!bounds(view, cb)) return {};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        // Content of 1000 in a view of 400 hides 600; with its low end 150 below the view's, the
        // position is 150 / 600 = 0.25. With nothing hidden the division is avoided and the answer
        // is 0 or 1.
        float hidden = (a == 0 ? cb.width() - view.width() : cb.height() - view.height());
        float gap = minOf(view, a) - minOf(cb, a);
        if (hidden <= 0.001f)
            axisOf(out, a) = gap > 0.001f ? 1.0f : 0.0f;
        else
            axisOf(out, a) = gap / hidden;
    }
    return out;
}

// The inverse of normalizedPosition() on one axis. It moves the content even on an axis whose
// scroll flag is off, and does not clamp `value`. Moves of 0.01 or less are dropped, leaving
// velocity and listeners alone.
void ScrollRect::setNormalizedAxis(int axis, float value) {
    Rect view, cb;
    Object* c = content.get();
    if (!bounds(view, cb) || !c) return;
    float hidden = (axis == 0 ? cb.width() - view.width() : cb.height() - view.height());
    float wantMin = minOf(view, axis) - value * hidden;
    Vec2 p = c->transform.anchoredPosition;
    float delta = wantMin - minOf(cb, axis);
    if (std::fabs(delta) <= 0.01f) return;
    axisOf(p, axis) += delta;
    c->transform.anchoredPosition = p;
    velocity = {};
    onValueChanged.invoke(normalizedPosition());
}

// Two separate moves, so listeners may run twice, the first time with the old y.
void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedAxis(0, p.x);
    setNormalizedAxis(1, p.y);
}

void ScrollRect::onBeginDrag(PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity = {};
    pointerStart_ = UiSystem::of(engine()).screenToLocal(*viewportObject(), e.position);
    contentStart_ = content->transform.anchoredPosition;
}

void ScrollRect::onDrag(PointerEvent& e) {
    if (!dragging_ || !content) return;
    Vec2 local = UiSystem::of(engine()).screenToLocal(*viewportObject(), e.position);
    // Measured from the start of the drag, not added up step by step, so the content returns
    // exactly when the pointer does.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 current = content->transform.anchoredPosition;
    Vec2 offset = calculateOffset(position - current);
    Rect view, cb;
    bounds(view, cb);
    position = position + offset;
    // The offset has just put the content at the edge; taking away the damped pull lets part of it
    // show again. An offset of -100 in a view of 100 leaves the content about 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.width());
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.height());
    }
    setContentPosition(position);
}

void ScrollRect::onScroll(PointerEvent& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;
    // A list with one axis takes whichever wheel direction is stronger: (3, 1) on a vertical list
    // becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->transform.anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here; Update() springs it back.
    if (movementType == MovementType::Clamped)
        position = position + calculateOffset(position - content->transform.anchoredPosition);
    setContentPosition(position);
}

void ScrollRect::Update() {
    Object* c = content.get();
    if (!c) return;
    float dt = engine().time().unscaledDeltaTime();
    // Also protects the division by dt below.
    if (dt <= 0) return;
    Vec2 position = c->transform.anchoredPosition;
    // Code before this list that skipped the layout would have made it, moving a content
    // that code moved by its local position, before this list read where its content is.
    const bool laidOutBefore = SkippedLayout::thisFrame(engine());
    // Must follow the read of laidOutBefore, because bounds() may itself note a skipped layout for
    // this frame.
    Vec2 offset = calculateOffset({});
    if (laidOutBefore) position = c->transform.anchoredPosition;
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        for (int a = 0; a < 2; ++a) {
            float& v = axisOf(velocity, a);
            if (movementType == MovementType::Elastic && axisOf(offset, a) != 0) {
                float& p = axisOf(position, a);
                p = smoothDamp(p, p + axisOf(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is what remains after one second, whatever the frame length: at 0.135,
                // a speed of 1000 falls to 135. Decay alone would never reach zero, so speeds
                // under 1 are cut.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                axisOf(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + calculateOffset(position - c->transform.anchoredPosition);
        setContentPosition(position);
    }
    // The speed comes from how the content really moved, edge resistance included, and is
    // smoothed: a frame of 0.02 s moves it a fifth of the way to the new reading. This is the
    // speed the glide starts with after release.
    if (dragging_ && inertia && hasPrev_) {
        Vec2 v = (c->transform.anchoredPosition - prevPosition_) * (1 / dt);
        float k = std::min(1.0f, dt * 10);
        velocity = velocity + (v - velocity) * k;
    }
    prevPosition_ = c->transform.anchoredPosition;
    hasPrev_ = true;
}

} // namespace platform
