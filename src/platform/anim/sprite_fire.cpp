/*
 * Draws a fire from overlapping ellipses: a glow, four layers of tongues from dark to bright, then
 * sparks. Update only advances time_, and draw computes every shape afresh from it with sines and
 * no random numbers, so the same time_ and settings give the same picture.
 */
#include "platform/anim/sprite_fire.h"

#include "platform/engine/engine.h"

#include <cmath>

namespace platform {

void SpriteFire::Update() {
    time_ += engine().time().deltaTime() * flicker;
}

void SpriteFire::draw(DrawContext& ctx) {
    if (color.a <= 0) return;
    float w = size.x, h = size.y, t = time_;
    auto ellipse = [&](float cx, float cy, float ew, float eh, Color c) {
        c = c * color;
        if (c.a <= 0) return;
        ctx.box(DrawCommand::Kind::Ellipse, {cx - ew / 2, cy - eh / 2, cx + ew / 2, cy + eh / 2}, c);
    };
    ellipse(0, h * 0.25f, w * 1.6f, h * 0.9f, Color::rgba8(255, 120, 30, 50)); // glow
    const Color layers[] = {Color::rgba8(200, 40, 10, 200), Color::rgba8(250, 110, 20, 220),
                            Color::rgba8(255, 190, 50, 230), Color::rgba8(255, 245, 180, 240)};
    for (int layer = 0; layer < 4; ++layer) {
        // Layers shrink towards the bright core: k is 1, 0.78, 0.56 and 0.34.
        float k = 1 - float(layer) * 0.22f;
        for (int i = 0; i < tongues; ++i) {
            float phase = float(i) * 1.7f + float(layer) * 0.9f;
            float sway = std::sin(t * 7.3f + phase) * w * 0.06f;
            float lick = 0.85f + 0.15f * std::sin(t * 11.1f + phase * 1.3f);
            // Centres the row on 0: with 5 tongues and w of 1, the first layer's outermost sit at
            // -0.28 and 0.28 before the sway.
            float x = (float(i) - float(tongues - 1) / 2) / float(std::max(1, tongues)) * w * 0.7f * k + sway;
            float th = h * k * lick * (1 - std::fabs(x) / w);
            ellipse(x, th / 2 - h * 0.05f, w * 0.32f * k, th, layers[layer]);
        }
    }
    for (int i = 0; i < sparks; ++i) {
        float cycle = std::fmod(t * 0.8f + float(i) * 0.37f, 1.0f);
        // The floor counts the spark's finished cycles, so its column changes just as cycle
        // returns to 0, when the spark has shrunk and faded to nothing.
        float x = std::sin(float(i) * 12.9898f + std::floor(t * 0.8f + float(i) * 0.37f)) * w * 0.4f;
        float s = w * 0.05f * (1 - cycle);
        ellipse(x + std::sin(t * 5 + float(i)) * w * 0.05f, h * (0.3f + cycle * 0.9f), s, s,
                Color::rgba8(255, 220, 120, int(255 * (1 - cycle))));
    }
}

} // namespace platform
