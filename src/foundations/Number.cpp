#include "foundations/Number.h"

#include "foundations/NumberChains.h"
#include "foundations/NumberLimbs.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <stdexcept>

using number_limbs::groupOf;
using number_limbs::groupsIn;
using number_limbs::kPow1000;

constinit const Number Number::Zero{};

namespace {
// A few limbs copy quicker one by one than through a call to memcpy.
inline void copyLimbs(uint64_t* out, const uint64_t* in, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) out[i] = in[i];
}
}  // namespace

#ifdef NUMBER_CHAINS_AVX2
// A value of four limbs or more is copied in the pieces the in-place sum and difference
// read (whole windows of four limbs, the rest in pieces of two and one: see
// runStepsInPlace): `x = base; x += bonus` then reads back what the copy wrote straight
// from the copy's stores, where a load spanning several stores would wait for them to
// reach the cache.
[[gnu::noinline, gnu::target("avx2")]] static Number& copiedInWindows(Number& r, uint64_t* out,
                                                                     const uint64_t* in, uint32_t n) {
    number_limbs::inWindows(out, in, n);
    return r;
}
#endif

Number::Number(int numInt) : capacity_(kInlineLimbs), tidy_(true) {
    const uint32_t v = numInt < 0 ? uint32_t(0) - uint32_t(numInt) : uint32_t(numInt);
    inline_[0] = v;
    units_ = int32_t(groupsIn(v)) - 1;
    groups_ = uint32_t(units_) + 1;
}

[[gnu::aligned(64)]] Number::Number(const Number& other)
    : units_(other.units_), groups_(other.groups_), capacity_(kInlineLimbs), tidy_(other.tidy_) {
    const uint32_t n = other.listLimbs();
    if (n > kInlineLimbs) {
        uint32_t room = n;
        heap_ = takeLimbs(room);
        capacity_ = room;
    }
#ifdef NUMBER_CHAINS_AVX2
    // In the pieces the in-place sum reads, as for the copy assignment: Number x = base;
    // x += bonus.
    if (n >= 4 && number_limbs::kHasAvx2) {
        copiedInWindows(*this, limbs(), other.limbs(), n);
        return;
    }
#endif
    copyLimbs(limbs(), other.limbs(), n);
}

Number::Number(Number&& other) noexcept
    : units_(other.units_), groups_(other.groups_), capacity_(kInlineLimbs), tidy_(other.tidy_) {
    if (other.onHeap()) {
        heap_ = other.heap_;
        capacity_ = other.capacity_;
        other.capacity_ = kInlineLimbs;
        other.setZero();
    } else {
        copyLimbs(inline_, other.inline_, listLimbs());
    }
}

// The usual copy (x = base) fits the room this value has: it makes no call, so it saves
// no registers, and copies the limbs of other's list only. Growing the room is apart.
// Both copies start a cache line, as the sums do (see NumberSum.cpp).
[[gnu::aligned(64)]] Number& Number::operator=(const Number& other) {
    const uint32_t n = other.listLimbs();
    if (n > capacity_) [[unlikely]]
        return assignGrown(other);
    if (this == &other) [[unlikely]]
        return *this;
    units_ = other.units_;
    groups_ = other.groups_;
    tidy_ = other.tidy_;
#ifdef NUMBER_CHAINS_AVX2
    if (n >= 4 && number_limbs::kHasAvx2) return copiedInWindows(*this, limbs(), other.limbs(), n);
#endif
    copyLimbs(limbs(), other.limbs(), n);
    return *this;
}

Number& Number::assignGrown(const Number& other) {
    const uint32_t n = other.listLimbs();
    reserve(n, false);
    units_ = other.units_;
    groups_ = other.groups_;
    tidy_ = other.tidy_;
    copyLimbs(limbs(), other.limbs(), n);
    return *this;
}

Number& Number::operator=(Number&& other) noexcept {
    if (this == &other) return *this;
    if (!other.onHeap()) return *this = static_cast<const Number&>(other);
    if (onHeap()) giveLimbs(heap_, capacity_);
    heap_ = other.heap_;
    capacity_ = other.capacity_;
    units_ = other.units_;
    groups_ = other.groups_;
    tidy_ = other.tidy_;
    other.capacity_ = kInlineLimbs;
    other.setZero();
    return *this;
}

