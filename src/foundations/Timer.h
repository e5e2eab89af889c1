#pragma once
// A stopwatch on the wall clock with callbacks due once after a span (After) or every
// span (Every). It does not run by itself: the components that use timers call the
// static Timer::Update from their per-frame update, which advances every live timer of
// the current engine in order of making. Destroying a timer disposes it.
#include "platform/engine/wall_clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Timer {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    enum class TimerStatus : int32_t { Stop, Run, Pending };

    struct TimerEvent {
        TimeSpan StartTime;  // the timer's Time when scheduled, or when a repeating event last fired
        TimeSpan Time;       // due this long after StartTime
        std::function<void()> CallBack;
    };

    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void Start();
    void Stop();
    // Running time: zero while pending; the time stopped is taken off at the next Start.
    TimeSpan Time() const;
    TimerStatus Status() const { return status_; }
    platform::SystemTime StartTimePoint() const { return startTimePoint_; }

    TimerEvent After(TimeSpan span, std::function<void()> callback);
    TimerEvent Every(TimeSpan span, std::function<void()> callback);
    // Stops the timer, drops its events and takes it out of the list; a callback may
    // dispose its own timer, which ends that timer's step.
    void Dispose();

    void update();
    static void Update();

    struct Registry;

private:
    platform::SystemTime now() const;

    std::shared_ptr<Registry> registry_;
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
    std::vector<TimerEvent> afterList_;
    std::vector<TimerEvent> everyList_;
    TimerStatus status_ = TimerStatus::Pending;
    platform::SystemTime startTimePoint_{};
    platform::SystemTime stopTimePoint_{};
    TimeSpan stopTime_{};
};
