#pragma once
// Controls that take taps: Button, Toggle and Slider, with listener lists that can be
// added to, cleared and invoked from code.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/event_system.h"

#include <functional>
#include <vector>

namespace platform {

class Object;

// A list of listeners; a listener added while the list is invoked runs from the next time.
template <class... Args> class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void invoke(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy)
            l(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

class Selectable : public Component {
  public:
    bool interactable = true;
    // Interactable itself, active, and no canvas group above it says otherwise.
    bool isInteractable() const;
};

class Button : public Selectable, public PointerClickHandler {
  public:
    UiEvent<> onClick;
    // A tap from code: runs the listeners when the button could be tapped.
    bool click();
    void onPointerClick(PointerEvent&) override { click(); }
};

class Toggle : public Selectable, public PointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    Ref<Object> graphic; // shown while on

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void onPointerClick(PointerEvent&) override;
    void Start() override { setIsOnWithoutNotify(isOn_); }

  private:
    bool isOn_ = false;
};

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<Object> fillRect;   // stretched from the start to the value
    Ref<Object> handleRect; // placed at the value
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

    void Start() override { updateVisuals(); }
    void onPointerDown(PointerEvent& e) override { fromPointer(e.position); }
    void onDrag(PointerEvent& e) override { fromPointer(e.position); }

  private:
    float clampValue(float v) const;
    void fromPointer(Vec2 screen);
    void updateVisuals();
    float value_ = 0;
};

} // namespace platform
