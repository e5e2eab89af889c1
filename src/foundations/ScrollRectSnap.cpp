/*
 * Keeps a horizontal list resting on one of its children. `points` holds the content position for
 * each child, `tarIndex` the chosen one and `targetH` the position being glided to. Each frame
 * moves the content if a glide is on, announces a changed index, then updates the choice and the
 * children's look. `isMovingByButton` decides who owns the choice: while it is set the requested
 * index stands, otherwise the child nearest to the current position is taken.
 */
#include "foundations/ScrollRectSnap.h"

#include "platform/engine/engine.h"
#include "platform/tween/smooth_damp.h"
#include "platform/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
float& xOf(platform::Transform& t) { return t.isRect ? t.anchoredPosition.x : t.localPosition.x; }

// The tolerance grows with the values: about 0.0003 around 300, with a tiny fixed floor near zero.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

platform::Object* ScrollRectSnap::content() const { return scroll ? scroll->content.get() : nullptr; }

float ScrollRectSnap::contentX() const {
    platform::Object* c = content();
    return c ? xOf(c->transform) : 0.0f;
}

void ScrollRectSnap::setContentX(float x) {
    if (platform::Object* c = content()) xOf(c->transform) = x;
}

void ScrollRectSnap::Start() {
    scroll = gameObject().getComponent<platform::ScrollRect>();
    // With inertia on, the scroll view would go on moving the content by itself and work against
    // the glide.
    if (scroll) scroll->inertia = false;
    RefreshPoints();
    UpdateChildrenScaleInstant();
}

// The content moves opposite to the child: one at x 300 is centred with the content at -300. Call
// it again when children are added, removed or moved, as the points are not refreshed each frame.
void ScrollRectSnap::RefreshPoints() {
    points.clear();
    if (platform::Object* c = content())
        for (auto& child : c->children()) points.push_back(-xOf(child->transform));
}

void ScrollRectSnap::Update() {
    if (LerpH && scroll) {
        // The share of the remaining way covered this frame. The cap at 1 makes a very long frame
        // land on the target instead of beyond it.
        float t = std::min(1.0f, 20.0f * scroll->elasticity * engine().time().unscaledDeltaTime());
        float before = contentX();
        float x = before + (targetH - before) * t;
        // Near a large target the step can round to nothing before the tolerance is met;
        // the glide then ends on the target instead of running on for ever.
        if (x == before && x != targetH) x = targetH;
        setContentX(x);
        if (approximately(x, targetH)) LerpH = false;
    }
    // The announcement comes before the nearest child is worked out again, so a change found while
    // dragging is sent in the next frame.
    UpdateIndex();
    UpdateChildren();
}

// A drag takes over from any glide and from a button's choice, so the nearest child counts again.
void ScrollRectSnap::OnDrag() {
    LerpH = false;
    isMovingByButton = false;
}

void ScrollRectSnap::DragEnd() {
    if (!scroll || !scroll->horizontal || points.empty()) return;
    // After a button request the content still stands near the old child, so looking for the
    // nearest here would undo the request.
    if (!isMovingByButton) tarIndex = FindNearest(contentX(), points);
    LerpH = true;
    targetH = points[size_t(std::clamp(tarIndex, 0, int(points.size()) - 1))];
}

void ScrollRectSnap::MoveNext() {
    if (tarIndex + 1 >= int(points.size())) return;
    ++tarIndex;
    isMovingByButton = true;
    DragEnd();
}

void ScrollRectSnap::MovePrevious() {
    if (tarIndex - 1 < 0) return;
    --tarIndex;
    isMovingByButton = true;
    DragEnd();
}

void ScrollRectSnap::MoveTo(int index) {
    isMovingByButton = true;
    tarIndex = index;
    DragEnd();
}

// The first of two equally near points wins, and an empty list gives 0, so callers must check for
// emptiness before using the result as an index.
int ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < array.size(); ++i) {
        float d = std::fabs(array[i] - f);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

void ScrollRectSnap::UpdateIndex() {
    if (tarIndex == lastIndex) return;
    lastIndex = tarIndex;
    std::string arg = std::to_string(tarIndex);
    if (platform::Object* t = target.get()) {
        t->sendMessage("REC_ScrollRectChangeToIndex", arg);
        return;
    }
    for (platform::Object* o = &gameObject(); o; o = o->parent()) o->sendMessage("REC_ScrollRectChangeToIndex", arg);
}

void ScrollRectSnap::UpdateChildren() {
    if (!isMovingByButton) tarIndex = FindNearest(contentX(), points);
    applyLook(false);
}

void ScrollRectSnap::UpdateChildrenScaleInstant() {
    tarIndex = FindNearest(contentX(), points);
    applyLook(true);
}

// `instant` applies to the scale only; the alpha is always eased.
void ScrollRectSnap::applyLook(bool instant) {
    platform::Object* c = content();
    if (!c) return;
    const auto& time = engine().time();
    for (size_t i = 0; i < c->childCount(); ++i) {
        platform::Object& child = c->child(i);
        bool selected = int(i) == tarIndex;
        float scale = selected ? kSelectedScale : kOtherScale;
        float alpha = selected ? kSelectedAlpha : kOtherAlpha;
        float s = child.transform.localScale.x;
        // Easing only ever covers part of the gap, so the last 0.03 is jumped. From 0.7 towards 1
        // at 60 frames a second, the first step covers 0.133 of the gap and gives 0.74.
        if (instant || std::fabs(s - scale) <= 0.03f) s = scale;
        else s = s + (scale - s) * std::clamp(8.0f * time.unscaledDeltaTime(), 0.0f, 1.0f);
        child.transform.localScale = {s, s};
        if (auto* img = child.getComponentInChildren<platform::Image>(true)) {
            float velocity = 0.3f;
            img->color.a = std::min(1.0f, platform::smoothDamp(img->color.a, alpha, velocity, 0.3f, time.deltaTime()));
        }
    }
}
