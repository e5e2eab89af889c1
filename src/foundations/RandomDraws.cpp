/*
 * Turns chances into a list of repeated outcomes and picks one uniformly, so the weights are
 * relative to the list's length. Seeded draws instead borrow the caller's generator: its state is
 * saved, it is reseeded, and the state returns when the scope ends.
 */
#include "foundations/RandomDraws.h"

#include "platform/engine/log.h"

#include <cmath>
#include <cstdint>

namespace {
// Chances are fractions of one; a larger value (never passed) must not build a list
// without bound.
constexpr int kMaxEntries = 10000;

class SavedState {
public:
    // Must be constructed before InitState, or the reseeded state would be the one restored.
    explicit SavedState(platform::Random& r) : random_(r), state_(r.state()) {}
    ~SavedState() { random_.setState(state_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    platform::Random& random_;
    platform::Random::State state_;
};

uint32_t seedOf(int id, int key) { return uint32_t(id) + uint32_t(key); }
}  // namespace

int RandomDraws::entryCount(float chance) {
    const float p = chance * 100.0f;
    // Written as a negated comparison so that NaN also gives 0 entries.
    if (!(p > 0.0f)) return 0;
    // Checked before the cast, since converting a float beyond int's range is undefined.
    if (p >= float(kMaxEntries)) return kMaxEntries;
    return int(std::ceil(p));
}

void RandomDraws::appendEntries(std::vector<int>& entries, float chance, int outcome) {
    entries.insert(entries.end(), size_t(entryCount(chance)), outcome);
}

int RandomDraws::drawEntry(const std::vector<int>& entries, platform::Random& random, int fallback,
                           std::string_view what) {
    if (entries.empty()) {
        platform::logError(what, ": no chance is above 0; giving ", fallback);
        return fallback;
    }
    return entries[size_t(random.Range(0, int(entries.size())))];
}

int RandomDraws::drawByChances(std::initializer_list<float> chances, int first, platform::Random& random,
                               std::string_view what) {
    std::vector<int> entries;
    entries.reserve(100);
    int outcome = first;
    // The outcome number advances even for a chance of 0: {0.5, 0, 0.25} with first 1 gives 50
    // entries of 1, none of 2 and 25 of 3, so 3 comes up 25 times in 75.
    for (float c : chances) appendEntries(entries, c, outcome++);
    return drawEntry(entries, random, first, what);
}

// The five formulas add up to 1 for any maxUnlockLv, because their slopes cancel; levels above it
// give 0, so at 3 the rest add up to only 0.94.
float RandomDraws::knightHireProb(int level, int maxUnlockLv) {
    if (maxUnlockLv < level) return 0.0f;
    const float m = float(maxUnlockLv);
    switch (level) {
        case 1: return 0.4f - 0.009f * m;
        case 2: return 0.3f - 0.009f * m;
        case 3: return 0.267f + 0.009f * m;
        case 4: return 0.03f + 0.008f * m;
        case 5: return 0.003f + 0.001f * m;
        default: return 0.0f;
    }
}

int RandomDraws::seeded(platform::Random& random, int a, int b, int id, int key) {
    SavedState keep(random);
    random.InitState(seedOf(id, key));
    return random.Range(a, b);
}

float RandomDraws::seeded(platform::Random& random, float a, float b, int id, int key) {
    SavedState keep(random);
    random.InitState(seedOf(id, key));
    return random.Range(a, b);
}
