// Sums and differences, limb by limb: a limb holds eighteen digits, so a carry or a
// borrow is one comparison per limb. The result may be one of the operands (+=, -=):
// each limb is read before it is written.
#include "foundations/Number.h"

#include "foundations/NumberLimbs.h"

#include <algorithm>

using number_limbs::groupsIn;
using number_limbs::kPow1000;

namespace {

constexpr uint64_t kBase = Number::kLimbBase;

#if defined(__x86_64__) && defined(__GNUC__)
// The carry chains in x86-64 assembly: the compiler cannot keep a carry in the flags from
// limb to limb, so its loop waits on a compare and a subtract per limb where these wait
// on one add-with-carry. Nothing between two adc/sbb touches the carry flag (mov, lea,
// cmov and inc leave it). Both take n >= 1 limbs; out may be x.

// out = x + y + 0 over n limbs; returns the carry out. y is biased by 2^64 - 10^18, so
// the flag after adc says whether the limb reached 10^18; without it the bias is taken
// back by adding 10^18 (mod 2^64).
inline uint64_t addChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    int64_t i = -int64_t(n);
    uint64_t sum, fix, carry;
    asm("clc\n"
        "1:\n\t"
        "movq (%[y],%[i],8), %[s]\n\t"
        "leaq (%[s],%[bias]), %[s]\n\t"
        "adcq (%[x],%[i],8), %[s]\n\t"
        "movq %[base], %[f]\n\t"
        "cmovcq %[zero], %[f]\n\t"
        "leaq (%[s],%[f]), %[s]\n\t"
        "movq %[s], (%[out],%[i],8)\n\t"
        "incq %[i]\n\t"
        "jnz 1b\n\t"
        "sbbq %[c], %[c]"
        : [i] "+r"(i), [s] "=&r"(sum), [f] "=&r"(fix), [c] "=&r"(carry)
        : [x] "r"(x + n), [y] "r"(y + n), [out] "r"(out + n), [bias] "r"(uint64_t(0) - kBase), [base] "r"(kBase),
          [zero] "r"(uint64_t(0))
        : "cc", "memory");
    return carry & 1;
}

// out = x - y over n limbs; returns the borrow out. A limb that borrowed gets 10^18 back.
inline uint64_t subtractChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    int64_t i = -int64_t(n);
    uint64_t diff, fix, borrow;
    asm("clc\n"
        "1:\n\t"
        "movq (%[x],%[i],8), %[d]\n\t"
        "sbbq (%[y],%[i],8), %[d]\n\t"
        "movq %[zero], %[f]\n\t"
        "cmovcq %[base], %[f]\n\t"
        "leaq (%[d],%[f]), %[d]\n\t"
        "movq %[d], (%[out],%[i],8)\n\t"
        "incq %[i]\n\t"
        "jnz 1b\n\t"
        "sbbq %[b], %[b]"
        : [i] "+r"(i), [d] "=&r"(diff), [f] "=&r"(fix), [b] "=&r"(borrow)
        : [x] "r"(x + n), [y] "r"(y + n), [out] "r"(out + n), [base] "r"(kBase), [zero] "r"(uint64_t(0))
        : "cc", "memory");
    return borrow & 1;
}
#else
inline uint64_t addChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    // Masks, not branches, as a carry is as likely as not: `over` is all ones after a
    // carry, so the chain from limb to limb is one subtraction and one comparison.
    uint64_t over = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint64_t s = x[i] + y[i] - over;
        over = uint64_t(0) - uint64_t(s >= kBase);
        out[i] = s - (over & kBase);
    }
    return over & 1;
}

inline uint64_t subtractChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    uint64_t under = 0;  // all ones after a borrow
    for (uint32_t i = 0; i < n; ++i) {
        const uint64_t t = y[i] - under;
        under = uint64_t(0) - uint64_t(x[i] < t);
        out[i] = x[i] - t + (under & kBase);
    }
    return under & 1;
}
#endif

