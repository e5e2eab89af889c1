#pragma once
// Easing curves from 0 to 1. Back curves overshoot by the customary 1.70158.
namespace platform {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack
};
// clang-format on

float evaluateEase(Ease ease, float t);

} // namespace platform
