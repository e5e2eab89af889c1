#pragma once
// The sum and difference of two lists of limbs of eighteen decimal digits, n >= 1 limbs,
// out possibly one of the operands (each limb is read before it is written).
//
// Neither waits on a carry from limb to limb. Each limb's own carry (a sum of 10^18 or
// more) or borrow is taken first, for all limbs at once, and then added to the limb
// above. A limb can only pass 10^18 (or fall below 0) again when it was 10^18 - 1 (or 0)
// and took a carry (a borrow) from below: a run of 999…9 (or 000…0) across limbs. That
// rare case is settled afterwards by a pass over the result that carries it up.
//
// The portable chains do this one limb at a time, the limbs independent of each other;
// on x86-64 with AVX2 four limbs a step. Without AVX2, x86-64 runs a plain carry chain in
// the flags instead (the scalar chains). All give the same limbs and carry.
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define NUMBER_CHAINS_AVX2 1
#endif

namespace number_limbs {

inline constexpr uint64_t kChainBase = 1000000000000000000ull;

#ifdef NUMBER_CHAINS_AVX2
// Whether this machine runs the four-limb chains, asked once at start. Until then it
// reads false: the portable chains give the same limbs.
inline const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// A limb to settle starts a run: it and the limbs above it that it carries (borrows)
// through. Only the runs are walked, from one marked limb to the next, and the limbs
// between runs are left as they are.
inline uint32_t markedFromPortable(const uint64_t* out, uint32_t i, uint32_t n, uint64_t mark) {
    while (i < n && out[i] != mark) ++i;
    return i;
}

// Sum: limbs of at most 10^18, a carry runs; else limbs of at least -1, a borrow runs.
template <bool Sum> inline uint64_t settleRuns(uint64_t* out, uint32_t n) {
    const uint64_t mark = Sum ? kChainBase : ~uint64_t(0);
    uint32_t k = markedFromPortable(out, 0, n, mark);
    while (k < n) {
        uint64_t run = 0;
        do {
            const uint64_t v = Sum ? out[k] + run : out[k] - run;
            run = Sum ? uint64_t(v >= kChainBase) : uint64_t(int64_t(v) < 0);
            out[k] = run == 0 ? v : Sum ? v - kChainBase : v + kChainBase;
            ++k;
        } while (run != 0 && k < n);
        if (run != 0) return 1;
        k = markedFromPortable(out, k, n, mark);
    }
    return 0;
}

#ifdef NUMBER_CHAINS_AVX2
// The constants of the four-limb chains, 10^18 and 10^18 - 1 in every lane: one load each.
// The empty asm keeps the compiler from building them from an immediate instead.
alignas(32) inline constexpr uint64_t kChainLanes[8] = {kChainBase,     kChainBase,     kChainBase,
                                                        kChainBase,     kChainBase - 1, kChainBase - 1,
                                                        kChainBase - 1, kChainBase - 1};
[[gnu::target("avx2")]] inline __m256i chainLanes(uint32_t which) {
    const uint64_t* p = kChainLanes;
    asm("" : "+r"(p));
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(p + 4 * which));
}

// The lanes of the four limbs at `at` that hold m.
[[gnu::target("avx2"), gnu::always_inline]] inline uint32_t marksIn(const uint64_t* at, __m256i m) {
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(w, m))));
}
// Whether the four (two) limbs at `at` are all ones a run passes through: 10^18 - 1 for a
// carry (`from` in every lane), 0 for a borrow.
template <bool Sum>
[[gnu::target("avx2"), gnu::always_inline]] inline bool passesFour(const uint64_t* at, __m256i from,
                                                                   __m256i ones) {
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    if constexpr (Sum) return _mm256_testc_si256(_mm256_cmpeq_epi64(w, from), ones) != 0;
    return _mm256_testz_si256(w, ones) != 0;
}
template <bool Sum>
[[gnu::target("avx2"), gnu::always_inline]] inline bool passesTwo(const uint64_t* at, __m256i from,
                                                                  __m256i ones) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    if constexpr (Sum)
        return _mm_testc_si128(_mm_cmpeq_epi64(w, _mm256_castsi256_si128(from)),
                               _mm256_castsi256_si128(ones)) != 0;
    return _mm_testz_si128(w, _mm256_castsi256_si128(ones)) != 0;
}

