// Sums and differences, limb by limb: a limb holds eighteen digits, so a carry or a
// borrow is one comparison per limb. The result may be one of the operands (+=, -=):
// each limb is read before it is written.
#include "foundations/Number.h"

#include "foundations/NumberChains.h"
#include "foundations/NumberLimbs.h"

#include <algorithm>

using number_limbs::groupsIn;
using number_limbs::kPow1000;

namespace {

constexpr uint64_t kBase = Number::kLimbBase;

// The chains a long sum or difference runs on: one limb at a time, or four limbs a step.
// addSteps and subtractSteps take at least kFewest limbs and leave the settling of a run
// of 999…9 (000…0) to the caller, so the usual path makes no call; they hand back the
// top limb as written.
struct PortableChains {
    static constexpr uint32_t kFewest = 1;
    static constexpr bool kWide = false;
    static uint64_t add(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
        return number_limbs::addLimbsScalar(out, x, y, n);
    }
    static uint64_t subtract(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
        return number_limbs::subtractLimbsScalar(out, x, y, n);
    }
    static uint64_t addSteps(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n,
                             bool& unsettled, uint64_t& top) {
        unsettled = false;  // the scalar chains settle as they go
        const uint64_t carry = add(out, x, y, n);
        top = out[n - 1];
        return carry;
    }
    static uint64_t subtractSteps(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n,
                                  bool& unsettled, uint64_t& top) {
        unsettled = false;
        const uint64_t borrow = subtract(out, x, y, n);
        top = out[n - 1];
        return borrow;
    }
    static number_limbs::StepsEnd addTo(uint64_t* out, const uint64_t* y, uint32_t n) {
        const auto carry = uint32_t(add(out, out, y, n));
        return {carry << 3, 0, out[n - 1]};
    }
    static number_limbs::StepsEnd subtractFrom(uint64_t* out, const uint64_t* y, uint32_t n) {
        const auto borrow = uint32_t(subtract(out, out, y, n));
        return {borrow << 3, 0, out[n - 1]};
    }
};
#ifdef NUMBER_CHAINS_AVX2
struct WideChains {
    static constexpr uint32_t kFewest = 4;
    static constexpr bool kWide = true;
    [[gnu::target("avx2")]] static uint64_t add(uint64_t* out, const uint64_t* x, const uint64_t* y,
                                                uint32_t n) {
        return number_limbs::addLimbsAvx2(out, x, y, n);
    }
    [[gnu::target("avx2")]] static uint64_t subtract(uint64_t* out, const uint64_t* x, const uint64_t* y,
                                                     uint32_t n) {
        return number_limbs::subtractLimbsAvx2(out, x, y, n);
    }
    [[gnu::target("avx2")]] static uint64_t addSteps(uint64_t* out, const uint64_t* x, const uint64_t* y,
                                                     uint32_t n, bool& unsettled, uint64_t& top) {
        return number_limbs::addStepsAvx2(out, x, y, n, unsettled, top);
    }
    [[gnu::target("avx2")]] static uint64_t subtractSteps(uint64_t* out, const uint64_t* x, const uint64_t* y,
                                                          uint32_t n, bool& unsettled, uint64_t& top) {
        return number_limbs::subtractStepsAvx2(out, x, y, n, unsettled, top);
    }
    [[gnu::target("avx2")]] static number_limbs::StepsEnd addTo(uint64_t* out, const uint64_t* y,
                                                                uint32_t n) {
        return number_limbs::addStepsInPlace(out, y, n);
    }
    [[gnu::target("avx2")]] static number_limbs::StepsEnd subtractFrom(uint64_t* out, const uint64_t* y,
                                                                       uint32_t n) {
        return number_limbs::subtractStepsInPlace(out, y, n);
    }
};
#endif

// out = x + y over nx limbs, y holding 1 <= ny < nx of them; returns the carry out.
template <class Chains>
uint64_t addUneven(uint64_t* out, const uint64_t* x, uint32_t nx, const uint64_t* y, uint32_t ny) {
    uint64_t carry = Chains::add(out, x, y, ny);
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
template <class Chains>
uint64_t subtractUneven(uint64_t* out, const uint64_t* x, uint32_t nx, const uint64_t* y, uint32_t ny) {
    uint64_t borrow = Chains::subtract(out, x, y, ny);
    uint32_t i = ny;
    for (; borrow != 0 && i < nx; ++i) {
        borrow = x[i] == 0 ? 1 : 0;
        out[i] = x[i] == 0 ? kBase - 1 : x[i] - 1;
    }
    if (out != x)
        for (; i < nx; ++i) out[i] = x[i];
    return borrow;
}

}  // namespace

// Spare lists by size class: room for 16, 24, … 64 limbs (up to 1,152 digits), at most
// kSparePerClass of each, linked through their first limb. A value past the inline room
// (a fresh 300-digit sum, say) then takes and gives back its list without the heap.
namespace {
constexpr uint32_t kClassLimbs = 8, kLargestClass = 8, kSparePerClass = 8;
struct SpareLimbs {
    uint64_t* first[kLargestClass + 1];
    uint32_t count[kLargestClass + 1];
};
constinit thread_local SpareLimbs spare{};
// Made on a thread's first spare list, so its spare lists go back to the heap when it ends.
// Values dropped after that (static ones, at exit) free their lists at once.
struct SpareRelease {
    ~SpareRelease() {
        Number::releaseSpareLimbs();
        for (uint32_t& c : spare.count) c = kSparePerClass;
    }
};
thread_local SpareRelease spareRelease;
constinit thread_local bool spareReleaseMade = false;

[[gnu::noinline]] uint64_t* takeFromHeap(uint32_t& count) {
    const uint32_t c = (count + kClassLimbs - 1) / kClassLimbs;
    if (c <= kLargestClass) count = c * kClassLimbs;
    return new uint64_t[count];
}

// A spare list of the class of `count` limbs, made the room it has, or null: no call.
inline uint64_t* takeSpare(uint32_t& count) {
    const uint32_t c = (count + kClassLimbs - 1) / kClassLimbs;
    if (c > kLargestClass || spare.first[c] == nullptr) [[unlikely]]
        return nullptr;
    uint64_t* list = spare.first[c];
    count = c * kClassLimbs;
    spare.first[c] = reinterpret_cast<uint64_t*>(list[0]);
    --spare.count[c];
    return list;
}
}  // namespace

uint64_t* Number::takeLimbs(uint32_t& count) {
    if (uint64_t* list = takeSpare(count)) return list;
    return takeFromHeap(count);
}

namespace {
void keepSpare(uint64_t* list, uint32_t c) noexcept {
    list[0] = reinterpret_cast<uint64_t>(spare.first[c]);
    spare.first[c] = list;
    ++spare.count[c];
}
// Out of the usual way, which then saves no registers: the thread's first spare list, a
// list of no class or one whose class is full.
[[gnu::noinline]] void giveLimbsElse(uint64_t* list, uint32_t count) noexcept {
    const uint32_t c = count / kClassLimbs;
    if (count % kClassLimbs != 0 || c > kLargestClass || spare.count[c] >= kSparePerClass) {
        delete[] list;
        return;
    }
    spareReleaseMade = true;
    (void)&spareRelease;
    keepSpare(list, c);
}
}  // namespace

void Number::giveLimbs(uint64_t* list, uint32_t count) noexcept {
    const uint32_t c = count / kClassLimbs;
    const bool usual = count % kClassLimbs == 0 && c <= kLargestClass && spare.count[c] < kSparePerClass;
    if (!usual || !spareReleaseMade) [[unlikely]]
        return giveLimbsElse(list, count);
    keepSpare(list, c);
}

void Number::releaseSpareLimbs() noexcept {
    for (uint32_t c = 0; c <= kLargestClass; ++c) {
        while (uint64_t* list = spare.first[c]) {
            spare.first[c] = reinterpret_cast<uint64_t*>(list[0]);
            delete[] list;
        }
        spare.count[c] = 0;
    }
}

// Values of three limbs or more: out of line, so the short paths save no registers for
// them, and compiled once for each kind of chain. Every path gives r back and every
// way off the usual one is a tail call, so the usual one saves no registers either.
struct Number::Long {
    // x the one with the higher top group. Operands of as many limbs, with room for a
    // carry limb, take one chain.
    template <class Chains>
    [[gnu::always_inline]] static Number& addOf(Number& r, const Number& x, const Number& y) {
        const auto top = uint32_t(x.units_), q = top / kGroupsPerLimb;
        const uint32_t nx = q + 1;
        // y's top group is at most x's: the same count of limbs when it is in x's top limb.
        if (uint32_t(y.units_) < q * kGroupsPerLimb || nx >= r.capacity_) [[unlikely]]
            return spread<Chains>(r, x, y);
        if (nx < Chains::kFewest) [[unlikely]]
            return addPortable(r, x, y);
        bool unsettled;
        uint64_t topLimb;
        const uint64_t carry = Chains::addSteps(r.limbs(), x.limbs(), y.limbs(), nx, unsettled, topLimb);
        // A carry out of the top limb, or a limb to settle, ends out of the way.
        if ((carry | uint64_t(unsettled)) != 0) [[unlikely]]
            return settledSumBy<Chains>(r, r.limbs(), top, q, carry, unsettled);
        const uint32_t units = top + uint32_t(topLimb >= kPow1000[top - q * kGroupsPerLimb + 1]);
        r.units_ = int32_t(units);
        r.groups_ = units + 1;
        r.tidy_ = true;
        return r;
    }
    // acc += b with acc's top group `top` at least b's: acc's limbs are both the result
    // and an operand, so its limb pointer and counts are read once, and it is tidy
    // already. One test after the chain sends a carry out of the top or a limb to settle
    // out of the way.
    template <class Chains>
    [[gnu::always_inline]] static Number& addTo(Number& r, const Number& b, uint32_t top) {
        const uint32_t q = top / kGroupsPerLimb, nx = q + 1;
        if (uint32_t(b.units_) < q * kGroupsPerLimb || nx >= r.capacity_) [[unlikely]]
            return spread<Chains>(r, r, b);
        if (nx < Chains::kFewest) [[unlikely]]
            return addPortable(r, r, b);
        const uint64_t reach = kPow1000[top - q * kGroupsPerLimb + 1];
        uint64_t* out = r.limbs();
        const number_limbs::StepsEnd end = Chains::addTo(out, b.limbs(), nx);
        if (!end.plain()) [[unlikely]]
            return settledSumBy<Chains>(r, out, top, q, end.carry(), end.unsettled());
        const uint32_t units = top + uint32_t(end.top >= reach);
        r.units_ = int32_t(units);
        r.groups_ = units + 1;
        return r;
    }
    // acc -= b with acc's top group `top` at least b's. acc's room holds its own limbs.
    template <class Chains>
    [[gnu::always_inline]] static Number& subtractFrom(Number& r, const Number& b, uint32_t top) {
        const uint32_t q = top / kGroupsPerLimb, nx = q + 1;
        if (uint32_t(b.units_) < q * kGroupsPerLimb) [[unlikely]]
            return spreadDifference<Chains>(r, r, b);
        if (nx < Chains::kFewest) [[unlikely]]
            return subtractPortable(r, r, b);
        uint64_t* out = r.limbs();
        const number_limbs::StepsEnd end = Chains::subtractFrom(out, b.limbs(), nx);
        if (!end.plain() || end.top == 0) [[unlikely]]
            return settledDifferenceBy<Chains>(r, out, top, q, end.carry(), end.unsettled());
        r.units_ = int32_t(q * kGroupsPerLimb + groupsIn(end.top) - 1);
        r.groups_ = top + 1;
        return r;
    }
    // A carry out of the top or a limb to settle, out of the usual way; `out` is r's limbs
    // and q the limb of the top group `top`. The four-limb chains' callers settle in a
    // function of their own that calls nothing, so it saves no registers either.
    template <uint64_t (*Settle)(uint64_t*, uint32_t)>
    [[gnu::always_inline]] static Number& settledSumWith(Number& r, uint64_t* out, uint32_t top, uint32_t q,
                                                         uint64_t carry, bool unsettled) {
        if (unsettled) carry |= Settle(out, q + 1);
        return endSum(r, out, top, q, carry);
    }
    [[gnu::noinline]] static Number& settledSum(Number& r, uint32_t top, uint64_t carry, bool unsettled) {
        return settledSumWith<number_limbs::settleCarries>(r, r.limbs(), top, top / kGroupsPerLimb, carry,
                                                           unsettled);
    }
#ifdef NUMBER_CHAINS_AVX2
    // A carry out of the top alone takes no registers the caller keeps; the settling does.
    [[gnu::noinline]] static Number& settledSumWide(Number& r, uint64_t* out, uint32_t top, uint32_t q,
                                                    uint64_t carry, bool unsettled) {
        if (unsettled) return settlingSumWide(r, out, top, q, carry);
        return endSum(r, out, top, q, carry);
    }
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten]] static Number&
    settlingSumWide(Number& r, uint64_t* out, uint32_t top, uint32_t q, uint64_t carry) {
        return settledSumWith<number_limbs::settleWindows<true>>(r, out, top, q, carry, true);
    }
