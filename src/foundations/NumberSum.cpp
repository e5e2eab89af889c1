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
// cmov and inc leave it). Two limbs a turn, after a lone first limb when n is odd (test
// clears the flag for the first adc/sbb). Both take n >= 1 limbs; out may be x.

// out = x + y + 0 over n limbs; returns the carry out, and the last limb written in
// `last`. y is biased by 2^64 - 10^18, so the flag after adc says whether the limb
// reached 10^18; without it the bias is taken back by adding 10^18 (mod 2^64).
inline uint64_t addChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n, uint64_t& last) {
    int64_t i = -int64_t(n);
    uint64_t s0, s1, t0, t1;
    asm("testb $1, %b[n]\n\t"
        "jz 2f\n\t"
        "movq (%[y],%[i],8), %[s1]\n\t"
        "leaq (%[s1],%[bias]), %[s1]\n\t"
        "adcq (%[x],%[i],8), %[s1]\n\t"
        "leaq (%[s1],%[base]), %[t1]\n\t"
        "cmovcq %[s1], %[t1]\n\t"
        "movq %[t1], (%[out],%[i],8)\n\t"
        "incq %[i]\n\t"
        "jz 3f\n"
        "2:\n\t"
        "movq (%[y],%[i],8), %[s0]\n\t"
        "movq 8(%[y],%[i],8), %[s1]\n\t"
        "leaq (%[s0],%[bias]), %[s0]\n\t"
        "leaq (%[s1],%[bias]), %[s1]\n\t"
        "adcq (%[x],%[i],8), %[s0]\n\t"
        "leaq (%[s0],%[base]), %[t0]\n\t"
        "cmovcq %[s0], %[t0]\n\t"
        "adcq 8(%[x],%[i],8), %[s1]\n\t"
        "leaq (%[s1],%[base]), %[t1]\n\t"
        "cmovcq %[s1], %[t1]\n\t"
        "movq %[t0], (%[out],%[i],8)\n\t"
        "movq %[t1], 8(%[out],%[i],8)\n\t"
        "incq %[i]\n\t"
        "incq %[i]\n\t"
        "jnz 2b\n"
        "3:\n\t"
        "sbbq %[s0], %[s0]"
        : [i] "+r"(i), [s0] "=&r"(s0), [s1] "=&r"(s1), [t0] "=&r"(t0), [t1] "=&r"(t1)
        : [n] "r"(n), [x] "r"(x + n), [y] "r"(y + n), [out] "r"(out + n), [bias] "r"(uint64_t(0) - kBase),
          [base] "r"(kBase)
        : "cc", "memory");
    last = t1;
    return s0 & 1;
}

// out = x - y over n limbs; returns the borrow out, and the last limb written in
// `last`. A limb that borrowed gets 10^18 back.
inline uint64_t subtractChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n, uint64_t& last) {
    int64_t i = -int64_t(n);
    uint64_t d0, d1, t0, t1;
    asm("testb $1, %b[n]\n\t"
        "jz 2f\n\t"
        "movq (%[x],%[i],8), %[d1]\n\t"
        "sbbq (%[y],%[i],8), %[d1]\n\t"
        "leaq (%[d1],%[base]), %[t1]\n\t"
        "cmovncq %[d1], %[t1]\n\t"
        "movq %[t1], (%[out],%[i],8)\n\t"
        "incq %[i]\n\t"
        "jz 3f\n"
        "2:\n\t"
        "movq (%[x],%[i],8), %[d0]\n\t"
        "movq 8(%[x],%[i],8), %[d1]\n\t"
        "sbbq (%[y],%[i],8), %[d0]\n\t"
        "leaq (%[d0],%[base]), %[t0]\n\t"
        "cmovncq %[d0], %[t0]\n\t"
        "sbbq 8(%[y],%[i],8), %[d1]\n\t"
        "leaq (%[d1],%[base]), %[t1]\n\t"
        "cmovncq %[d1], %[t1]\n\t"
        "movq %[t0], (%[out],%[i],8)\n\t"
        "movq %[t1], 8(%[out],%[i],8)\n\t"
        "incq %[i]\n\t"
        "incq %[i]\n\t"
        "jnz 2b\n"
        "3:\n\t"
        "sbbq %[d0], %[d0]"
        : [i] "+r"(i), [d0] "=&r"(d0), [d1] "=&r"(d1), [t0] "=&r"(t0), [t1] "=&r"(t1)
        : [n] "r"(n), [x] "r"(x + n), [y] "r"(y + n), [out] "r"(out + n), [base] "r"(kBase)
        : "cc", "memory");
    last = t1;
    return d0 & 1;
}
#else
inline uint64_t addChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n, uint64_t& last) {
    // Masks, not branches, as a carry is as likely as not: `over` is all ones after a
    // carry, so the chain from limb to limb is one subtraction and one comparison.
    uint64_t over = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint64_t s = x[i] + y[i] - over;
        over = uint64_t(0) - uint64_t(s >= kBase);
        out[i] = s - (over & kBase);
    }
    last = out[n - 1];
    return over & 1;
}