// The same over four limbs at once, for n >= 4 (the chains' own): a marked limb is found one window of four
// at a time (the list's last four limbs for its rest: those below the walk are settled by
// then), and a run passes its limbs of 10^18 - 1 (for a carry; of 0 for a borrow) a whole
// window at a time with one test and one store, then a piece of two, then one by one.
template <bool Sum> [[gnu::target("avx2")]] inline uint64_t settleWindows(uint64_t* out, uint32_t n) {
    constexpr uint64_t kMark = Sum ? kChainBase : ~uint64_t(0);
    constexpr uint64_t kFrom = Sum ? kChainBase - 1 : 0; // turned into 0 (10^18 - 1), the lanes of `to`
    const __m256i nines = chainLanes(1), ones = _mm256_cmpeq_epi64(nines, nines);
    const __m256i mark = Sum ? chainLanes(0) : ones, from = Sum ? nines : _mm256_setzero_si256();
    const __m256i to = Sum ? _mm256_setzero_si256() : nines;
    uint64_t* p = out;
    uint64_t* const end = out + n;
    uint64_t* const lastWindow = end - 4;
    for (;;) {
        uint32_t at;
        for (;;) {
            if (p > lastWindow) {
                at = marksIn(lastWindow, mark);
                if (at == 0) return 0;
                p = lastWindow;
                break;
            }
            at = marksIn(p, mark);
            if (at != 0) break;
            p += 4;
        }
        p += __builtin_ctz(at);
        // 10^18 and -1, each with a carry (borrow) up. A limb of 10^18 - 1 is written from
        // the vector registers, so no register the caller keeps holds it.
        const __m128i to1 = _mm256_castsi256_si128(to);
        if constexpr (Sum)
            *p = 0;
        else
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p), to1);
        ++p;
        for (;;) {
            for (; p <= lastWindow && passesFour<Sum>(p, from, ones); p += 4)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), to);
            if (end - p >= 2 && passesTwo<Sum>(p, from, ones)) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p), to1);
                p += 2;
            }
            if (p < end && *p == kFrom) _mm_storel_epi64(reinterpret_cast<__m128i*>(p++), to1);
            if (p == end) return 1;
            // The limb that takes the carry (borrow) ends the run, unless it is marked too:
            // 10^18 + 1 gives 1, -2 gives 10^18 - 2, and the run goes on.
            if (*p != kMark) {
                *p = Sum ? *p + 1 : *p - 1;
                ++p;
                break;
            }
            if constexpr (Sum)
                *p = 1;
            else
                _mm_storel_epi64(reinterpret_cast<__m128i*>(p),
                                 _mm_add_epi64(to1, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
            ++p;
        }
        if (p == end) return 0;
    }
}
[[gnu::target("avx2")]] inline uint64_t settleCarriesAvx2(uint64_t* out, uint32_t n) {
    return n < 4 ? settleRuns<true>(out, n) : settleWindows<true>(out, n);
}
[[gnu::target("avx2")]] inline uint64_t settleBorrowsAvx2(uint64_t* out, uint32_t n) {
    return n < 4 ? settleRuns<false>(out, n) : settleWindows<false>(out, n);
}
#endif

// A result whose limbs may hold 10^18 exactly (after a sum) made canonical; returns the
// carry out of the top limb.
[[gnu::noinline]] inline uint64_t settleCarries(uint64_t* out, uint32_t n) {
#ifdef NUMBER_CHAINS_AVX2
    if (kHasAvx2) return settleCarriesAvx2(out, n);
#endif
    return settleRuns<true>(out, n);
}
// A result whose limbs may hold -1 (2^64 - 1, after a difference) made canonical;
// returns the borrow out of the top limb.
[[gnu::noinline]] inline uint64_t settleBorrows(uint64_t* out, uint32_t n) {
#ifdef NUMBER_CHAINS_AVX2
    if (kHasAvx2) return settleBorrowsAvx2(out, n);
#endif
    return settleRuns<false>(out, n);
}