#else
    static Number& settledSumWide(Number& r, uint64_t*, uint32_t top, uint32_t, uint64_t carry,
                                  bool unsettled) {
        return settledSum(r, top, carry, unsettled);
    }
#endif
    template <class Chains>
    [[gnu::always_inline]] static Number& settledSumBy(Number& r, uint64_t* out, uint32_t top, uint32_t q,
                                                       uint64_t carry, bool unsettled) {
        if constexpr (Chains::kWide) return settledSumWide(r, out, top, q, carry, unsettled);
        return settledSum(r, top, carry, unsettled);
    }
    // `out` (r's limbs) holds the sum up to limb q, the one of x's top group `top`;
    // `carry` came out of it. A carry out of the limb and a top group reaching 1000 each
    // add one group; never both, as a limb stays below 10^18.
    static Number& endSum(Number& r, uint64_t* out, uint32_t top, uint32_t q, uint64_t carry) {
        if (carry != 0) [[unlikely]]
            out[q + 1] = 1;
        const uint64_t reach = kPow1000[top - q * kGroupsPerLimb + 1];
        const uint32_t units = top + uint32_t(carry | uint64_t(out[q] >= reach));
        r.units_ = int32_t(units);
        r.groups_ = units + 1;
        r.tidy_ = true;
        return r;
    }

    // Operands of different lengths, or a result without room for a carry limb: room
    // for the carry is made only when one comes out of the top.
    template <class Chains>
    [[gnu::noinline]] static Number& spread(Number& r, const Number& x, const Number& y) {
        const auto top = uint32_t(x.units_), q = top / kGroupsPerLimb, j = top - q * kGroupsPerLimb;
        const uint32_t nx = q + 1, ny = uint32_t(y.units_) / kGroupsPerLimb + 1;
        if (nx > r.capacity_) r.reserve(nx, &r == &x || &r == &y);  // an operand that is also r stays
        uint64_t* out = r.limbs();
        const uint64_t carry = nx == ny ? Chains::add(out, x.limbs(), y.limbs(), nx)
                                        : addUneven<Chains>(out, x.limbs(), nx, y.limbs(), ny);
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
        return r;
    }

    // a's top group at least b's. The top limb is read back; only a zero one sends a
    // scan down the list.
    template <class Chains>
    [[gnu::always_inline]] static Number& subtractOf(Number& r, const Number& a, const Number& b) {
        const auto top = uint32_t(a.units_), q = top / kGroupsPerLimb;
        const uint32_t nx = q + 1;
        // b's top group is at most a's: the same count of limbs when it is in a's top limb.
        if (uint32_t(b.units_) < q * kGroupsPerLimb || nx > r.capacity_) [[unlikely]]
            return spreadDifference<Chains>(r, a, b);
        if (nx < Chains::kFewest) [[unlikely]]
            return subtractPortable(r, a, b);
        bool unsettled;
        uint64_t topLimb;
        const uint64_t borrow = Chains::subtractSteps(r.limbs(), a.limbs(), b.limbs(), nx, unsettled, topLimb);
        // A borrow out of the top limb, a limb to settle or a top limb of 0 ends out of the way.
        if ((borrow | uint64_t(unsettled) | uint64_t(topLimb == 0)) != 0) [[unlikely]]
            return settledDifferenceBy<Chains>(r, r.limbs(), top, q, borrow, unsettled);
        r.units_ = int32_t(q * kGroupsPerLimb + groupsIn(topLimb) - 1);
        r.groups_ = top + 1;
        r.tidy_ = true;
        return r;
    }
    template <class Chains>
    [[gnu::noinline]] static Number& spreadDifference(Number& r, const Number& a, const Number& b) {
        const uint32_t nx = a.valueLimbs(), ny = b.valueLimbs();
        if (nx > r.capacity_) r.reserve(nx, &r == &a || &r == &b);
        uint64_t* out = r.limbs();
        const uint64_t borrow = nx == ny ? Chains::subtract(out, a.limbs(), b.limbs(), nx)
                                         : subtractUneven<Chains>(out, a.limbs(), nx, b.limbs(), ny);
        return endDifference(r, out, uint32_t(a.units_), nx - 1, borrow);
    }
    template <uint64_t (*Settle)(uint64_t*, uint32_t)>
    [[gnu::always_inline]] static Number& settledDifferenceWith(Number& r, uint64_t* out, uint32_t top,
                                                                uint32_t q, uint64_t borrow, bool unsettled) {
        if (unsettled) borrow |= Settle(out, q + 1);
        return endDifference(r, out, top, q, borrow);
    }
    [[gnu::noinline]] static Number& settledDifference(Number& r, uint32_t top, uint64_t borrow, bool unsettled) {
        return settledDifferenceWith<number_limbs::settleBorrows>(r, r.limbs(), top, top / kGroupsPerLimb,
                                                                  borrow, unsettled);
    }
