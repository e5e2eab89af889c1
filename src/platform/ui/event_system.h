#pragma once
// Pointer and keyboard dispatch. A press goes to the topmost tap target under the point
// (highest canvas sorting order first, then the later in the hierarchy); the handlers on
// it or its nearest ancestors take it. Moving past a small threshold while pressed starts
// a drag on the nearest drag handler, which cancels the click. The wheel scrolls the
// nearest scroll handler. Keys and typed text go to the focused input field.
#include "platform/engine/ref.h"
#include "platform/ui/input.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Engine;
class Object;
class Component;
class Graphic;
class UiSystem;

struct PointerEvent {
    Vec2 position; // screen pixels
    Vec2 pressPosition;
    Vec2 delta; // since the last drag step
    Vec2 scrollDelta;
    Object* target = nullptr; // the tap target that was hit
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent&) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent&) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent&) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) = 0;
    virtual void onEndDrag(PointerEvent&) {}
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEvent&) = 0;
};
// Takes keyboard focus when tapped, and keys and typed text while focused.
class KeyboardFocusHandler {
  public:
    virtual ~KeyboardFocusHandler() = default;
    virtual void onFocus(bool focused) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onText(const std::string& text) = 0;
};

class EventSystem {
  public:
    static constexpr float kDragThreshold = 10; // pixels

    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // The Input phase of each frame: applies the queued raw events.
    void processFrame();
    void dispatch(const InputEvent& e);

    // A press and release at one point, dispatched at once. Returns the tap target hit.
    Graphic* tapAt(Vec2 screen);
    // A press, a move in `steps` equal steps and a release.
    void dragAt(Vec2 from, Vec2 to, int steps = 5);

    Component* focused() const { return focused_.get(); }
    void setFocus(Component* c);
    bool pointerOverUi(Vec2 screen);

  private:
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void wheel(Vec2 p, Vec2 delta);

    UiSystem& ui_;
    bool pressed_ = false, dragging_ = false, eligibleForClick_ = false;
    Vec2 pressPos_, lastPos_;
    Ref<Object> pressTarget_;
    Ref<Component> downHandler_, clickHandler_, dragHandler_;
    Ref<Component> focused_;
};

// Screen tests: find an object by path and act on it.
struct UiTestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
namespace ui {
// The active object at the path ("Popout/AlertWindow/ConfirmButton"), or UiTestError.
Object& require(Engine& engine, std::string_view path);
// Taps the object's centre through the event system. Fails naming the path when the
// object is missing, has no area on screen, or another target covers its centre.
void tap(Engine& engine, std::string_view path);
// Invokes the object's Button as a tap would (interactable and active only).
void click(Engine& engine, std::string_view path);
Vec2 screenCenterOf(Engine& engine, const Object& object);
// A press and release at a screen point, applied at the start of the next frame as a
// player's tap would be (game code reading the frame's input sees it).
void queueTap(Engine& engine, Vec2 screen);
void queueKey(Engine& engine, Key key);
} // namespace ui

} // namespace platform
