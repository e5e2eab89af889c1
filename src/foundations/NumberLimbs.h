#pragma once
// Helpers for the limbs of a Number: eighteen decimal digits, six groups of three.
#include <bit>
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

// By the bit length b of a value (1 to 64): the groups of the smallest value of that
// length, and the power of 1000 from which a value of that length needs one more.
struct GroupsByBits {
    uint8_t groups[65];
    uint64_t more[65];
};
inline constexpr GroupsByBits kGroupsByBits = [] {
    GroupsByBits t{};
    for (uint32_t b = 0; b <= 64; ++b) {
        const uint64_t low = b <= 1 ? 0 : uint64_t(1) << (b - 1);
        uint32_t n = 1;
        while (n < 6 && low >= kPow1000[n]) ++n;
        t.groups[b] = uint8_t(n);
        t.more[b] = n < 6 ? kPow1000[n] : ~uint64_t(0);
    }
    return t;
}();

// Groups a limb's value needs: 1 for 0 to 999, up to 6 (a limb is below 10^18).
inline uint32_t groupsIn(uint64_t v) {
    const auto b = uint32_t(std::bit_width(v));
    return kGroupsByBits.groups[b] + uint32_t(v >= kGroupsByBits.more[b]);
}

}  // namespace number_limbs
