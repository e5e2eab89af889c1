#pragma once
// Helpers for the limbs of a Number: eighteen decimal digits, six groups of three.
#include <cstdint>

namespace number_limbs {

inline constexpr uint64_t kPow1000[7] = {1ull,           1000ull,           1000000ull,
                                         1000000000ull,  1000000000000ull,  1000000000000000ull,
                                         1000000000000000000ull};

// Group j (0 to 5) of a limb. Constant divisors become multiplications.
inline uint32_t groupOf(uint64_t limb, uint32_t j) {
    switch (j) {
    case 0: return uint32_t(limb % 1000);
    case 1: return uint32_t(limb / 1000ull % 1000);
    case 2: return uint32_t(limb / 1000000ull % 1000);
    case 3: return uint32_t(limb / 1000000000ull % 1000);
    case 4: return uint32_t(limb / 1000000000000ull % 1000);
    default: return uint32_t(limb / 1000000000000000ull % 1000);
    }
}

// Groups a limb's value needs: 1 for 0 to 999, up to 6.
inline uint32_t groupsIn(uint64_t v) {
    uint32_t n = 1;
    for (uint32_t j = 1; j < 6; ++j) n += v >= kPow1000[j] ? 1 : 0;
    return n;
}

}  // namespace number_limbs
