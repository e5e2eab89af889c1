#pragma once
// One clock per engine. Game time follows the time scale; unscaled time does not.
#include <cstdint>

namespace platform {

class Time {
public:
    float deltaTime() const { return float(delta_); }
    float unscaledDeltaTime() const { return float(unscaledDelta_); }
    float time() const { return float(time_); }
    float unscaledTime() const { return float(unscaledTime_); }
    float realtimeSinceStartup() const { return float(unscaledTime_); }
    float timeScale() const { return scale_; }
    void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    uint64_t frameCount() const { return frame_; }

    // Exact accumulators for waits, so long runs do not drift.
    double timeExact() const { return time_; }
    double unscaledTimeExact() const { return unscaledTime_; }

    // Real seconds since the last frame, capped as an engine caps a long stall.
    void beginFrame(double realDelta) {
        if (realDelta < 0) realDelta = 0;
        if (realDelta > kMaxDelta) realDelta = kMaxDelta;
        unscaledDelta_ = realDelta;
        delta_ = realDelta * double(scale_);
        unscaledTime_ += unscaledDelta_;
        time_ += delta_;
        ++frame_;
    }

    static constexpr double kMaxDelta = 1.0 / 3.0;

private:
    double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    float scale_ = 1.0f;
    uint64_t frame_ = 0;
};

}  // namespace platform
