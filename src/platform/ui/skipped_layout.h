#pragma once
// Headless, code that used to lay the screen out only to look at it may skip the layout
// when what it looks at needs none; it notes the frame here. Without the shortcut that
// code would have laid the screen out, so a scroll list later in the same frame reads its
// content as a laid-out screen leaves it (scroll_rect.cpp).
#include "platform/engine/engine.h"

#include <cstdint>

namespace platform {

struct SkippedLayout {
    uint64_t frame = ~uint64_t(0);
    static void note(Engine& engine) { engine.state<SkippedLayout>().frame = engine.frameCount(); }
    static bool thisFrame(Engine& engine) { return engine.state<SkippedLayout>().frame == engine.frameCount(); }
};

} // namespace platform