#ifdef NUMBER_CHAINS_AVX2
    [[gnu::noinline]] static Number& settledDifferenceWide(Number& r, uint64_t* out, uint32_t top, uint32_t q,
                                                           uint64_t borrow, bool unsettled) {
        if (unsettled) return settlingDifferenceWide(r, out, top, q, borrow);
        return endDifference(r, out, top, q, borrow);
    }
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten]] static Number&
    settlingDifferenceWide(Number& r, uint64_t* out, uint32_t top, uint32_t q, uint64_t borrow) {
        return settledDifferenceWith<number_limbs::settleWindows<false>>(r, out, top, q, borrow, true);
    }
#else
    static Number& settledDifferenceWide(Number& r, uint64_t*, uint32_t top, uint32_t, uint64_t borrow,
                                         bool unsettled) {
        return settledDifference(r, top, borrow, unsettled);
    }
#endif
    template <class Chains>
    [[gnu::always_inline]] static Number& settledDifferenceBy(Number& r, uint64_t* out, uint32_t top,
                                                              uint32_t q, uint64_t borrow, bool unsettled) {
        if constexpr (Chains::kWide) return settledDifferenceWide(r, out, top, q, borrow, unsettled);
        return settledDifference(r, top, borrow, unsettled);
    }
    [[gnu::noinline]] static Number& zero(Number& r) {
        r.setZero();
        return r;
    }
    // `out` (r's limbs) holds the difference up to limb q, the one of a's top group
    // `top`; `borrow` came out of it (b was the larger). The list keeps a's length; only
    // a top limb of 0 sends a scan down the list.
    static Number& endDifference(Number& r, const uint64_t* out, uint32_t top, uint32_t q, uint64_t borrow) {
        uint32_t highest = q;
        uint64_t topLimb = out[highest];
        if (topLimb == 0) [[unlikely]] {
            while (highest > 0 && out[highest] == 0) --highest;
            topLimb = out[highest];
        }
        if ((borrow | uint64_t(topLimb == 0)) != 0) [[unlikely]]
            return zero(r);
        r.units_ = int32_t(highest * kGroupsPerLimb + groupsIn(topLimb) - 1);
        r.groups_ = top + 1;
        r.tidy_ = true;
        return r;
    }

    // Each gives r back, so the in-place forms end in a jump to them.
    [[gnu::noinline]] static Number& addPortable(Number& r, const Number& x, const Number& y) {
        return addOf<PortableChains>(r, x, y);
    }
    [[gnu::noinline]] static Number& subtractPortable(Number& r, const Number& a, const Number& b) {
        return subtractOf<PortableChains>(r, a, b);
    }
    [[gnu::noinline]] static Number& addToPortable(Number& r, const Number& b, uint32_t top) {
        return addTo<PortableChains>(r, b, top);
    }
    [[gnu::noinline]] static Number& subtractFromPortable(Number& r, const Number& b, uint32_t top) {
        return subtractFrom<PortableChains>(r, b, top);
    }
