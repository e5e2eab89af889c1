#pragma once
// A scroll view: content moved inside a viewport (usually its own node, masked) by drag
// and wheel, with inertia and elastic edges, on real time so battle speed leaves it
// alone. The content is a direct child of the viewport. Normalised position: (0, 0) at
// the bottom-left end, (1, 1) at the top-right.
#include "platform/engine/ref.h"
#include "platform/ui/event_system.h"
#include "platform/ui/geometry.h"
#include "platform/ui/selectable.h"

namespace platform {

class ScrollRect : public Component, public DragHandler, public ScrollHandler, public PointerDownHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Ref<Object> content;
    Ref<Object> viewport; // null: this node
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40; // reference units per wheel step
    Vec2 velocity;
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(1, v); }
    void stopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void Update() override;
    void onPointerDown(PointerEvent&) override { velocity = {}; }
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent&) override { dragging_ = false; }
    void onScroll(PointerEvent& e) override;

  private:
    Object* viewportObject() const;
    bool bounds(Rect& view, Rect& contentBounds) const; // in the viewport's space
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentPosition(Vec2 anchored);
    void setNormalizedAxis(int axis, float value);

    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool hasPrev_ = false;
};

} // namespace platform
