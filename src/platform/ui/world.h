#pragma once
// The world outside canvases: cameras with world / viewport / screen conversions,
// sorting layers for renderers, object layers and masks, and box colliders with a
// point raycast for taps on units.
#include "platform/engine/component.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Object;

// An orthographic camera looking at its object's position. The first camera tagged
// "MainCamera" (else the first camera) is the main one; without any, a default camera
// at the origin shows 100 reference pixels per world unit.
class Camera : public Component {
  public:
    static constexpr float kDefaultOrthographicSize = 11.4f; // half of 2280 px at 100 px a unit
    float orthographicSize = kDefaultOrthographicSize;
    Color background{0, 0, 0, 1};
    // Where on the screen the camera draws, in viewport units; a shake moves its corner.
    Rect rect{0, 0, 1, 1};

    static Camera* main(Engine& engine);

    Vec2 worldToScreenPoint(Vec2 world) const;
    Vec2 screenToWorldPoint(Vec2 screen) const;
    Vec2 worldToViewportPoint(Vec2 world) const; // (0, 0) bottom-left, (1, 1) top-right
    Vec2 viewportToWorldPoint(Vec2 viewport) const;
    Vec2 viewportToScreenPoint(Vec2 viewport) const;
    Vec2 screenToViewportPoint(Vec2 screen) const;
    // World units to screen pixels.
    Affine worldToScreen() const;
    static Affine defaultWorldToScreen(Vec2 screenSize);

  private:
    Vec2 screen() const;
};

// Conversions through the main camera (or the default one).
Affine worldToScreenOf(Engine& engine);
Vec2 screenToWorld(Engine& engine, Vec2 screen);
Vec2 worldToScreen(Engine& engine, Vec2 world);

// Object layers by name: the built-in ones and any the game adds; masks are 1 << layer.
namespace layers {
int nameToLayer(Engine& engine, std::string_view name); // -1 when unknown
int add(Engine& engine, std::string name);              // returns the layer number
int mask(Engine& engine, std::initializer_list<std::string_view> names);
constexpr int kAll = -1;
} // namespace layers

// Sorting layers draw back to front in the order they are listed: "Default" first.
namespace sortingLayers {
void set(Engine& engine, std::vector<std::string> names);
int index(Engine& engine, std::string_view name); // unknown names sort with "Default"
} // namespace sortingLayers

// Sorts a whole subtree as one renderer: every renderer below draws at this layer and
// order, in hierarchy order among themselves.
class SortingGroup : public Component {
  public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// A collider marked as a trigger tells the components of its object, once per entry,
// when another active collider begins to overlap it (checked after the frame's updates).
class Collider2D : public Component {
  public:
    Vec2 offset;
    bool isTrigger = false;
    void Awake() override;
    virtual bool overlapPoint(Vec2 world) const = 0;
    virtual Rect worldBounds() const = 0;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};
    bool overlapPoint(Vec2 world) const override;
    Rect worldBounds() const override;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    explicit operator bool() const { return collider != nullptr; }
};

// The collider under a world point whose object's layer is in the mask; the one drawn on
// top wins (sorting layer and order of its renderer, then hierarchy order).
RaycastHit2D raycast(Engine& engine, Vec2 worldPoint, int layerMask = layers::kAll);
std::vector<RaycastHit2D> raycastAll(Engine& engine, Vec2 worldPoint, int layerMask = layers::kAll);

// A node's placement in world space (plain nodes: position, rotation, scale, flip).
Affine worldMatrixOf(const Object& object);
Vec2 worldPositionOf(const Object& object);

} // namespace platform