#ifdef NUMBER_CHAINS_AVX2
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten, gnu::aligned(64)]] static Number&
    addToWide(Number& r, const Number& b, uint32_t top) {
        return addTo<WideChains>(r, b, top);
    }
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten, gnu::aligned(64)]] static Number&
    subtractFromWide(Number& r, const Number& b, uint32_t top) {
        return subtractFrom<WideChains>(r, b, top);
    }
    static Number& addTo(Number& r, const Number& b) {
        return number_limbs::kHasAvx2 ? addToWide(r, b, uint32_t(r.units_))
                                      : addToPortable(r, b, uint32_t(r.units_));
    }
    static Number& subtractFrom(Number& r, const Number& b) {
        return number_limbs::kHasAvx2 ? subtractFromWide(r, b, uint32_t(r.units_))
                                      : subtractFromPortable(r, b, uint32_t(r.units_));
    }
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten]] static Number& addWide(Number& r, const Number& x,
                                                                                const Number& y) {
        return addOf<WideChains>(r, x, y);
    }
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten]] static Number&
    subtractWide(Number& r, const Number& a, const Number& b) {
        return subtractOf<WideChains>(r, a, b);
    }
    static Number& add(Number& r, const Number& x, const Number& y) {
        return number_limbs::kHasAvx2 ? addWide(r, x, y) : addPortable(r, x, y);
    }
    static Number& subtract(Number& r, const Number& a, const Number& b) {
        return number_limbs::kHasAvx2 ? subtractWide(r, a, b) : subtractPortable(r, a, b);
    }
