/*
 * Keeps an engine's running tweens and moves them once a frame. Tweens::of creates the list and
 * hooks tick into the engine; add puts a TweenState in it and returns a Tween handle sharing that
 * state, so settings made through the handle reach the next tick. A state goes through begin,
 * apply and completed in that order. Ending one only marks it finished, and tick removes marked
 * entries after its loop.
 */
#include "platform/tween/tween.h"

#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

float evaluateEase(Ease e, float t) {
    constexpr float s = 1.70158f, s2 = s * 1.525f, pi = 3.14159265358979f;
    // The ends are exact for every curve, which also makes back curves land on the target. Between
    // them the result may leave 0 to 1: OutBack at 0.5 gives about 1.088, InBack about -0.088.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -0.5f * (std::cos(pi * t) - 1);
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        float u = 2 * t;
        if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
        u -= 2;
        return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    }
    return t;
}

// The setters change the shared state and return the handle for chaining; on an empty handle they
// do nothing.
Tween& Tween::ease(Ease e) {
    if (s_) s_->ease = e;
    return *this;
}
Tween& Tween::delay(float seconds) {
    if (s_) s_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::realTime(bool on) {
    if (s_) s_->realTime = on;
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (s_) s_->completed = std::move(fn);
    return *this;
}
void Tween::kill(bool complete) {
    if (s_ && !s_->finished) {
        auto keep = s_;
        // A tween killed during its delay has not read its start value yet, so begin has to run
        // before apply may use it.
        if (complete && !s_->started && s_->begin) s_->begin();
        s_->started = true;
        if (complete && s_->apply) s_->apply(1);
        // Marked before the completion runs, so a kill made from inside it finds nothing left to
        // do.
        s_->finished = true;
        if (complete && s_->completed) s_->completed();
    }
}

namespace {
struct TweensHolder {
    std::unique_ptr<Tweens> tweens;
};
} // namespace

Tweens& Tweens::of(Engine& engine) {
    auto& h = engine.state<TweensHolder>();
    if (!h.tweens) {
        // The hook below keeps a raw pointer; owning the Tweens through a unique_ptr keeps that
        // address fixed even if the holder moves.
        h.tweens = std::make_unique<Tweens>();
        h.tweens->engine_ = &engine;
        Tweens* t = h.tweens.get();
        engine.addFrameHook(FramePhase::Tweens, [t] { t->tick(); });
    }
    return *h.tweens;
}

Tween Tweens::add(const void* target, const LifeToken* life, float duration, std::function<void()> begin,
                  std::function<void(float)> apply) {
    auto s = std::make_shared<TweenState>();
    s->target = target;
    if (life) {
        s->life = *life;
        s->hasLife = true;
    }
    // A negative duration counts as zero: the tween jumps to its end in the first tick that
    // reaches its delay.
    s->duration = std::max(0.0f, duration);
    s->createdFrame = engine_->frameCount();
    s->begin = std::move(begin);
    s->apply = std::move(apply);
    tweens_.push_back(s);
    return Tween(s);
}

void Tweens::finish(TweenState& s, bool complete) {
    if (s.finished) return;
    if (complete) {
        if (!s.started && s.begin) s.begin();
        s.started = true;
        if (s.apply) s.apply(1);
    }
    s.finished = true;
    if (complete && s.completed) s.completed();
}

int Tweens::kill(const void* target, bool complete) {
    int n = 0;
    // Callbacks may add tweens and reallocate tweens_, so the loop walks a copy. Tweens they add
    // for the same target are not killed by this call.
    auto list = tweens_;
    for (auto& s : list)
        if (s->target == target && !s->finished) {
            // The callbacks would reach into a destroyed target, so such a tween ends without
            // them, though it is still counted.
            if (s->hasLife && s->life.expired()) complete = false;
            finish(*s, complete);
            ++n;
        }
    return n;
}

void Tweens::killAll() {
    // Handles share these states and would go on reporting active if the list were merely cleared.
    // No completion runs.
    for (auto& s : tweens_)
        s->finished = true;
    tweens_.clear();
}

size_t Tweens::activeCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s->finished; }));
}

uint32_t Tweens::nextRandom() {
    // The shifts never turn a nonzero seed into zero, and the fixed starting seed gives each new
    // Tweens the same sequence.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
}

void Tweens::tick() {
    Time& time = engine_->time();
    uint64_t frame = engine_->frameCount();
    size_t count = tweens_.size(); // tweens made by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // Copying the pointer keeps the state alive and the reference valid when a callback grows
        // the vector.
        auto s = tweens_[i];
        if (s->finished || s->createdFrame == frame) continue;
        if (s->hasLife && s->life.expired()) {
            s->finished = true;
            continue;
        }
        s->elapsed += s->realTime ? time.unscaledDeltaTime() : time.deltaTime();
        if (s->elapsed < s->delay) continue;
        if (!s->started) {
            s->started = true;
            if (s->begin) s->begin();
        }
        // With delay 1 and duration 2, an elapsed time of 1.5 gives t = 0.25, which OutQuad turns
        // into 0.4375. A zero duration goes straight to 1 instead of dividing by zero.
        float t = s->duration > 0 ? std::min(1.0f, (s->elapsed - s->delay) / s->duration) : 1.0f;
        if (s->apply) s->apply(evaluateEase(s->ease, t));
        if (t >= 1) {
            s->finished = true;
            if (s->completed) s->completed();
        }
    }
    std::erase_if(tweens_, [](auto& s) { return s->finished; });
}

} // namespace platform
