#pragma once
// Colours with channels from 0 to 1, and the colour names rich text accepts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // 8-bit channels, rounded and clamped: what a renderer draws.
    uint8_t r8() const { return to8(r); }
    uint8_t g8() const { return to8(g); }
    uint8_t b8() const { return to8(b); }
    uint8_t a8() const { return to8(a); }

    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red"); nothing for anything else.
    static std::optional<Color> parse(std::string_view text);
    static Color lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

  private:
    static uint8_t to8(float v) {
        float c = v < 0 ? 0 : (v > 1 ? 1 : v);
        return uint8_t(c * 255.0f + 0.5f);
    }
};

} // namespace platform