inline uint64_t subtractChain(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n, uint64_t& last) {
    uint64_t under = 0;  // all ones after a borrow
    for (uint32_t i = 0; i < n; ++i) {
        const uint64_t t = y[i] - under;
        under = uint64_t(0) - uint64_t(x[i] < t);
        out[i] = x[i] - t + (under & kBase);
    }
    last = out[n - 1];
    return under & 1;
}
#endif

// out = x + y over nx limbs, y holding 1 <= ny < nx of them; returns the carry out.
uint64_t addUneven(uint64_t* out, const uint64_t* x, uint32_t nx, const uint64_t* y, uint32_t ny) {
    uint64_t last;
    uint64_t carry = addChain(out, x, y, ny, last);
    uint32_t i = ny;
    for (; carry != 0 && i < nx; ++i) {
        const uint64_t s = x[i] + 1;
        carry = s == kBase ? 1 : 0;
        out[i] = s == kBase ? 0 : s;
    }
    if (out != x)
        for (; i < nx; ++i) out[i] = x[i];
    return carry;
}

// out = x - y over nx limbs, y holding 1 <= ny < nx of them; returns the borrow out.
uint64_t subtractUneven(uint64_t* out, const uint64_t* x, uint32_t nx, const uint64_t* y, uint32_t ny) {
    uint64_t last;
    uint64_t borrow = subtractChain(out, x, y, ny, last);
    uint32_t i = ny;
    for (; borrow != 0 && i < nx; ++i) {
        borrow = x[i] == 0 ? 1 : 0;
        out[i] = x[i] == 0 ? kBase - 1 : x[i] - 1;
    }
    if (out != x)
        for (; i < nx; ++i) out[i] = x[i];
    return borrow;
}

// The limb above the first, where the value has one.
inline uint64_t second(const uint64_t* limbs, int32_t units) {
    return units >= int32_t(Number::kGroupsPerLimb) ? limbs[1] : 0;
}
inline uint64_t overMask(bool over) { return uint64_t(0) - uint64_t(over); }

}  // namespace

// The top index is the larger one's, one more when the sum reaches the group above it;
// a top group of 0 (read from "0.5 K") stays. One test picks the path: the larger
// operand's top group decides whether both fit in two limbs.
[[gnu::always_inline]] inline void Number::add(Number& r, const Number& a, const Number& b) {
    // Operands of different lengths, or a result without room for a carry limb: room
    // for the carry is made only when one comes out of the top.
    static constexpr auto spread = [](Number& r, const Number& x, const Number& y) __attribute__((noinline)) {
        const auto top = uint32_t(x.units_), q = top / kGroupsPerLimb, j = top - q * kGroupsPerLimb;
        const uint32_t nx = q + 1, ny = uint32_t(y.units_) / kGroupsPerLimb + 1;
        if (nx > r.capacity_) r.reserve(nx, &r == &x || &r == &y);  // an operand that is also r stays
        uint64_t* out = r.limbs();
        uint64_t carry, last;
        if (nx == ny)
            carry = addChain(out, x.limbs(), y.limbs(), nx, last);
        else
            carry = addUneven(out, x.limbs(), nx, y.limbs(), ny);
        if (carry != 0) {
            if (nx == r.capacity_) {
                r.groups_ = nx * kGroupsPerLimb;  // the sum's limbs are r's list now: kept
                r.reserve(nx + 1, true);
                out = r.limbs();
            }
            out[nx] = 1;
        }
        r.units_ = int32_t(top + uint32_t(carry | uint64_t(out[q] >= kPow1000[j + 1])));
        r.groups_ = uint32_t(r.units_) + 1;
        r.tidy_ = true;
    };
    // Values of three limbs or more, x the one with the higher top group: out of line, so
    // the short path saves no registers for it, and its operands stay in registers.
    // Operands of as many limbs, with room for a carry limb, take one chain, which gives
    // the top limb back.
    static constexpr auto longer = [](Number& r, const Number& x, const Number& y) __attribute__((noinline)) {
        const auto top = uint32_t(x.units_), q = top / kGroupsPerLimb, j = top - q * kGroupsPerLimb;
        const uint32_t nx = q + 1, ny = uint32_t(y.units_) / kGroupsPerLimb + 1;
        if (nx != ny || nx >= r.capacity_) [[unlikely]]
            return spread(r, x, y);
        uint64_t* out = r.limbs();
        uint64_t topLimb;
        const uint64_t carry = addChain(out, x.limbs(), y.limbs(), nx, topLimb);
        if (carry != 0) [[unlikely]]
            out[nx] = 1;
        // A carry out of the limb and a top group reaching 1000 each add one group; never
        // both, as a limb stays below 10^18 (kPow1000[6]).
        const uint32_t units = top + uint32_t(carry | uint64_t(topLimb >= kPow1000[j + 1]));
        r.units_ = int32_t(units);
        r.groups_ = units + 1;
        r.tidy_ = true;
    };

    const auto top = uint32_t(std::max(a.units_, b.units_));
    if (top >= 2 * kGroupsPerLimb) [[unlikely]]
        return a.units_ >= b.units_ ? longer(r, a, b) : longer(r, b, a);
    // Below 10^36, most values of a game: one or two limbs each, without loops.
    const uint64_t* xs = a.limbs();
    const uint64_t* ys = b.limbs();
    const uint64_t x1 = second(xs, a.units_), y1 = second(ys, b.units_);
    const uint64_t s0 = xs[0] + ys[0];
    const uint64_t c0 = overMask(s0 >= kBase);
    const uint64_t s1 = x1 + y1 - c0;
    const uint64_t c1 = overMask(s1 >= kBase);
    uint64_t* out = r.limbs();  // room for three limbs at least
    out[0] = s0 - (c0 & kBase);
    out[1] = s1 - (c1 & kBase);
    const uint32_t q = top >= kGroupsPerLimb ? 1u : 0u;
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
}

