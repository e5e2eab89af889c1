// Sums and differences. On x86 eight groups at a time go through one SSE2 register: the
// carries between the groups come from one small binary addition of "carries out" and
// "passes a carry on" masks, so no chain runs group by group. Groups written by hand
// above 999, and other processors, take the plain group-by-group path, where a group is
// worth its value times 1000^k. Results always hold groups of 0 to 999.
#include "foundations/Number.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Up to this many groups the plain path is quicker than setting up the blocks.
constexpr uint32_t kShort = 3;

// Brings v into [0, 1000) and returns what moves to the next group (negative: a borrow).
int64_t settle(int64_t& v) {
    if (v >= 0 && v < 1000) return 0;
    if (v >= 1000 && v < 2000) {
        v -= 1000;
        return 1;
    }
    if (v < 0 && v >= -1000) {
        v += 1000;
        return -1;
    }
    int64_t q = v / 1000;
    v -= q * 1000;
    if (v < 0) {
        v += 1000;
        --q;
    }
    return q;
}

// a + sign * b over n groups; returns the carry out of the top group.
int64_t addGroups(const uint16_t* a, uint32_t na, const uint16_t* b, uint32_t nb, uint32_t n, int sign,
                  uint16_t* out) {
    int64_t carry = 0;
    for (uint32_t k = 0; k < n; ++k) {
        int64_t v = (k < na ? a[k] : 0) + sign * int64_t(k < nb ? b[k] : 0) + carry;
        carry = settle(v);
        out[k] = uint16_t(v);
    }
    return carry;
}

struct Groups {
    const uint16_t* data;
    uint32_t count;     // groups that take part; the rest count as 0
    uint32_t capacity;  // readable groups: 20 inline, or whole blocks of eight
};

#if defined(__SSE2__)

// Lanes [0, valid) of a block: eight lanes loaded from kLaneMask + 8 - valid.
alignas(16) constexpr uint16_t kLaneMask[16] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

// Groups k to k + 7; lanes past `count` are 0.
[[gnu::always_inline]] inline __m128i loadBlock(const Groups& g, uint32_t k) {
    const int valid = std::clamp(int(g.count) - int(k), 0, 8);
    if (valid == 0) return _mm_setzero_si128();
    // A list of 20 inline groups ends half way through its last block.
    if (valid == 8) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.data + k));
    const __m128i v = k + 8 <= g.capacity ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.data + k))
                                          : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(g.data + k));
    return _mm_and_si128(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLaneMask + 8 - valid)));
}

[[gnu::always_inline]] inline void storeBlock(uint16_t* out, uint32_t capacity, uint32_t k, __m128i v) {
    if (k + 8 <= capacity) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), v);
    else _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), v);
}

class Lanes {
public:
    explicit Lanes(bool subtract) : subtract_(subtract) {}

    // Eight lanes; `carry` is the carry into the first lane; returns the carries that
    // arrive at each lane (bit 8: out of the last).
    [[gnu::always_inline]] unsigned add8(__m128i x, __m128i y, unsigned carry, __m128i& r) {
        const __m128i s = sum(x, y);
        const unsigned makes = bits(_mm_cmpgt_epi16(s, nines_), zero_) & 0xFFu;
        const unsigned passes = bits(_mm_cmpgt_epi16(s, nineNineEight_), zero_) & 0xFFu;
        const unsigned total = passes + makes + carry;
        const unsigned arrived = total ^ passes ^ makes;
        r = settle(s, arrived, low_);
        return arrived;
    }
    // Up to 24 lanes in one go; returns the carries that arrive at each lane (bit 24:
    // out of the last).
    [[gnu::always_inline]] unsigned add24(const __m128i (&x)[3], const __m128i (&y)[3], unsigned carry, __m128i (&r)[3]) {
        const __m128i s0 = sum(x[0], y[0]), s1 = sum(x[1], y[1]), s2 = sum(x[2], y[2]);
        const unsigned makes = bits(_mm_cmpgt_epi16(s0, nines_), _mm_cmpgt_epi16(s1, nines_)) |
                               bits(_mm_cmpgt_epi16(s2, nines_), zero_) << 16;
        const unsigned passes = bits(_mm_cmpgt_epi16(s0, nineNineEight_), _mm_cmpgt_epi16(s1, nineNineEight_)) |
                                bits(_mm_cmpgt_epi16(s2, nineNineEight_), zero_) << 16;
        const unsigned total = passes + makes + carry;
        const unsigned arrived = total ^ passes ^ makes;
        r[0] = settle(s0, arrived, low_);
        r[1] = settle(s1, arrived, high_);
        r[2] = settle(s2, arrived >> 16, low_);
        return arrived;
    }
private:
    // x plus y, or plus the nines' complement of y.
    [[gnu::always_inline]] __m128i sum(__m128i x, __m128i y) const {
        return _mm_add_epi16(x, subtract_ ? _mm_sub_epi16(nines_, y) : y);
    }
    // One bit per lane of two blocks of flags.
    [[gnu::always_inline]] static unsigned bits(__m128i a, __m128i b) {
        return unsigned(_mm_movemask_epi8(_mm_packs_epi16(a, b)));
    }
    // Adds the arrived carries (bit i of `arrived` for the lane whose bit is in `lane`)
    // and brings every lane below 1000.
    [[gnu::always_inline]] __m128i settle(__m128i s, unsigned arrived, __m128i lane) const {
        const __m128i in = _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(int16_t(arrived)), lane), lane);
        const __m128i r = _mm_sub_epi16(s, in);
        return _mm_sub_epi16(r, _mm_and_si128(_mm_cmpgt_epi16(r, nines_), thousand_));
    }

    bool subtract_;
    __m128i zero_ = _mm_setzero_si128();
    __m128i nines_ = _mm_set1_epi16(999);
    __m128i nineNineEight_ = _mm_set1_epi16(998);  // above it a lane passes a carry on, or makes one
    __m128i thousand_ = _mm_set1_epi16(1000);
    __m128i low_ = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    __m128i high_ = _mm_setr_epi16(256, 512, 1024, 2048, 4096, 8192, 16384, int16_t(32768));
};

