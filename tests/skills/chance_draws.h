#pragma once
// Scripted chance rolls: the first seed whose next draws of value() fall below or at/above
// their thresholds as listed, so a test states which rolls succeed.
#include "platform/engine/random.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

// Each pair is (threshold, success): draw i must be below threshold i exactly when success i.
inline uint32_t seedForRolls(std::initializer_list<std::pair<float, bool>> rolls) {
    for (uint32_t seed = 1;; ++seed) {
        platform::Random probe(seed);
        bool fits = true;
        for (const auto& [p, success] : rolls)
            if ((probe.value() < p) != success) {
                fits = false;
                break;
            }
        if (fits) return seed;
    }
}
