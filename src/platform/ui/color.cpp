/*
 * Turns colour text into a Color: a leading '#' selects strict hexadecimal, anything else is
 * looked up in a fixed table of names. Text that fits neither gives an empty result, never a
 * default colour.
 */
#include "platform/ui/color.h"

#include <cctype>
#include <string>

namespace platform {
namespace {
// Accepts either case and returns -1 for other characters, which no digit can equal, so the caller
// can reject the whole text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    Color color;
};
// The names interface rich text has always understood.
constexpr Named kNamed[] = {
    {"aqua", Color::rgba8(0, 255, 255)},        {"black", Color::rgba8(0, 0, 0)},
    {"blue", Color::rgba8(0, 0, 255)},          {"brown", Color::rgba8(165, 42, 42)},
    {"cyan", Color::rgba8(0, 255, 255)},        {"darkblue", Color::rgba8(0, 0, 160)},
    {"fuchsia", Color::rgba8(255, 0, 255)},     {"green", Color::rgba8(0, 128, 0)},
    {"grey", Color::rgba8(128, 128, 128)},      {"gray", Color::rgba8(128, 128, 128)},
    {"lightblue", Color::rgba8(173, 216, 230)}, {"lime", Color::rgba8(0, 255, 0)},
    {"magenta", Color::rgba8(255, 0, 255)},     {"maroon", Color::rgba8(128, 0, 0)},
    {"navy", Color::rgba8(0, 0, 128)},          {"olive", Color::rgba8(128, 128, 0)},
    {"orange", Color::rgba8(255, 165, 0)},      {"purple", Color::rgba8(128, 0, 128)},
    {"red", Color::rgba8(255, 0, 0)},           {"silver", Color::rgba8(192, 192, 192)},
    {"teal", Color::rgba8(0, 128, 128)},        {"white", Color::rgba8(255, 255, 255)},
    {"yellow", Color::rgba8(255, 255, 0)},
};
} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        // Both lengths are even, so reading digits in pairs stays in range; the three-digit short
        // form is refused.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour.
        int ch[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // In "#FF8000" the pair at index 2 is 8 * 16 + 0 = 128 and goes to channel 1, green.
            ch[i / 2] = hi * 16 + lo;
        }
        return rgba8(ch[0], ch[1], ch[2], ch[3]);
    }
    std::string lower;
    // The cast matters: passing a negative char to tolower is undefined.
    for (char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    // The whole text must match, so "Red" is found but "red " with a trailing space is not.
    for (const auto& n : kNamed)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

} // namespace platform
