#pragma once
// Tweens: a value moved from where it is when the tween starts (after its delay) to a
// target over a duration, on game time (follows the time scale) or real time. They tick
// in the engine's tween phase, after sequences; one started during a frame first moves
// in the next frame. A tween whose target is destroyed stops silently; a killed one can
// jump to its end and run its completion.
#include "platform/engine/ref.h"
#include "platform/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Engine;

struct TweenState {
    const void* target = nullptr;
    std::weak_ptr<const bool> life; // the target's: gone means stop
    bool hasLife = false;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad; // the usual default for interface tweens
    bool realTime = false;
    bool started = false, finished = false;
    uint64_t createdFrame = 0;
    std::function<void()> begin;      // captures the start value
    std::function<void(float)> apply; // eased progress, 0 to 1
    std::function<void()> completed;
};

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}

    Tween& ease(Ease e);
    Tween& delay(float seconds);
    Tween& realTime(bool on = true); // ignore the time scale
    Tween& onComplete(std::function<void()> fn);
    void kill(bool complete = false);
    bool isActive() const { return s_ && !s_->finished; }
    float elapsed() const { return s_ ? s_->elapsed : 0; }
    float duration() const { return s_ ? s_->duration : 0; }

  private:
    std::shared_ptr<TweenState> s_;
};

class Tweens {
  public:
    static Tweens& of(Engine& engine);

    Tween add(const void* target, const LifeToken* life, float duration, std::function<void()> begin,
              std::function<void(float)> apply);
    // Kills every tween of the target; with `complete`, each jumps to its end first.
    int kill(const void* target, bool complete = false);
    void killAll();
    size_t activeCount() const;
    void tick();
    // Shake offsets are drawn from here, not from the game's generator.
    uint32_t nextRandom();

  private:
    static void finish(TweenState& s, bool complete);
    Engine* engine_ = nullptr;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint32_t seed_ = 0x9E3779B9u;
};

} // namespace platform
