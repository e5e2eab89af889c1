#pragma once
// Chances written as fractions become draws by one rule: each outcome gets one entry
// per started per cent of its chance (counted in single precision, so 0.6 gets 61),
// and one entry is drawn uniformly. The seeded draw gives the same value for the same
// identity every time and leaves the generator's ordinary sequence as it was.
#include "platform/engine/random.h"

#include <initializer_list>
#include <string_view>
#include <vector>

class RandomDraws {
public:
    // Whole numbers i >= 0 with i < chance x 100, the product in single precision.
    static int entryCount(float chance);
    static void appendEntries(std::vector<int>& entries, float chance, int outcome);

    // One entry drawn uniformly. An empty list has nothing to draw: it is logged and
    // `fallback` comes back, without touching the generator.
    static int drawEntry(const std::vector<int>& entries, platform::Random& random, int fallback,
                         std::string_view what);

    // Outcome first + k has the entries of chances[k].
    static int drawByChances(std::initializer_list<float> chances, int first, platform::Random& random,
                             std::string_view what);

    // The chance that a hired knight gets `level` (1 to 5) when `maxUnlockLv` is the
    // highest level unlocked for its career.
    static float knightHireProb(int level, int maxUnlockLv);

    // Seeded with id + key (wrapping), one draw in [a, b) or [a, b], state put back.
    static int seeded(platform::Random& random, int a, int b, int id, int key);
    static float seeded(platform::Random& random, float a, float b, int id, int key);
};