#else
    static Number& addTo(Number& r, const Number& b) {
        return addToPortable(r, b, uint32_t(r.units_));
    }
    static Number& subtractFrom(Number& r, const Number& b) {
        return subtractFromPortable(r, b, uint32_t(r.units_));
    }
    static Number& add(Number& r, const Number& x, const Number& y) {
        return addPortable(r, x, y);
    }
    static Number& subtract(Number& r, const Number& a, const Number& b) {
        return subtractPortable(r, a, b);
    }
#endif

    // The value forms: `a` and `b` tidy, the larger top group at least two limbs up; r
    // is the caller's place, unwritten. Operands of as many limbs, whose result fits the
    // inline limbs, take one chain in a function that makes no call and writes r's fields
    // once; the rest take the general path, where an operand past the inline limbs gets
    // the result its room once, exactly: its limbs and one for a carry (a difference
    // needs none). An operand of all ten inline limbs keeps the result inline, grown only
    // if a carry comes out of the top. Every way is a tail call.
    static Number& sum(Number& r, const Number& a, const Number& b) {
        const bool ordered = a.units_ >= b.units_;
        const Number& x = ordered ? a : b;
        const Number& y = ordered ? b : a;
        const auto top = uint32_t(x.units_), q = top / kGroupsPerLimb;
        if (q + 1 >= kInlineLimbs || uint32_t(y.units_) < q * kGroupsPerLimb) [[unlikely]]
            return sumElse(r, x, y);
        return wideFrom(q) ? sumWide(r, x, y, top, q) : sumPortable(r, x, y, top, q);
    }
    // A smaller a gives zero, as for the accumulators.
    static Number& difference(Number& r, const Number& a, const Number& b) {
        const auto top = uint32_t(a.units_), q = top / kGroupsPerLimb;
        if (q + 1 > kInlineLimbs || uint32_t(b.units_) < q * kGroupsPerLimb) [[unlikely]]
            return differenceElse(r, a, b);
        return wideFrom(q) ? differenceWide(r, a, b, top, q) : differencePortable(r, a, b, top, q);
    }
    // An unwritten r made an empty value with room for `limbs` limbs. Should the
    // allocation throw, r is already a value its destructor can take.
    static void makeRoom(Number& r, uint32_t limbs) {
        r.setInline(0, 1);
        if (limbs > kInlineLimbs) {
            r.heap_ = takeLimbs(limbs);
            r.capacity_ = limbs;
        }
    }
    // By the top group of an inline value: the value its top limb reaches when a group
    // is added above that one, and the index of the limb's first group.
    struct InlineTops {
        uint64_t reach[kInlineLimbs * kGroupsPerLimb];
        uint8_t limbStart[kInlineLimbs * kGroupsPerLimb];
    };
    static constexpr InlineTops kInlineTops = [] {
        InlineTops t{};
        for (uint32_t top = 0; top < kInlineLimbs * kGroupsPerLimb; ++top) {
            t.reach[top] = kPow1000[top % kGroupsPerLimb + 1];
            t.limbStart[top] = uint8_t(top - top % kGroupsPerLimb);
        }
        return t;
    }();
    // Whether values of top limb q take the four-limb steps.
    static bool wideFrom(uint32_t q) {
#ifdef NUMBER_CHAINS_AVX2
        return number_limbs::kHasAvx2 && q + 1 >= WideChains::kFewest;
#else
        (void)q;
        return false;
#endif
    }

    // x's top group `top` in limb q, y's in the same limb; the result fits inline. r is
    // the caller's place, unwritten: every field is set once, on the way out. A carry out
    // of the top or a limb to settle ends out of the way, so this path saves no registers.
    template <class Chains>
    [[gnu::always_inline]] static Number& inlineSum(Number& r, const Number& x, const Number& y, uint32_t top,
                                                    uint32_t q) {
        bool unsettled;
        uint64_t topLimb;
        const uint64_t carry = Chains::addSteps(r.inline_, x.limbs(), y.limbs(), q + 1, unsettled, topLimb);
        if ((carry | uint64_t(unsettled)) != 0) [[unlikely]] {
            r.capacity_ = kInlineLimbs;
            return settledSumBy<Chains>(r, r.inline_, top, top / kGroupsPerLimb, carry, unsettled);
        }
        // From top alone, so q need not live through the chain.
        const uint32_t units = top + uint32_t(topLimb >= kInlineTops.reach[top]);
        r.setInline(units, units + 1);
        return r;
    }
    // A spare list of this thread's serves without a call, so the usual way saves no
    // registers; the heap's is apart.
    [[gnu::noinline]] static Number& sumElse(Number& r, const Number& x, const Number& y) {
        const uint32_t limbs = uint32_t(x.units_) / kGroupsPerLimb + 1;
        if (limbs <= kInlineLimbs) {
            makeRoom(r, 0);
        } else {
            uint32_t room = limbs + 1;
            uint64_t* list = takeSpare(room);
            if (list == nullptr) [[unlikely]]
                return sumFromHeap(r, x, y, limbs + 1);
            r.setInline(0, 1);
            r.heap_ = list;
            r.capacity_ = room;
        }
        return add(r, x, y);
    }
    [[gnu::noinline]] static Number& sumFromHeap(Number& r, const Number& x, const Number& y, uint32_t room) {
        makeRoom(r, room);
        return add(r, x, y);
    }
    // a's top group `top` in limb q, b's in the same limb; r as for inlineSum.
    template <class Chains>
    [[gnu::always_inline]] static Number& inlineDifference(Number& r, const Number& a, const Number& b,
                                                           uint32_t top, uint32_t q) {
        bool unsettled;
        uint64_t topLimb;
        const uint64_t borrow = Chains::subtractSteps(r.inline_, a.limbs(), b.limbs(), q + 1, unsettled, topLimb);
        if ((borrow | uint64_t(unsettled) | uint64_t(topLimb == 0)) != 0) [[unlikely]] {
            r.capacity_ = kInlineLimbs;
            return settledDifferenceBy<Chains>(r, r.inline_, top, top / kGroupsPerLimb, borrow, unsettled);
        }
        r.setInline(kInlineTops.limbStart[top] + groupsIn(topLimb) - 1, top + 1);
        return r;
    }
    [[gnu::noinline]] static Number& differenceElse(Number& r, const Number& a, const Number& b) {
        const uint32_t limbs = uint32_t(a.units_) / kGroupsPerLimb + 1;
        if (limbs <= kInlineLimbs) {
            makeRoom(r, 0);
        } else {
            uint32_t room = limbs;
            uint64_t* list = takeSpare(room);
            if (list == nullptr) [[unlikely]]
                return differenceFromHeap(r, a, b, limbs);
            r.setInline(0, 1);
            r.heap_ = list;
            r.capacity_ = room;
        }
        return subtract(r, a, b);
    }
    [[gnu::noinline]] static Number& differenceFromHeap(Number& r, const Number& a, const Number& b,
                                                        uint32_t room) {
        makeRoom(r, room);
        return subtract(r, a, b);
    }
    [[gnu::noinline]] static Number& sumPortable(Number& r, const Number& x, const Number& y, uint32_t top,
                                                 uint32_t q) noexcept {
        return inlineSum<PortableChains>(r, x, y, top, q);
    }
    [[gnu::noinline]] static Number& differencePortable(Number& r, const Number& a, const Number& b,
                                                        uint32_t top, uint32_t q) noexcept {
        return inlineDifference<PortableChains>(r, a, b, top, q);
    }