// Limbs i to n - 1, one at a time; `carry` is the carry of limb i - 1 and comes back as
// that of limb n - 1. Returns whether some limb came out at 10^18 exactly.
inline bool addLimbsFrom(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t i, uint32_t n,
                         uint64_t& carry) {
    uint64_t in = carry, exact = 0;
    for (; i < n; ++i) {
        const uint64_t s = x[i] + y[i];
        const uint64_t own = s >= kChainBase ? 1 : 0;
        const uint64_t v = s - ((uint64_t(0) - own) & kChainBase) + in;
        exact |= uint64_t(v == kChainBase);
        in = own;
        out[i] = v;
    }
    carry = in;
    return exact != 0;
}

inline bool subtractLimbsFrom(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t i, uint32_t n,
                              uint64_t& borrow) {
    uint64_t in = borrow, exact = 0;
    for (; i < n; ++i) {
        const uint64_t own = x[i] < y[i] ? 1 : 0;
        const uint64_t v = x[i] - y[i] + ((uint64_t(0) - own) & kChainBase) - in;
        exact |= uint64_t(v == ~uint64_t(0));
        in = own;
        out[i] = v;
    }
    borrow = in;
    return exact != 0;
}

// out = x + y; returns the carry out of the top limb.
inline uint64_t addLimbsPortable(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    uint64_t carry = 0;
    if (addLimbsFrom(out, x, y, 0, n, carry)) [[unlikely]]
        carry |= settleCarries(out, n);
    return carry;
}

// out = x - y; returns the borrow out of the top limb (x was the smaller).
inline uint64_t subtractLimbsPortable(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    uint64_t borrow = 0;
    if (subtractLimbsFrom(out, x, y, 0, n, borrow)) [[unlikely]]
        borrow |= settleBorrows(out, n);
    return borrow;
}

// How a chain that leaves the settling to its caller ends: the lane masks of the top
// step's own carries (borrows; bit 3 is the one out of the top limb) and of the lanes that
// came out at 10^18 (-1), and the top limb as written.
struct StepsEnd {
    uint32_t own, exact;
    uint64_t top;
    uint64_t carry() const { return own >> 3; }
    bool unsettled() const { return exact != 0; }
    // Neither a carry (borrow) out of the top limb nor a limb to settle: one test.
    bool plain() const { return own + 8 * exact < 8; }
};

#ifdef NUMBER_CHAINS_AVX2

// The chains of one limb at a time on x86-64, in assembly: a carry kept in the flags from
// limb to limb is one add-with-carry per limb on the chain, quicker there than the
// portable chains, which the compiler cannot keep in the flags. Nothing between two
// adc/sbb touches the carry flag (mov, lea, cmov and inc leave it). Two limbs a turn,
// after a lone first limb when n is odd (test clears the flag for the first adc/sbb).
// Both take n >= 1 limbs; out may be x.

// out = x + y over n limbs; returns the carry out. y is biased by 2^64 - 10^18, so the
// flag after adc says whether the limb reached 10^18; without it the bias is taken back
// by adding 10^18 (mod 2^64).
inline uint64_t addLimbsCarryFlag(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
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
        : [n] "r"(n), [x] "r"(x + n), [y] "r"(y + n), [out] "r"(out + n),
          [bias] "r"(uint64_t(0) - kChainBase),
          [base] "r"(kChainBase)
        : "cc", "memory");
    return s0 & 1;
}

// out = x - y over n limbs; returns the borrow out. A limb that borrowed gets 10^18 back.
inline uint64_t subtractLimbsCarryFlag(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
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
        : [n] "r"(n), [x] "r"(x + n), [y] "r"(y + n), [out] "r"(out + n), [base] "r"(kChainBase)
        : "cc", "memory");
    return d0 & 1;
}

// The chain of one limb at a time this machine runs best.
inline uint64_t addLimbsScalar(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    return addLimbsCarryFlag(out, x, y, n);
}
inline uint64_t subtractLimbsScalar(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n) {
    return subtractLimbsCarryFlag(out, x, y, n);
}

