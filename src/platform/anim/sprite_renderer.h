#pragma once
// A sprite in the world (or inside a panel): a picture by path, centred on its node,
// sized in units (the picture's pixels / pixelsPerUnit unless `size` is set). Without a
// picture it draws its shape in its colour, so a scene is watchable before art exists.
#include "platform/ui/graphic.h"

namespace platform {

enum class SpriteShape { Rect, Ellipse };

class SpriteRenderer : public Graphic {
  public:
    SpriteRenderer() { raycastTarget = false; }
    std::string sprite;
    Vec2 size; // units; (0, 0): from the picture
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    bool flipX = false, flipY = false;
    SpriteShape shape = SpriteShape::Rect;
    Material material; // "_Mask": a picture whose alpha masks the sprite

    Rect localBounds(RenderMetrics& metrics) const;
    void draw(DrawContext& ctx) override;
    bool hitTest(Vec2 local, const Rect&) const override;

  private:
    mutable Rect lastBounds_;
};

} // namespace platform
