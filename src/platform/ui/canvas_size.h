#pragma once
// Screen sizes the toolkit is drawn at outside a window.
#include "platform/ui/graphic.h"

namespace platform::ui {
// A screenshot is the whole reference size, as a phone shows it.
inline constexpr Vec2 kScreenshotSize = Canvas::kReferenceSize;
// The desktop backend's golden image: a third of the reference size keeps it small.
inline constexpr Vec2 kGoldenSize{414, 760};
} // namespace platform::ui