// Four limbs a step. The own carries of a step are moved up one lane ([c3, c0, c1, c2]);
// lane 0 takes the c3 of the step before. A carry is all ones in a lane, so it is
// subtracted to add 1. Limbs are below 2^63, so the signed comparison serves. Into a
// list of its own (runSteps) the last step takes the top four limbs, overlapping the
// step before when n is not a multiple of four: they and the limb below them are read
// before any limb is written, and the limbs written twice get the same values; over an
// accumulator (runStepsInPlace) the steps do not overlap. The chains below take n >= 4
// limbs and leave the settling to the caller.
// One step of four limbs: s the lane-wise sums (x - y for a difference), `in` the
// carries (borrows) moved in from below. Gives the step's own carries, their move up one
// lane and the limbs to write; `exact` collects the lanes that came out at 10^18 (-1) in
// their sign bits: a sum's are compared, a difference's are its values themselves, as a
// difference can only come out negative at -1.
// Plain values in and out, so nothing of the chain goes through memory.
struct ChainStep {
    __m256i own, up, value;
};
[[gnu::target("avx2"), gnu::always_inline]] inline ChainStep addStep(__m256i s, __m256i in, __m256i base,
                                                                     __m256i below, __m256i& exact) {
    const __m256i own = _mm256_cmpgt_epi64(s, below);
    const __m256i up = _mm256_permute4x64_epi64(own, 0x93);
    s = _mm256_sub_epi64(_mm256_sub_epi64(s, _mm256_and_si256(own, base)), _mm256_blend_epi32(up, in, 0x03));
    exact = _mm256_or_si256(exact, _mm256_cmpeq_epi64(s, base));
    return {own, up, s};
}
[[gnu::target("avx2"), gnu::always_inline]] inline ChainStep subtractStep(__m256i a, __m256i b, __m256i in,
                                                                          __m256i base, __m256i& exact) {
    const __m256i own = _mm256_cmpgt_epi64(b, a);
    const __m256i up = _mm256_permute4x64_epi64(own, 0x93);
    const __m256i d = _mm256_add_epi64(_mm256_add_epi64(_mm256_sub_epi64(a, b), _mm256_and_si256(own, base)),
                                       _mm256_blend_epi32(up, in, 0x03));
    exact = _mm256_or_si256(exact, d);
    return {own, up, d};
}
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i loadLimbs(const uint64_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
[[gnu::target("avx2"), gnu::always_inline]] inline void storeLimbs(uint64_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The two kinds of step over whole lists: the step on the limbs at i, its carry (borrow)
// in from below, and the own carry (borrow) of the limb below the top step, taken before
// any limb is written (out may be x); the top step reads only lane 0 of it. Worked out in
// vector registers, so the chain needs no register the caller keeps. `edge` is 10^18 - 1
// in every lane for a sum; a difference needs none. Nothing is kept in an object, which
// would make the compiler realign the stack for it.
struct AddSteps {
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i edge(__m256i) { return chainLanes(1); }
    [[gnu::target("avx2"), gnu::always_inline]] static ChainStep
    on(__m256i x, __m256i y, __m256i in, __m256i base, __m256i below, __m256i& exact) {
        return addStep(_mm256_add_epi64(x, y), in, base, below, exact);
    }
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i ownOf(__m256i x, __m256i y, __m256i below) {
        return _mm256_cmpgt_epi64(_mm256_add_epi64(x, y), below);
    }
};
struct SubtractSteps {
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i edge(__m256i base) { return base; }
    [[gnu::target("avx2"), gnu::always_inline]] static ChainStep on(__m256i x, __m256i y, __m256i in,
                                                                    __m256i base, __m256i, __m256i& exact) {
        return subtractStep(x, y, in, base, exact);
    }
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i ownOf(__m256i x, __m256i y, __m256i) {
        return _mm256_cmpgt_epi64(y, x);
    }
};

// An accumulator's limbs are read and written in whole windows of four from limb 0 and
// its last n % 4 limbs in pieces of two and one (see inWindows), the way the copy into
// an accumulator writes them: `x = base; x += bonus`, or the next sum into the same
// accumulator, then reads each piece straight from the store that wrote it. A load
// across two stores would wait for both to reach the cache.
//
// The limbs past the list in a top window of pieces read as 0 and are never written: a
// sum gives them no carry of their own (0 + 0), so the carry out of the top limb is the
// top lane's own; a difference borrows into them only when it borrows out of the top.
template <uint32_t Rest>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i loadPieces(const uint64_t* p) {
    if constexpr (Rest == 0) return loadLimbs(p);
    const __m128i low = Rest == 1 ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))
                                  : _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if constexpr (Rest == 3)
        return _mm256_inserti128_si256(_mm256_castsi128_si256(low),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 2)), 1);
    return _mm256_zextsi128_si256(low);
}
template <uint32_t Rest>
[[gnu::target("avx2"), gnu::always_inline]] inline void storePieces(uint64_t* p, __m256i v) {
    if constexpr (Rest == 0) return storeLimbs(p, v);
    const __m128i low = _mm256_castsi256_si128(v);
    if constexpr (Rest == 1) _mm_storel_epi64(reinterpret_cast<__m128i*>(p), low);
    else _mm_storeu_si128(reinterpret_cast<__m128i*>(p), low);
    if constexpr (Rest == 3)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 2), _mm256_extracti128_si256(v, 1));
}
// The top limb of a window whose last Rest lanes are limbs (Rest 0: all four).
template <uint32_t Rest>
[[gnu::target("avx2"), gnu::always_inline]] inline uint64_t topOfPieces(__m256i v) {
    if constexpr (Rest == 0) return uint64_t(_mm256_extract_epi64(v, 3));
    if constexpr (Rest == 1) return uint64_t(_mm_cvtsi128_si64(_mm256_castsi256_si128(v)));
    if constexpr (Rest == 2) return uint64_t(_mm_extract_epi64(_mm256_castsi256_si128(v), 1));
    return uint64_t(_mm_cvtsi128_si64(_mm256_extracti128_si256(v, 1)));
}