// out = x + y over nx limbs, y holding 1 <= ny <= nx of them; returns the carry out.
[[gnu::always_inline]] inline uint64_t addLimbs(uint64_t* out, const uint64_t* x, uint32_t nx, const uint64_t* y,
                                                uint32_t ny) {
    uint64_t carry = addChain(out, x, y, ny);
    if (nx > ny) [[unlikely]] {
        uint32_t i = ny;
        for (; carry != 0 && i < nx; ++i) {
            const uint64_t s = x[i] + 1;
            carry = s == kBase ? 1 : 0;
            out[i] = s == kBase ? 0 : s;
        }
        if (out != x)
            for (; i < nx; ++i) out[i] = x[i];
    }
    return carry;
}

// out = x - y over nx limbs, y holding 1 <= ny <= nx of them; returns the borrow out.
[[gnu::always_inline]] inline uint64_t subtractLimbs(uint64_t* out, const uint64_t* x, uint32_t nx,
                                                     const uint64_t* y, uint32_t ny) {
    uint64_t borrow = subtractChain(out, x, y, ny);
    if (nx > ny) [[unlikely]] {
        uint32_t i = ny;
        for (; borrow != 0 && i < nx; ++i) {
            borrow = x[i] == 0 ? 1 : 0;
            out[i] = x[i] == 0 ? kBase - 1 : x[i] - 1;
        }
        if (out != x)
            for (; i < nx; ++i) out[i] = x[i];
    }
    return borrow;
}

// The limb above the first, where the value has one.
inline uint64_t second(const uint64_t* limbs, int32_t units) {
    return units >= int32_t(Number::kGroupsPerLimb) ? limbs[1] : 0;
}
inline uint64_t overMask(bool over) { return uint64_t(0) - uint64_t(over); }

}  // namespace

// The top index is the larger one's, one more when the sum reaches the group above it;
// a top group of 0 (read from "0.5 K") stays.
[[gnu::always_inline]] inline void Number::add(Number& r, const Number& a, const Number& b) {
    if (uint32_t(a.units_) < 2 * kGroupsPerLimb && uint32_t(b.units_) < 2 * kGroupsPerLimb) {
        // Below 10^36, most values of a game: one or two limbs each, without loops.
        const uint64_t* x = a.limbs();
        const uint64_t* y = b.limbs();
        const uint64_t x1 = second(x, a.units_), y1 = second(y, b.units_);
        const uint64_t s0 = x[0] + y[0];
        const uint64_t c0 = overMask(s0 >= kBase);
        const uint64_t s1 = x1 + y1 - c0;
        const uint64_t c1 = overMask(s1 >= kBase);
        uint64_t* out = r.limbs();  // room for three limbs at least
        out[0] = s0 - (c0 & kBase);
        out[1] = s1 - (c1 & kBase);
        const auto top = uint32_t(std::max(a.units_, b.units_)), q = top >= kGroupsPerLimb ? 1u : 0u;
        const uint32_t j = top - q * kGroupsPerLimb;
        uint32_t units = top;
        if (c1 != 0) {
            out[2] = 1;
            units = 2 * kGroupsPerLimb;
        } else if (q == 0 && out[1] != 0) {
            units = kGroupsPerLimb;
        } else if (out[q] >= kPow1000[j + 1]) {
            units = top + 1;
        }
        r.units_ = int32_t(units);
        r.groups_ = units + 1;
        r.tidy_ = true;
        return;
    }
    // Longer values, out of line, so the short path above saves no registers for it.
    [&]() __attribute__((noinline)) {
        const bool aHigher = a.units_ >= b.units_;
        const Number& x = aHigher ? a : b;
        const Number& y = aHigher ? b : a;
        const auto top = uint32_t(x.units_), q = top / kGroupsPerLimb, j = top - q * kGroupsPerLimb;
        const uint32_t nx = q + 1, ny = uint32_t(y.units_) / kGroupsPerLimb + 1;
        // Only a top group that is its limb's last can carry into a new limb.
        const uint32_t room = nx + (j + 1 == kGroupsPerLimb ? 1 : 0);
        if (room > r.capacity_) [[unlikely]]
            r.reserve(room, &r == &a || &r == &b);  // keeps an operand that is also the result
        uint64_t* out = r.limbs();
        uint32_t units = top;
        if (addLimbs(out, x.limbs(), nx, y.limbs(), ny) != 0) {
            out[nx] = 1;
            units = top + 1;
        } else if (out[q] >= kPow1000[j + 1]) {  // never for j = 5: a limb stays below 10^18
            units = top + 1;
        }
        r.units_ = int32_t(units);
        r.groups_ = units + 1;
        r.tidy_ = true;
    }();
}

