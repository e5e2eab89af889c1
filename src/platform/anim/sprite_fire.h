#pragma once
// The flickering fire of the start-up scenes: layered tongues of flame and rising
// sparks drawn from shapes, moving with game time. Its colour's alpha fades it as a
// whole, so tweens can fade it like any sprite.
#include "platform/ui/graphic.h"

namespace platform {

class SpriteFire : public Graphic {
  public:
    SpriteFire() { raycastTarget = false; }
    Vec2 size{1, 1.6f}; // units
    float flicker = 1;  // speed of the flicker
    int tongues = 5;
    int sparks = 8;

    void Update() override;
    void draw(DrawContext& ctx) override;
    float time() const { return time_; }

  private:
    float time_ = 0;
};

} // namespace platform