// n limbs from `in` to `out` in the pieces the in-place steps read.
[[gnu::target("avx2")]] inline void inWindows(uint64_t* out, const uint64_t* in, uint32_t n) {
    if (n == 4) return storeLimbs(out, loadLimbs(in));
    uint32_t i = 0;
    for (; i + 4 <= n; i += 4) storeLimbs(out + i, loadLimbs(in + i));
    switch (n - i) {
    case 1: storePieces<1>(out + i, loadPieces<1>(in + i)); break;
    case 2: storePieces<2>(out + i, loadPieces<2>(in + i)); break;
    case 3: storePieces<3>(out + i, loadPieces<3>(in + i)); break;
    default: break;
    }
}

// Two steps over an accumulator's limbs at out; gives the carries (borrows) into the next.
template <class Kind>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i
stepsTurn(uint64_t* out, const uint64_t* y, __m256i before, __m256i base, __m256i edge, __m256i& exact) {
    const ChainStep low = Kind::on(loadLimbs(out), loadLimbs(y), before, base, edge, exact);
    const ChainStep high = Kind::on(loadLimbs(out + 4), loadLimbs(y + 4), low.up, base, edge, exact);
    storeLimbs(out, low.value);
    storeLimbs(out + 4, high.value);
    return high.up;
}