// a + b, or a - b as a plus the nines' complement of b plus one, over n groups of 0 to
// 999, into `out` (room for `capacity` groups). Sets `carry` to the carry into group n.
[[gnu::always_inline]] inline bool addBlocks(const Groups& a, const Groups& b, uint32_t n, bool subtract,
                                             uint16_t* out, uint32_t capacity, int64_t& carry) {
    Lanes lanes(subtract);
    const unsigned first = subtract ? 1 : 0;
    if (n <= 24) {  // every value below 10^72: one pass, no loop
        const __m128i x[3] = {loadBlock(a, 0), loadBlock(a, 8), loadBlock(a, 16)};
        const __m128i y[3] = {loadBlock(b, 0), loadBlock(b, 8), loadBlock(b, 16)};
        __m128i r[3];
        const unsigned arrived = lanes.add24(x, y, first, r);
        storeBlock(out, capacity, 0, r[0]);
        if (n > 8) storeBlock(out, capacity, 8, r[1]);
        if (n > 16) storeBlock(out, capacity, 16, r[2]);
        carry = (arrived >> n) & 1;
        return true;
    }
    unsigned c = first;
    for (uint32_t k = 0; k < n; k += 8) {
        __m128i r;
        const unsigned arrived = lanes.add8(loadBlock(a, k), loadBlock(b, k), c, r);
        storeBlock(out, capacity, k, r);
        c = (arrived >> std::min(8u, n - k)) & 1;
    }
    carry = c;
    return true;
}

#else

bool addBlocks(const Groups&, const Groups&, uint32_t, bool, uint16_t*, uint32_t, int64_t&) { return false; }

#endif

}  // namespace

Number operator+(const Number& a, const Number& b) {
    const uint32_t n = uint32_t(std::max(a.units_, b.units_)) + 1;
    const Groups x{a.data(), std::min(a.size_, n), a.capacity_};
    const Groups y{b.data(), std::min(b.size_, n), b.capacity_};
    Number r(Number::Uninitialised{}, n);
    int64_t carry = 0;
    if (n <= kShort || !a.inRange_ || !b.inRange_ || !addBlocks(x, y, n, false, r.data(), r.capacity_, carry))
        carry = addGroups(x.data, x.count, y.data, y.count, n, 1, r.data());
    r.units_ = NumberUnits(n - 1);
    for (; carry != 0; carry /= 1000) {
        r.AddUnits(uint16_t(carry % 1000));
        r.units_ = NumberUnits(r.size_ - 1);
    }
    return r;
}

// a less than b gives zero: by the top index at once, otherwise by the borrow out of the
// top group, which in groups of 0 to 999 says the same as the comparison. Every path
// returns `r`, so it is built in place.
Number operator-(const Number& a, const Number& b) {
    const uint32_t n = uint32_t(a.units_) + 1;
    Number r(Number::Uninitialised{}, a.units_ < b.units_ ? 1 : n);
    uint16_t* out = r.data();
    bool zero = a.units_ < b.units_;
    if (!zero) {
        const Groups x{a.data(), std::min(a.size_, n), a.capacity_};
        const Groups y{b.data(), std::min(b.size_, n), b.capacity_};
        int64_t carry = 0;
        if (n > kShort && a.inRange_ && b.inRange_ && addBlocks(x, y, n, true, out, r.capacity_, carry)) [[likely]] {
            zero = carry == 0;
        } else if (a < b) {
            zero = true;
        } else {
            carry = addGroups(x.data, x.count, y.data, y.count, n, -1, out);
            // A leftover borrow means b was larger after all: floored at zero like any
            // other shortfall.
            zero = carry < 0;
            for (; carry > 0; carry /= 1000) r.AddUnits(uint16_t(carry % 1000));
            out = r.data();
        }
    }
    uint32_t highest = r.size_ - 1;
    while (!zero && highest > 0 && out[highest] == 0) --highest;
    if (zero || (highest == 0 && out[0] == 0)) {
        r.size_ = 1;
        out[0] = 0;
        highest = 0;
    }
    r.units_ = NumberUnits(highest);
    return r;
}
