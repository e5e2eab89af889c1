/*
 * Decides whether a control may be used and turns taps, drags and calls from code into new state.
 * Button, Toggle and Slider ask isInteractable() before acting on input, but the Toggle and Slider
 * setters do not, so code can change a disabled control. The setters update the state and visuals
 * first and call the listeners last, so a listener reads the new value.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace platform {

// Walks from this node to the root. A group that ignores its parents still has its own flag
// checked before the walk stops.
bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Object* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

// The graphic is set even when the state is unchanged; Start() relies on this to match it to the
// initial state.
void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (auto* g = graphic.get()) g->setActive(on);
}

void Toggle::setIsOn(bool on) {
    bool changed = on != isOn_;
    setIsOnWithoutNotify(on);
    if (changed) onValueChanged.invoke(on);
}

void Toggle::onPointerClick(PointerEvent&) {
    if (isInteractable()) setIsOn(!isOn_);
}

// The limits may be given in reverse order. Rounding comes after clamping.
float Slider::clampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!(v >= lo)) v = lo; // NaN lands on the minimum
    if (v > hi) v = hi;
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. A reversed range works: from 10 to 0, a value of 7 gives -3 / -10 =
    // 0.3.
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: setting 5 on a slider already at its maximum of 1 calls nobody.
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::fromPointer(Vec2 screen) {
    if (!isInteractable()) return;
    auto& ui = UiSystem::of(engine());
    const UiNode* n = ui.node(gameObject());
    if (!n || n->rect.empty()) return;
    Vec2 p = ui.screenToLocal(gameObject(), screen);
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float t = horizontal ? (p.x - n->rect.xMin) / n->rect.width() : (p.y - n->rect.yMin) / n->rect.height();
    // In a width of 200, a pointer 50 from the left gives 0.25, or 0.75 for RightToLeft. Positions
    // beyond the ends are clamped below.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::updateVisuals() {
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [&](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (auto* f = fillRect.get()) {
        Transform& tr = f->transform;
        // The value is expressed through the anchors, as a share of the parent: RightToLeft at
        // 0.25 fills from 0.75 to 1, with the handle at 0.75. The offsets are zeroed so that they
        // add nothing.
        tr.anchorMin = {0, 0};
        tr.anchorMax = {1, 1};
        set(tr.anchorMin, reversed ? 1 - t : 0);
        set(tr.anchorMax, reversed ? 1 : t);
        tr.sizeDelta = {};
        tr.anchoredPosition = {};
    }
    if (auto* h = handleRect.get()) {
        Transform& tr = h->transform;
        float at = reversed ? 1 - t : t;
        set(tr.anchorMin, at);
        set(tr.anchorMax, at);
        set(tr.anchoredPosition, 0);
    }
}

} // namespace platform