// The steps over an accumulator (out is x) of n >= 4 limbs, n % 4 == Rest: the steps
// below the top window two a turn, after a lone first step when their count is odd, so
// the loop's control and the hand-over from turn to turn come once per eight limbs; then
// the top window, whole or in pieces, with the carry (borrow) of the step below. A count
// N known here runs the steps straight, without the loop.
template <class Kind, uint32_t Rest, uint32_t N = 0>
[[gnu::target("avx2"), gnu::always_inline]] inline StepsEnd runStepsInPlaceOf(uint64_t* out,
                                                                              const uint64_t* y, uint32_t n) {
    static_assert(N == 0 || (N >= 4 && N % 4 == Rest));
    if constexpr (N != 0) n = N;
    const uint64_t* x = out;
    const __m256i base = chainLanes(0), edge = Kind::edge(base);
    const size_t top = Rest == 0 ? n - 4 : n - Rest;  // the top window's first limb
    __m256i exact = _mm256_setzero_si256(), before = exact;
    if (Rest == 0 && top == 0) {  // four limbs, 55 to 72 digits: one step
        const ChainStep end = Kind::on(loadLimbs(x), loadLimbs(y), before, base, edge, exact);
        storeLimbs(out, end.value);
        return {uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(end.own))),
                uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(exact))), topOfPieces<0>(end.value)};
    }
    size_t i = 0;
    if (top & 4) [[likely]] {
        const ChainStep step = Kind::on(loadLimbs(x), loadLimbs(y), before, base, edge, exact);
        storeLimbs(out, step.value);
        before = step.up;
        i = 4;
    }
    if constexpr (N != 0) {
#pragma GCC unroll 4
        for (; i < top; i += 8)
            before = stepsTurn<Kind>(out + i, y + i, before, base, edge, exact);
    } else {
        for (; i < top; i += 8)
            before = stepsTurn<Kind>(out + i, y + i, before, base, edge, exact);
    }
    const ChainStep end =
        Kind::on(loadPieces<Rest>(x + top), loadPieces<Rest>(y + top), before, base, edge, exact);
    storePieces<Rest>(out + top, end.value);
    // The top limb's own carry (borrow) moved to bit 3; the lanes past it have none.
    constexpr uint32_t kUp = Rest == 0 ? 0 : 4 - Rest;
    return {uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(end.own))) << kUp,
            uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(exact))), topOfPieces<Rest>(end.value)};
}
template <class Kind>
[[gnu::target("avx2"), gnu::always_inline]] inline StepsEnd runStepsInPlace(uint64_t* out, const uint64_t* y,
                                                                            uint32_t n) {
    // An accumulator of up to seventeen limbs (306 digits) takes steps made for its count,
    // with no loop to control.
    if (n == 4) return runStepsInPlaceOf<Kind, 0, 4>(out, y, 4);
    switch (n) {
    case 5:
        return runStepsInPlaceOf<Kind, 1, 5>(out, y, 5);
    case 6:
        return runStepsInPlaceOf<Kind, 2, 6>(out, y, 6);
    case 7:
        return runStepsInPlaceOf<Kind, 3, 7>(out, y, 7);
    case 8:
        return runStepsInPlaceOf<Kind, 0, 8>(out, y, 8);
    case 9:
        return runStepsInPlaceOf<Kind, 1, 9>(out, y, 9);
    case 10:
        return runStepsInPlaceOf<Kind, 2, 10>(out, y, 10);
    case 11:
        return runStepsInPlaceOf<Kind, 3, 11>(out, y, 11);
    case 12:
        return runStepsInPlaceOf<Kind, 0, 12>(out, y, 12);
    case 13:
        return runStepsInPlaceOf<Kind, 1, 13>(out, y, 13);
    case 14:
        return runStepsInPlaceOf<Kind, 2, 14>(out, y, 14);
    case 15:
        return runStepsInPlaceOf<Kind, 3, 15>(out, y, 15);
    case 16:
        return runStepsInPlaceOf<Kind, 0, 16>(out, y, 16);
    case 17:
        return runStepsInPlaceOf<Kind, 1, 17>(out, y, 17);
    default: break;
    }
    const uint32_t rest = n & 3;
    if (rest == 0) return runStepsInPlaceOf<Kind, 0>(out, y, n);
    if (rest == 3) return runStepsInPlaceOf<Kind, 3>(out, y, n);
    if (rest == 1) return runStepsInPlaceOf<Kind, 1>(out, y, n);
    return runStepsInPlaceOf<Kind, 2>(out, y, n);
}

// The top step and the lanes that came out at 10^18 (-1), left in vector registers.
struct StepsTail {
    ChainStep top;
    __m256i exact;
};

