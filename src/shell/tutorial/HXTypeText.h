#pragma once
// Types a text in over a duration: the visible part grows one character at a time and a
// colour tag shows whole, so a half-typed line never shows a broken tag.
#include "platform/tween/tween.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace HXTypeText {
// The prefixes a typing shows, shortest first, ending with the whole text.
std::vector<std::string> steps(const std::string& rich);
// Starts typing `rich` into `text` from empty over `seconds` of game time.
platform::Tween type(platform::Text& text, const std::string& rich, float seconds);
} // namespace HXTypeText
