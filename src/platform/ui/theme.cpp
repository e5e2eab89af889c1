/*
 * Loads the palette once per engine and looks values up in it by dotted name; the dress functions
 * turn those values into fill, gradient, edge and shadow settings. Lookups go through find, whose
 * null for a missing name becomes grey in color and the caller's fallback in number. The dress
 * functions write just the fields they name, so other settings on the image or text stay as they
 * were.
 */
#include "platform/ui/theme.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

#include <memory>

namespace platform {
namespace {
struct ThemeHolder {
    std::unique_ptr<Theme> theme;
};
constexpr Color kUnknown = Color::rgba8(128, 128, 128);
} // namespace

Theme& Theme::of(Engine& engine) {
    auto& h = engine.state<ThemeHolder>();
    if (!h.theme) {
        auto data = engine.resources().loadJson("art/theme");
        // Data that is missing or not an object becomes an empty object, so the load is not tried
        // again on later calls.
        h.theme = std::make_unique<Theme>(data && data->is_object() ? std::move(*data) : nlohmann::json::object());
    }
    return *h.theme;
}

const nlohmann::json* Theme::find(std::string_view name) const {
    const nlohmann::json* node = &data_;
    size_t start = 0;
    // With <=, a trailing dot still gives a last, empty part: "panel." looks for the key "" inside
    // the panel group instead of returning the group.
    while (start <= name.size()) {
        size_t dot = name.find('.', start);
        const std::string_view part =
            name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return node;
}

Color Theme::color(std::string_view name) const {
    const nlohmann::json* node = find(name);
    if (node && node->is_object() && node->contains("main")) node = &(*node)["main"];
    if (node && node->is_string())
        if (auto c = Color::parse(node->get<std::string>())) return *c;
    // Also reached when the name exists but holds no parsable colour; insert reports true just the
    // first time, which keeps repeated draws from flooding the log.
    if (reported_.insert(std::string(name)).second) logWarning("theme.json has no colour ", name);
    return kUnknown;
}

float Theme::number(std::string_view name, float fallback) const {
    const nlohmann::json* node = find(name);
    return node && node->is_number() ? node->get<float>() : fallback;
}

void Theme::dressButton(Image& image, std::string_view kind) const {
    std::string k = "button." + std::string(kind);
    image.sprite.clear();
    image.color = color(k + ".top");
    image.style.gradient = true;
    image.style.bottom = color(k + ".bottom");
    // Radius and lip are shared by all kinds, while the colours come from the kind's own group.
    image.style.radius = number("button.radius_px", 22);
    image.style.outline = 3;
    image.style.outlineColor = color(k + ".edge");
    // The lip: the edge colour standing out below the button.
    image.style.shadowColor = color(k + ".edge");
    image.style.shadowOffset = {0, -number("button.lip_px", 8)};
    image.style.shadowBlur = 0;
}

void Theme::dressPanel(Image& image) const {
    image.color = color("panel.top");
    image.style.gradient = true;
    image.style.bottom = color("panel.bottom");
    image.style.radius = 28;
    image.style.outline = 4;
    image.style.outlineColor = color("panel.border_top");
    Color shade = color("shadow.color");
    // The theme gives alpha as 0 to 255: the fallback 150 becomes about 0.59.
    image.style.shadowColor = shade.withAlpha(number("shadow.alpha", 150) / 255);
    image.style.shadowBlur = number("shadow.blur_px", 12);
    image.style.shadowOffset = {0, -number("shadow.offset_y_px", 8)};
}

void Theme::dressBackground(Image& image) const {
    image.color = color("background.top");
    image.style.gradient = true;
    image.style.bottom = color("background.bottom");
}

void Theme::dressTitle(Text& text) const {
    text.color = color("text.primary");
    text.outlineColor = color("text.outline");
    text.outlineWidth = 3;
    text.shadowColor = Color::black().withAlpha(0.45f);
    text.shadowOffset = {0, -5};
}

} // namespace platform