// Into a list of its own, or over either operand: one step a turn, the top step last. Two
// a turn here keep three limb pointers and more live through the loop, which costs the
// caller saved registers.
template <class Kind>
[[gnu::target("avx2"), gnu::always_inline]] inline StepsTail runSteps(uint64_t* out, const uint64_t* x,
                                                                      const uint64_t* y, uint32_t n) {
    const __m256i base = chainLanes(0), edge = Kind::edge(base);
    const uint32_t last = n - 4;
    const __m256i xTop = loadLimbs(x + last), yTop = loadLimbs(y + last);
    __m256i exact = _mm256_setzero_si256(), under = exact;
    if (last != 0) {
        under = Kind::ownOf(loadLimbs(x + last - 1), loadLimbs(y + last - 1), edge);
        __m256i before = exact;
        for (uint32_t i = 0; i < last; i += 4) {
            const ChainStep step = Kind::on(loadLimbs(x + i), loadLimbs(y + i), before, base, edge, exact);
            storeLimbs(out + i, step.value);
            before = step.up;
        }
    }
    const ChainStep end = Kind::on(xTop, yTop, under, base, edge, exact);
    storeLimbs(out + last, end.value);
    return {end, exact};
}

// out += y and out -= y over n >= 4 limbs.
[[gnu::target("avx2"), gnu::always_inline]] inline StepsEnd addStepsInPlace(uint64_t* out, const uint64_t* y,
                                                                            uint32_t n) {
    return runStepsInPlace<AddSteps>(out, y, n);
}
[[gnu::target("avx2"), gnu::always_inline]] inline StepsEnd
subtractStepsInPlace(uint64_t* out, const uint64_t* y, uint32_t n) {
    return runStepsInPlace<SubtractSteps>(out, y, n);
}

[[gnu::target("avx2"), gnu::always_inline]] inline uint64_t tailOf(const StepsTail& end, bool& unsettled,
                                                                    uint64_t& top) {
    unsettled = !_mm256_testz_pd(_mm256_castsi256_pd(end.exact), _mm256_castsi256_pd(end.exact));
    top = uint64_t(_mm256_extract_epi64(end.top.value, 3));
    return uint64_t(_mm256_movemask_pd(_mm256_castsi256_pd(end.top.own))) >> 3;
}

// The same, with the carry (borrow) out of the top limb, whether the result needs
// settleCarries (settleBorrows), and `top` the top limb as written, from the register.
[[gnu::target("avx2"), gnu::always_inline]] inline uint64_t addStepsAvx2(uint64_t* out, const uint64_t* x,
                                                                         const uint64_t* y, uint32_t n,
                                                                         bool& unsettled, uint64_t& top) {
    const StepsTail end = runSteps<AddSteps>(out, x, y, n);
    return tailOf(end, unsettled, top);
}

[[gnu::target("avx2"), gnu::always_inline]] inline uint64_t
subtractStepsAvx2(uint64_t* out, const uint64_t* x, const uint64_t* y, uint32_t n, bool& unsettled,
                  uint64_t& top) {
    const StepsTail end = runSteps<SubtractSteps>(out, x, y, n);
    return tailOf(end, unsettled, top);
}

// The same results as the portable chains, for any n >= 1: fewer than four limbs take the
// scalar chain.
[[gnu::target("avx2")]] inline uint64_t addLimbsAvx2(uint64_t* out, const uint64_t* x, const uint64_t* y,
                                                     uint32_t n) {
    if (n < 4) return addLimbsScalar(out, x, y, n);
    bool unsettled;
    uint64_t top;
    const uint64_t carry = addStepsAvx2(out, x, y, n, unsettled, top);
    return unsettled ? carry | settleCarries(out, n) : carry;
}

[[gnu::target("avx2")]] inline uint64_t subtractLimbsAvx2(uint64_t* out, const uint64_t* x, const uint64_t* y,
                                                          uint32_t n) {
    if (n < 4) return subtractLimbsScalar(out, x, y, n);
    bool unsettled;
    uint64_t top;
    const uint64_t borrow = subtractStepsAvx2(out, x, y, n, unsettled, top);
    return unsettled ? borrow | settleBorrows(out, n) : borrow;
}

#endif

} // namespace number_limbs
