#pragma once
// The game's one pseudo-random generator: xorshift128. Knight stats and looks are a
// fixed function of a knight id through it, so its arithmetic must never change.
#include <array>
#include <cstdint>

namespace platform {

class Random {
public:
    using State = std::array<uint32_t, 4>;

    Random() { InitState(0); }
    explicit Random(uint32_t seed) { InitState(seed); }

    void InitState(uint32_t seed) {
        x_ = seed;
        y_ = x_ * 1812433253u + 1u;
        z_ = y_ * 1812433253u + 1u;
        w_ = z_ * 1812433253u + 1u;
    }

    uint32_t next() {
        uint32_t t = x_ ^ (x_ << 11);
        x_ = y_;
        y_ = z_;
        z_ = w_;
        w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
        return w_;
    }

    // [a, b); a when b <= a.
    int Range(int a, int b) {
        if (b <= a) return a;
        // Wraps like the 32-bit arithmetic it reproduces.
        return int(uint32_t(a) + next() % uint32_t(int64_t(b) - int64_t(a)));
    }
    // [a, b], single precision as the rules expect.
    float Range(float a, float b) { return a + (b - a) * unit(); }
    float value() { return unit(); }

    State state() const { return {x_, y_, z_, w_}; }
    void setState(const State& s) {
        x_ = s[0];
        y_ = s[1];
        z_ = s[2];
        w_ = s[3];
    }

private:
    float unit() { return float(next() & 0x7FFFFFu) / 8388607.0f; }
    uint32_t x_, y_, z_, w_;
};

}  // namespace platform
