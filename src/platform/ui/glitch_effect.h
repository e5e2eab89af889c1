#pragma once
// A full-screen glitch: while switched on, bands of the screen are drawn displaced in two
// tints that change every frame. Put it on a node that fills its canvas, above what it
// should disturb; it never takes taps. Off, it draws nothing.
#include "platform/ui/graphic.h"

#include <cstdint>

namespace platform {

class GlitchEffect : public Graphic {
  public:
    int bands = 7;               // displaced bands per frame
    float maxShift = 0.08f;      // of the node's width
    Color tintA = Color::rgba8(0, 255, 240, 90);
    Color tintB = Color::rgba8(255, 0, 200, 90);

    GlitchEffect() { raycastTarget = false; }

    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }

    void draw(DrawContext& ctx) override;
    bool hitTest(Vec2, const Rect&) const override { return false; }

  private:
    bool on_ = false;
};

} // namespace platform
