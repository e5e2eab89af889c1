/*
 * Looks up the capture function kept in the engine's state and forwards to it, or logs and returns
 * false when none is set.
 */
#include "platform/ui/screen_capture.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace platform {

ScreenCapture& ScreenCapture::of(Engine& engine) { return engine.state<ScreenCapture>(); }

bool ScreenCapture::capture(Engine& engine, const std::filesystem::path& file) {
    auto& fn = of(engine).toPng;
    if (!fn) {
        logInfo("screen capture: this run draws no screen");
        return false;
    }
    return fn(engine, file);
}

} // namespace platform