// The list keeps the first operand's length; the top index is the highest group that
// is not 0. A borrow out of the top limb means b was the larger: floored at zero.
[[gnu::always_inline]] inline void Number::subtract(Number& r, const Number& a, const Number& b) {
    if (a.units_ < b.units_) {
        r.setZero();
        return;
    }
    if (uint32_t(a.units_) < 2 * kGroupsPerLimb) {  // one or two limbs each, without loops
        const uint64_t* x = a.limbs();
        const uint64_t* y = b.limbs();
        const uint64_t x0 = x[0], y0 = y[0], x1 = second(x, a.units_), y1 = second(y, b.units_);
        const uint64_t b0 = overMask(x0 < y0);
        const uint64_t t = y1 - b0;
        if (x1 < t) {
            r.setZero();
            return;
        }
        const uint64_t d0 = x0 - y0 + (b0 & kBase), d1 = x1 - t;
        if ((d0 | d1) == 0) {
            r.setZero();
            return;
        }
        uint64_t* out = r.limbs();
        out[0] = d0;
        out[1] = d1;
        r.units_ = d1 != 0 ? int32_t(kGroupsPerLimb + groupsIn(d1)) - 1 : int32_t(groupsIn(d0)) - 1;
        r.groups_ = uint32_t(a.units_) + 1;
        r.tidy_ = true;
        return;
    }
    [&]() __attribute__((noinline)) {
        const uint32_t nx = a.valueLimbs(), ny = b.valueLimbs();
        if (nx > r.capacity_) [[unlikely]]
            r.reserve(nx, &r == &a);
        uint64_t* out = r.limbs();
        const uint32_t length = uint32_t(a.units_) + 1;
        const uint64_t borrow = subtractLimbs(out, a.limbs(), nx, b.limbs(), ny);
        uint32_t highest = nx - 1;
        while (highest > 0 && out[highest] == 0) --highest;
        if (borrow != 0 || out[highest] == 0) {
            r.setZero();
            return;
        }
        r.units_ = int32_t(highest * kGroupsPerLimb + groupsIn(out[highest]) - 1);
        r.groups_ = length;
        r.tidy_ = true;
    }();
}

// One named result on every path, so it is built in the caller's place; values with
// groups written above their top take a path of their own, out of the way.
Number operator+(const Number& a, const Number& b) {
    Number r(Number::Uninitialised{}, 0);
    if (a.tidy_ && b.tidy_) [[likely]]
        Number::add(r, a, b);
    else
        [&]() __attribute__((noinline)) { Number::add(r, Number::tidied(a), Number::tidied(b)); }();
    return r;
}

Number operator-(const Number& a, const Number& b) {
    Number r(Number::Uninitialised{}, 0);
    if (a.tidy_ && b.tidy_) [[likely]]
        Number::subtract(r, a, b);
    else
        [&]() __attribute__((noinline)) { Number::subtract(r, Number::tidied(a), Number::tidied(b)); }();
    return r;
}

Number& Number::operator+=(const Number& b) {
    if (tidy_ && b.tidy_) [[likely]]
        add(*this, *this, b);
    else
        [&]() __attribute__((noinline)) { *this = *this + b; }();
    return *this;
}

Number& Number::operator-=(const Number& b) {
    if (tidy_ && b.tidy_) [[likely]]
        subtract(*this, *this, b);
    else
        [&]() __attribute__((noinline)) { *this = *this - b; }();
    return *this;
}