#ifdef NUMBER_CHAINS_AVX2
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten]] static Number&
    sumWide(Number& r, const Number& x, const Number& y, uint32_t top, uint32_t q) noexcept {
        return inlineSum<WideChains>(r, x, y, top, q);
    }
    [[gnu::noinline, gnu::target("avx2"), gnu::flatten]] static Number&
    differenceWide(Number& r, const Number& a, const Number& b, uint32_t top, uint32_t q) noexcept {
        return inlineDifference<WideChains>(r, a, b, top, q);
    }
#else
    static Number& sumWide(Number& r, const Number& x, const Number& y, uint32_t top, uint32_t q) noexcept {
        return sumPortable(r, x, y, top, q);
    }
    static Number& differenceWide(Number& r, const Number& a, const Number& b, uint32_t top,
                                  uint32_t q) noexcept {
        return differencePortable(r, a, b, top, q);
    }
#endif

    // Values with groups written above their top: tidied copies take the usual paths.
    [[gnu::noinline]] static void untidySum(Number& r, const Number& a, const Number& b) {
        makeRoom(r, 0);
        r.inline_[0] = 0;
        r = tidied(a) + tidied(b);
    }
    [[gnu::noinline]] static void untidyDifference(Number& r, const Number& a, const Number& b) {
        makeRoom(r, 0);
        r.inline_[0] = 0;
        r = tidied(a) - tidied(b);
    }
    [[gnu::noinline]] static Number& untidyAdd(Number& r, const Number& b) {
        return r = tidied(r) + tidied(b);
    }
    [[gnu::noinline]] static Number& untidySubtract(Number& r, const Number& b) {
        return r = tidied(r) - tidied(b);
    }
};

