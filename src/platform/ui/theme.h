#pragma once
// The game's palette, read once from assets/art/theme.json: screens take their colours
// from it by name ("panel.top", "button.primary.edge", "rarity.rare.main"), and the
// builder dresses panels, buttons and backgrounds with it.
#include "platform/ui/box_style.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace platform {

class Engine;
class Image;
class Text;

class Theme {
  public:
    explicit Theme(nlohmann::json data = nlohmann::json::object()) : data_(std::move(data)) {}
    // The engine's theme; without a readable theme.json every colour is the fallback.
    static Theme& of(Engine& engine);

    // A colour by its dotted name; a group with a "main" colour stands for it. An unknown
    // name gives mid grey and one log line.
    Color color(std::string_view name) const;
    float number(std::string_view name, float fallback) const;

    // Button kinds: "primary", "secondary", "premium", "danger", "disabled".
    void dressButton(Image& image, std::string_view kind = "secondary") const;
    void dressPanel(Image& image) const;
    void dressBackground(Image& image) const;
    // Light text with a dark edge and a soft shadow, readable over any picture.
    void dressTitle(Text& text) const;

  private:
    const nlohmann::json* find(std::string_view name) const;

    nlohmann::json data_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace platform
