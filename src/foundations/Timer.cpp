#include "foundations/Timer.h"

#include "platform/engine/engine.h"

#include <algorithm>
#include <utility>

// The timers of one engine. Timers share it, so a timer that outlives its engine still
// finds its list; it then reads the system clock.
struct Timer::Registry {
    std::vector<Timer*> timers;
    platform::WallClock* clock = nullptr;
};

namespace {
struct TimerHub {
    std::shared_ptr<Timer::Registry> registry = std::make_shared<Timer::Registry>();
    TimerHub() { registry->clock = &platform::Engine::current().clock(); }
    ~TimerHub() { registry->clock = nullptr; }
};
std::shared_ptr<Timer::Registry>& currentRegistry() { return platform::Engine::current().state<TimerHub>().registry; }
}  // namespace

Timer::Timer() : registry_(currentRegistry()) { registry_->timers.push_back(this); }

Timer::~Timer() { Dispose(); }

platform::SystemTime Timer::now() const {
    return registry_->clock ? registry_->clock->now() : std::chrono::system_clock::now();
}

void Timer::Start() {
    if (status_ == TimerStatus::Stop) stopTime_ += now() - stopTimePoint_;
    if (status_ == TimerStatus::Pending) startTimePoint_ = now();
    status_ = TimerStatus::Run;
}

// A timer never started has nothing to pause, so it stays pending.
void Timer::Stop() {
    if (status_ != TimerStatus::Run) return;
    stopTimePoint_ = now();
    status_ = TimerStatus::Stop;
}

Timer::TimeSpan Timer::Time() const {
    if (status_ == TimerStatus::Pending) return TimeSpan::zero();
    return now() - startTimePoint_ - stopTime_;
}

Timer::TimerEvent Timer::After(TimeSpan span, std::function<void()> callback) {
    afterList_.push_back({Time(), span, std::move(callback)});
    return afterList_.back();
}

Timer::TimerEvent Timer::Every(TimeSpan span, std::function<void()> callback) {
    everyList_.push_back({Time(), span, std::move(callback)});
    return everyList_.back();
}

void Timer::Dispose() {
    Stop();
    afterList_.clear();
    everyList_.clear();
    if (!*live_) return;
    *live_ = false;
    auto& timers = registry_->timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::update() {
    if (status_ != TimerStatus::Run) return;
    const auto live = live_;  // outlives this timer if a callback destroys it

    const TimeSpan at = Time();
    std::vector<TimerEvent> due;
    for (auto it = afterList_.begin(); it != afterList_.end();) {
        if (at - it->StartTime >= it->Time) {
            due.push_back(std::move(*it));
            it = afterList_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& event : due) {
        if (event.CallBack) event.CallBack();
        if (!*live) return;
    }

    // At most once per step, however many spans have passed.
    for (size_t i = 0; i < everyList_.size(); ++i) {
        if (Time() - everyList_[i].StartTime < everyList_[i].Time) continue;
        auto callback = everyList_[i].CallBack;  // the list may grow while it runs
        if (callback) callback();
        if (!*live) return;
        if (i < everyList_.size()) everyList_[i].StartTime = Time();
    }
}

void Timer::Update() {
    std::vector<std::pair<Timer*, std::shared_ptr<bool>>> timers;
    for (Timer* t : currentRegistry()->timers) timers.emplace_back(t, t->live_);
    for (auto& [timer, live] : timers)
        if (*live) timer->update();
}