void Number::reserve(uint32_t count, bool keep) {
    if (count <= capacity_) return;
    count = std::max(count, capacity_ * 2);
    auto* grown = takeLimbs(count);
    if (keep) copyLimbs(grown, limbs(), listLimbs());
    if (onHeap()) giveLimbs(heap_, capacity_);
    heap_ = grown;
    capacity_ = count;
}

void Number::setZero() noexcept {
    units_ = 0;
    groups_ = 1;
    tidy_ = true;
    limbs()[0] = 0;
}

Number Number::tidied(const Number& a) {
    Number r(a);
    r.groups_ = uint32_t(a.units_) + 1;
    r.tidy_ = true;
    const uint32_t top = r.valueLimbs() - 1, j = uint32_t(a.units_) % kGroupsPerLimb;
    r.limbs()[top] %= kPow1000[j + 1];
    return r;
}

uint16_t Number::group(uint32_t k) const { return uint16_t(groupOf(limbs()[k / kGroupsPerLimb], k % kGroupsPerLimb)); }

void Number::writeGroup(uint32_t k, uint32_t v) {
    uint64_t& limb = limbs()[k / kGroupsPerLimb];
    const uint64_t weight = kPow1000[k % kGroupsPerLimb];
    limb = limb - groupOf(limb, k % kGroupsPerLimb) * weight + v * weight;
    if (k > uint32_t(units_) && v != 0) tidy_ = false;
}

// The thousands of a value above 999 carry up the list, which grows as far as they go;
// a carry out of the value's top group makes the value longer.
void Number::setGroup(uint32_t k, uint32_t v) {
    writeGroup(k, v % 1000);
    uint32_t carry = v / 1000, j = k + 1;
    for (; carry != 0; ++j) {
        if (j == groups_) AddUnits(0);
        const uint32_t g = group(j) + carry;
        writeGroup(j, g % 1000);
        carry = g / 1000;
    }
    if (k <= uint32_t(units_) && j - 1 > uint32_t(units_)) {
        units_ = int32_t(j - 1);
        tidy_ = true;
        for (uint32_t g = j; g < groups_ && tidy_; ++g) tidy_ = group(g) == 0;
    }
}

void Number::AddUnits(uint16_t num) {
    if (groups_ % kGroupsPerLimb == 0) {
        reserve(listLimbs() + 1, true);
        limbs()[listLimbs()] = 0;
    }
    ++groups_;
    setGroup(groups_ - 1, num);
}

Number::Group Number::operator[](int index) {
    if (index < 0 || uint32_t(index) >= groups_)
        throw std::out_of_range("Number: group " + std::to_string(index) + " of " + std::to_string(groups_));
    return Group(*this, uint32_t(index));
}

uint16_t Number::operator[](int index) const {
    if (index < 0 || uint32_t(index) >= groups_)
        throw std::out_of_range("Number: group " + std::to_string(index) + " of " + std::to_string(groups_));
    return group(uint32_t(index));
}

// Values of the same length are walked from the top limb down, two limbs a step where
// the machine compares sixteen bytes at once: near twins, equal but for the last digit,
// are the long case, and a step of two limbs halves the loads, tests and branches.
[[gnu::aligned(64)]] int Number::compareSameUnits(const Number& a, const Number& b) {
    // Out of line, so the usual path keeps no room for the tidied copies.
    auto untidy = [](const Number& p, const Number& q) __attribute__((noinline)) {
        return compare(tidied(p), tidied(q));
    };
    if (!a.tidy_ || !b.tidy_) [[unlikely]]
        return untidy(a, b);
    const uint64_t* x = a.limbs();
    const uint64_t* y = b.limbs();
    uint32_t k = a.valueLimbs();
#if defined(__SSE2__)
    for (; k >= 2; k -= 2) {
        const __m128i xs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k - 2));
        const __m128i ys = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + k - 2));
        const auto same = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi32(xs, ys)));
        if (same != 0xFFFF) {
            const uint32_t at = (same >> 8) == 0xFF ? k - 2 : k - 1;  // the higher limb first
            return x[at] < y[at] ? -1 : 1;
        }
    }
    if (k == 1 && x[0] != y[0]) return x[0] < y[0] ? -1 : 1;
#else
    while (k-- > 0)
        if (x[k] != y[k]) return x[k] < y[k] ? -1 : 1;
#endif
    return 0;
}