// The list keeps the first operand's length; the top index is the highest group that
// is not 0. A borrow out of the top limb means b was the larger: floored at zero.
[[gnu::always_inline]] inline void Number::subtract(Number& r, const Number& a, const Number& b) {
    // a of three limbs or more, its top group at least b's. The top limb comes from the
    // chain; only a zero one sends a scan down the list.
    static constexpr auto longer = [](Number& r, const Number& a, const Number& b) __attribute__((noinline)) {
        const uint32_t nx = a.valueLimbs(), ny = b.valueLimbs(), length = uint32_t(a.units_) + 1;
        if (nx > r.capacity_) [[unlikely]]
            r.reserve(nx, &r == &a || &r == &b);
        uint64_t* out = r.limbs();
        uint64_t borrow, topLimb;
        if (nx == ny) [[likely]] {
            borrow = subtractChain(out, a.limbs(), b.limbs(), nx, topLimb);
        } else {
            borrow = subtractUneven(out, a.limbs(), nx, b.limbs(), ny);
            topLimb = out[nx - 1];
        }
        uint32_t highest = nx - 1;
        if (topLimb == 0) [[unlikely]] {
            while (highest > 0 && out[highest] == 0) --highest;
            topLimb = out[highest];
        }
        if ((borrow | uint64_t(topLimb == 0)) != 0) [[unlikely]]
            return r.setZero();
        r.units_ = int32_t(highest * kGroupsPerLimb + groupsIn(topLimb) - 1);
        r.groups_ = length;
        r.tidy_ = true;
    };

    if (a.units_ < b.units_) return r.setZero();
    if (uint32_t(a.units_) >= 2 * kGroupsPerLimb) [[unlikely]]
        return longer(r, a, b);
    // One or two limbs each, without loops.
    const uint64_t* x = a.limbs();
    const uint64_t* y = b.limbs();
    const uint64_t x0 = x[0], y0 = y[0], x1 = second(x, a.units_), y1 = second(y, b.units_);
    const uint64_t b0 = overMask(x0 < y0);
    const uint64_t t = y1 - b0;
    if (x1 < t) return r.setZero();
    const uint64_t d0 = x0 - y0 + (b0 & kBase), d1 = x1 - t;
    if ((d0 | d1) == 0) return r.setZero();
    uint64_t* out = r.limbs();
    out[0] = d0;
    out[1] = d1;
    const uint32_t length = uint32_t(a.units_) + 1;
    r.units_ = d1 != 0 ? int32_t(kGroupsPerLimb + groupsIn(d1)) - 1 : int32_t(groupsIn(d0)) - 1;
    r.groups_ = length;
    r.tidy_ = true;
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
