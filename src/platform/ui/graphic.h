#pragma once
// What an interface node draws: the Graphic base (colour, tap target), Image, and the
// canvas-level components Canvas, CanvasGroup and RectMask.
#include "platform/engine/component.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/metrics.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

class Engine;
class Object;

// Where one node draws: its local space to screen pixels, its rect (empty for plain
// nodes) and the alpha of the canvas groups above it.
struct DrawContext {
    DrawList& list;
    RenderMetrics& metrics;
    Affine toScreen;
    Rect rect;
    float alpha = 1;
    float unitPixels = 1; // pixels per unit at the root, before node scales

    // A box over `local` in this node's space.
    DrawCommand& box(DrawCommand::Kind kind, const Rect& local, const Color& color);
};
DrawCommand boxCommand(const Affine& toScreen, const Rect& local);

// Named texture slots of a renderer ("_Mask": a picture whose alpha masks the sprite).
struct Material {
    std::map<std::string, std::string> textures;
    void setTexture(const std::string& slot, std::string path) { textures[slot] = std::move(path); }
    std::string getTexture(const std::string& slot) const {
        auto it = textures.find(slot);
        return it == textures.end() ? std::string() : it->second;
    }
};

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Outside canvases, renderers draw by sorting layer, then order, then hierarchy.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool inheritSorting = false; // take the sorting of the nearest renderer above

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    virtual void draw(DrawContext&) {}
    // Whether a point in the node's space counts as a tap on this graphic.
    virtual bool hitTest(Vec2 local, const Rect& rect) const { return rect.contains(local); }
};

enum class ImageType { Simple, Filled };

class Image : public Graphic {
  public:
    std::string sprite; // picture path under assets/; empty: a plain box of `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool greyscale = false;
    bool preserveAspect = false;
    Material material;
    BoxStyle style; // corners, gradient, outline, shadow, nine-slice (box_style.h)

    // The node's size becomes the picture's pixel size.
    void setNativeSize();
    void draw(DrawContext& ctx) override;

  private:
    BoxStyle styleInPixels(const Affine& toScreen) const;
};

// The root of an interface: screen space at the reference size, scaled to fit.
class Canvas : public Component {
  public:
    static constexpr Vec2 kReferenceSize{1242, 2280};
    int sortingOrder = 0;
    // Inside another canvas: draw and take taps by this canvas's own sorting order.
    bool overrideSorting = false;
    Vec2 referenceSize = kReferenceSize;
    // None: the whole reference size fits the screen (letterboxed). Else the scale
    // follows the screen's width (0) or height (1), or a blend of the two in between.
    std::optional<float> matchWidthOrHeight;
    // Pixels per reference unit at the last layout.
    float scaleFactor() const { return scale_; }

  private:
    friend class UiSystem;
    float scale_ = 1;
};

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips what its descendants draw, and where they can be tapped, to its rect.
class RectMask : public Component {};

} // namespace platform
