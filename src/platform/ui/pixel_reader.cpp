/*
 * Looks up the reader kept in the engine's own state.
 */
#include "platform/ui/pixel_reader.h"

#include "platform/engine/engine.h"

namespace platform {

PixelReader& PixelReader::of(Engine& engine) { return engine.state<PixelReader>(); }

} // namespace platform
