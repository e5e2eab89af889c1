#pragma once
// Rich-text colour tags: <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name>, closed by
// </color>, nested freely. Anything else that looks like a tag, a tag with a colour we
// do not know, and a tag left open or closed without opening, shows literally.
#include "platform/ui/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One code point of the source text: its colour, or hidden when it belongs to a tag.
struct RichChar {
    char32_t cp = 0;
    std::optional<Color> color; // none: the text's own colour
    bool tag = false;
};

std::vector<RichChar> parseRichText(std::string_view text, bool richText = true);

// The visible text alone, tags removed.
std::string stripRichText(std::string_view text);

} // namespace platform
