#pragma once
// One pixel of a picture by path, for rules that take a colour from an icon. The desktop
// backend registers the reader that decodes pictures; without one (headless), or for a
// picture that is missing, the colour is that of the placeholder drawn in its place.
#include "platform/ui/color.h"

#include <functional>
#include <optional>
#include <string_view>

namespace platform {
class Engine;

using PictureReader = std::function<std::optional<Color>(std::string_view path, int x, int y)>;
void setPictureReader(Engine& engine, PictureReader reader);
// x to the right and y down from the picture's top left corner.
Color picturePixel(Engine& engine, std::string_view path, int x, int y);
// The colour of the placeholder that stands in for a missing picture.
Color placeholderColour(std::string_view path);
} // namespace platform
