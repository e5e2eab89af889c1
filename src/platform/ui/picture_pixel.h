#pragma once
// One pixel of a picture by path, for rules that take a colour from an icon. Reads go
// through the engine's PixelReader (installed by the backend that decodes pictures);
// without one (headless), or for a picture that is missing, the colour is that of the
// placeholder drawn in its place.
#include "platform/ui/color.h"
#include "platform/ui/pixel_reader.h"

#include <string_view>

namespace platform {
class Engine;

// x from the left, y from the bottom row, as PixelReader counts.
Color picturePixel(Engine& engine, std::string_view path, int x, int y);
// The colour of the placeholder that stands in for a missing picture.
Color placeholderColour(std::string_view path);
} // namespace platform
