/*
 * Ages and moves a list of particles in simulate, and draws the visible ones as boxes coloured and
 * sized by their age. play restarts the generator, clock and owed fraction before the first burst,
 * so the random sequence repeats. After a stop that does not clear, particles in flight live out
 * their lives.
 */
#include "platform/anim/particles.h"

#include "platform/engine/engine.h"

#include <cmath>

namespace platform {

// Xorshift would keep a zero state at zero, which is why play replaces a seed of 0 with 1. The low
// 24 bits fit a float exactly, so the result runs from 0 to 1 with both ends included.
float ParticleEmitter::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ & 0xFFFFFF) / float(0xFFFFFF);
}

void ParticleEmitter::Awake() {
    if (playOnAwake) play();
}

void ParticleEmitter::play() {
    state_ = seed ? seed : 1;
    playing_ = true;
    time_ = 0;
    owed_ = 0;
    emit(burst);
}

void ParticleEmitter::stop(bool clearAll) {
    playing_ = false;
    if (clearAll) particles_.clear();
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float a = (direction + (unit() * 2 - 1) * spread) * 3.14159265358979f / 180;
        float s = speed * (0.6f + 0.8f * unit());
        particles_.push_back({{}, {std::cos(a) * s, std::sin(a) * s}, 0, lifetime * (0.7f + 0.6f * unit())});
    }
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // The dead go before the births below, which frees room under maxParticles in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) return;
    float before = time_;
    time_ += dt;
    // Without looping, only time inside duration counts: a step from 0.9 to 1.1 with duration 1
    // emits for 0.1.
    float emitting = loop ? dt : std::max(0.0f, std::min(time_, duration) - before);
    owed_ += emitting * rate;
    // The fraction is carried over: at rate 20 and steps of 0.016, 0.32 is owed a step, so the
    // fourth reaches 1.28, emits one and keeps 0.28.
    int n = int(owed_);
    owed_ -= float(n);
    emit(n);
    if (loop && duration > 0 && std::floor(before / duration) != std::floor(time_ / duration)) emit(burst);
    if (!loop && time_ >= duration) playing_ = false;
}

void ParticleEmitter::Update() {
    const Time& t = engine().time();
    simulate(realTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleEmitter::draw(DrawContext& ctx) {
    for (const auto& p : particles_) {
        float k = p.life > 0 ? std::min(1.0f, p.age / p.life) : 1;
        float s = startSize + (endSize - startSize) * k;
        Color c = Color::lerp(startColor, endColor, k) * color;
        if (c.a <= 0 || s <= 0) continue;
        Rect r{p.position.x - s / 2, p.position.y - s / 2, p.position.x + s / 2, p.position.y + s / 2};
        DrawCommand& cmd =
            ctx.box(sprite.empty() ? DrawCommand::Kind::Ellipse : DrawCommand::Kind::Image, r, c);
        cmd.path = sprite;
    }
}

} // namespace platform
