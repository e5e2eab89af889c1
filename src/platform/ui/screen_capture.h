#pragma once
// Writing the whole screen, as drawn, to a PNG file. The drawing backend of the app
// installs it; without one (tests, a build with no renderer) nothing can be captured.
#include <filesystem>
#include <functional>

namespace platform {

class Engine;

struct ScreenCapture {
    // False when the picture could not be made or written.
    std::function<bool(Engine&, const std::filesystem::path& file)> toPng;

    static ScreenCapture& of(Engine& engine);
    // Through the installed capture; false when there is none.
    static bool capture(Engine& engine, const std::filesystem::path& file);
};

} // namespace platform
