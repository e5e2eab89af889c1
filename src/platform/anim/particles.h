#pragma once
// A small particle emitter: particles born at a rate and in bursts, flying from the
// node with a speed, spread and gravity, growing or shrinking and changing colour over
// their life. Its own seeded generator keeps it deterministic and leaves the game's
// generator alone. Positions are in the node's space.
#include "platform/ui/graphic.h"

#include <vector>

namespace platform {

class ParticleEmitter : public Graphic {
  public:
    ParticleEmitter() { raycastTarget = false; }
    float rate = 20;    // particles a second while emitting
    int burst = 0;      // particles at each (re)start
    float duration = 1; // emission time of one cycle
    bool loop = true;
    bool playOnAwake = true;
    bool realTime = false;
    float lifetime = 1;
    float speed = 1;
    float direction = 90; // degrees, 90 is up
    float spread = 30;    // degrees either side
    Vec2 gravity{0, 0};
    float startSize = 0.2f, endSize = 0.05f;
    Color startColor = Color::rgba8(255, 220, 120);
    Color endColor = Color::rgba8(255, 80, 20, 0);
    std::string sprite; // "" draws round dots
    int maxParticles = 500;
    uint32_t seed = 12345;

    void play();
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return time_; } // seconds since play
    size_t particleCount() const { return particles_.size(); }
    void simulate(float seconds);

    void Awake() override;
    void Update() override;
    void draw(DrawContext& ctx) override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
    };
    float unit();
    void emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0, owed_ = 0;
    uint32_t state_ = 12345;
};

} // namespace platform