namespace {

// The limb above the first, where the value has one.
inline uint64_t second(const uint64_t* limbs, int32_t units) {
    return units >= int32_t(Number::kGroupsPerLimb) ? limbs[1] : 0;
}
inline uint64_t overMask(bool over) {
    return uint64_t(0) - uint64_t(over);
}

} // namespace

// The top index is the larger one's, one more when the sum reaches the group above it;
// a top group of 0 (read from "0.5 K") stays. The callers have picked this path: the
// larger operand's top group is in the first two limbs.
[[gnu::always_inline]] inline void Number::add(Number& r, const Number& a, const Number& b) {
    const auto top = uint32_t(std::max(a.units_, b.units_));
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
// is not 0. A borrow out of the top limb means b was the larger: floored at zero. The
// callers have sent a of three limbs or more, and at least b's top, to the long path.
[[gnu::always_inline]] inline void Number::subtract(Number& r, const Number& a, const Number& b) {
    if (a.units_ < b.units_) return r.setZero();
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

// r is the caller's place, unwritten (see operator+ and operator-): the short paths
// write every field once; the long ones, and values with groups written above their
// top, take it from here by a tail call.
//
// The entries of the sums and differences (these four, the in-place long paths) start a
// cache line: one that lands in the last bytes of a line has its first fetch split, which
// moved a short sum by up to 7 % from build to build with no change of its own.
[[gnu::aligned(64)]] void Number::sumInto(Number& r, const Number& a, const Number& b) {
    if (!(a.tidy_ && b.tidy_)) [[unlikely]]
        return Long::untidySum(r, a, b);
    if (std::max(a.units_, b.units_) >= int32_t(2 * kGroupsPerLimb)) [[unlikely]] {
        Long::sum(r, a, b);
        return;
    }
    r.capacity_ = kInlineLimbs;
    add(r, a, b);
}

[[gnu::aligned(64)]] void Number::differenceInto(Number& r, const Number& a, const Number& b) {
    if (!(a.tidy_ && b.tidy_)) [[unlikely]]
        return Long::untidyDifference(r, a, b);
    if (a.units_ >= int32_t(2 * kGroupsPerLimb) && a.units_ >= b.units_) [[unlikely]] {
        Long::difference(r, a, b);
        return;
    }
    r.capacity_ = kInlineLimbs;
    subtract(r, a, b);
}

[[gnu::aligned(64)]] Number& Number::operator+=(const Number& b) {
    if (!(tidy_ && b.tidy_)) [[unlikely]]
        return Long::untidyAdd(*this, b);
    if (std::max(units_, b.units_) >= int32_t(2 * kGroupsPerLimb)) [[unlikely]]
        return units_ >= b.units_ ? Long::addTo(*this, b) : Long::add(*this, b, *this);
    add(*this, *this, b);
    return *this;
}

[[gnu::aligned(64)]] Number& Number::operator-=(const Number& b) {
    if (!(tidy_ && b.tidy_)) [[unlikely]]
        return Long::untidySubtract(*this, b);
    if (units_ >= int32_t(2 * kGroupsPerLimb) && units_ >= b.units_) [[unlikely]]
        return Long::subtractFrom(*this, b);
    subtract(*this, *this, b);
    return *this;
}
