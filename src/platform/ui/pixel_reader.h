#pragma once
// Reading one pixel of a picture, for colours taken from art. The drawing backend that
// decodes pictures installs the reader; without one (headless runs) nothing is read.
#include "platform/ui/color.h"

#include <functional>
#include <optional>
#include <string_view>

namespace platform {

class Engine;

struct PixelReader {
    // x from the left, y from the bottom row; nothing when the picture cannot be read.
    std::function<std::optional<Color>(std::string_view path, int x, int y)> pixelAt;

    static PixelReader& of(Engine& engine);
};

} // namespace platform
