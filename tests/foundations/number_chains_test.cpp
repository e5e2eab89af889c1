// The limb chains of long sums and differences: the portable chain, the one in the carry
// flag and the four-limb one against a carry walked limb by limb, on seeded random limbs
// of every length up to 21, runs of 10^18 - 1 and of 0 that carry or borrow across lanes
// and steps, and results written over an operand.
#include "foundations/NumberChains.h"
#include "foundations/NumberLimbs.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Limbs = std::vector<uint64_t>;
constexpr uint64_t kBase = number_limbs::kChainBase;
constexpr uint64_t kTop = kBase - 1;

struct Result {
    Limbs limbs;
    uint64_t carry;
    bool operator==(const Result&) const = default;
};

Result walkedSum(const Limbs& x, const Limbs& y) {
    Result r{Limbs(x.size()), 0};
    for (size_t i = 0; i < x.size(); ++i) {
        const uint64_t s = x[i] + y[i] + r.carry;
        r.carry = s >= kBase;
        r.limbs[i] = s - (r.carry ? kBase : 0);
    }
    return r;
}

Result walkedDifference(const Limbs& x, const Limbs& y) {
    Result r{Limbs(x.size()), 0};
    for (size_t i = 0; i < x.size(); ++i) {
        const uint64_t t = y[i] + r.carry;
        r.carry = x[i] < t;
        r.limbs[i] = x[i] - t + (r.carry ? kBase : 0);
    }
    return r;
}

using Chain = std::function<uint64_t(uint64_t*, const uint64_t*, const uint64_t*, uint32_t)>;

struct NamedChain {
    std::string name;
    Chain add, subtract;
};

std::vector<NamedChain> chains() {
    std::vector<NamedChain> all = {
        {"portable", number_limbs::addLimbsPortable, number_limbs::subtractLimbsPortable}};
#ifdef NUMBER_CHAINS_AVX2
    all.push_back({"carry flag", number_limbs::addLimbsCarryFlag, number_limbs::subtractLimbsCarryFlag});
    if (number_limbs::kHasAvx2)
        all.push_back({"four limbs a step", number_limbs::addLimbsAvx2, number_limbs::subtractLimbsAvx2});
#endif
    return all;
}

// Each chain three ways: into a list of its own, over x, over y.
void expectChain(const NamedChain& c, const Limbs& x, const Limbs& y, const std::string& what) {
    const auto n = uint32_t(x.size());
    const Result sum = walkedSum(x, y), difference = walkedDifference(x, y);
    for (int into = 0; into < 3; ++into) {
        Limbs a = x, b = y, out(x.size());
        uint64_t* target = into == 0 ? out.data() : into == 1 ? a.data() : b.data();
        Result got{{}, c.add(target, a.data(), b.data(), n)};
        got.limbs.assign(target, target + n);
        EXPECT_EQ(got, sum) << c.name << ", sum, " << what << ", n " << n << ", into " << into;

        a = x, b = y;
        got.carry = c.subtract(target, a.data(), b.data(), n);
        got.limbs.assign(target, target + n);
        EXPECT_EQ(got, difference) << c.name << ", difference, " << what << ", n " << n << ", into " << into;
    }
}

} // namespace

TEST(NumberChains, AgreeWithAWalkedCarryOnEveryLength) {
    std::mt19937_64 gen(18181818);
    // Random limbs; limbs that mostly sit at the edges, so runs of 10^18 - 1 and of 0
    // start and stop anywhere.
    const std::vector<std::pair<std::string, std::function<uint64_t()>>> kinds = {
        {"random", [&] { return gen() % kBase; }},
        {"edges",
         [&] {
             const uint64_t r = gen() % 8;
             return r < 3 ? kTop : r < 6 ? 0 : r == 6 ? 1 : gen() % kBase;
         }},
    };
    for (const auto& c : chains())
        for (const auto& [kind, draw] : kinds)
            for (uint32_t n = 1; n <= 21; ++n)
                for (int round = 0; round < 40; ++round) {
                    Limbs x(n), y(n);
                    for (uint32_t i = 0; i < n; ++i)
                        x[i] = draw(), y[i] = draw();
                    expectChain(c, x, y, kind);
                }
}

#ifdef NUMBER_CHAINS_AVX2
namespace {

constexpr uint64_t kPast = 0x5eed5eed5eed5eedull;  // limbs past a list, never to be written

// The four-limb chains over an accumulator, settled as their callers settle them; the
// top limb they hand back is the one written, plain() is the usual way exactly, and no
// limb past the list is written.
template <class Steps>
[[gnu::target("avx2")]] Result inPlace(Limbs x, const Limbs& y, Steps steps,
                                       uint64_t (*settle)(uint64_t*, uint32_t)) {
    const auto n = uint32_t(x.size());
    x.resize(n + 4, kPast);
    const number_limbs::StepsEnd end = steps(x.data(), y.data(), n);
    EXPECT_EQ(end.top, x[n - 1]);
    EXPECT_EQ(end.plain(), end.carry() == 0 && !end.unsettled());
    uint64_t carry = end.carry();
    if (end.unsettled()) carry |= settle(x.data(), n);
    EXPECT_EQ(Limbs(x.begin() + n, x.end()), Limbs(4, kPast)) << "n " << n;
    x.resize(n);
    return {x, carry};
}

} // namespace

TEST(NumberChains, InPlaceStepsAgreeWithAWalkedCarry) {
    if (!number_limbs::kHasAvx2) GTEST_SKIP() << "no AVX2 here";
    std::mt19937_64 gen(271828);
    for (uint32_t n = 4; n <= 22; ++n)
        for (int round = 0; round < 200; ++round) {
            Limbs x(n), y(n);
            const bool edges = round % 2 == 1;
            for (uint32_t i = 0; i < n; ++i) {
                const uint64_t r = gen() % 8;
                x[i] = edges && r < 3 ? kTop : edges && r < 5 ? 0 : gen() % kBase;
                y[i] = edges && r < 2 ? kTop : edges && r < 4 ? 0 : edges && r == 4 ? 1 : gen() % kBase;
            }
            EXPECT_EQ(inPlace(x, y, number_limbs::addStepsInPlace, number_limbs::settleCarries),
                      walkedSum(x, y))
                << "sum, n " << n << ", round " << round;
            EXPECT_EQ(inPlace(x, y, number_limbs::subtractStepsInPlace, number_limbs::settleBorrows),
                      walkedDifference(x, y))
                << "difference, n " << n << ", round " << round;
        }
}

// Settling four limbs at a time agrees with settling limb by limb on every pattern of
// marked limbs (10^18 after a sum, -1 after a difference), limbs a run passes through,
// limbs that stop it and limbs a run leaves behind it: all of them up to seven limbs,
// seeded random ones up to 22, where runs cross windows, pieces and the list's top.
TEST(NumberChains, SettlingInWindowsAgreesWithSettlingLimbByLimb) {
    if (!number_limbs::kHasAvx2) GTEST_SKIP() << "no AVX2 here";
    std::mt19937_64 gen(1618033);
    for (const bool sum : {true, false}) {
        const uint64_t kinds[4] = {sum ? kBase : ~uint64_t(0), sum ? kTop : 0, sum ? 0 : kTop, 0};
        auto check = [&](Limbs limbs, const std::string& what) {
            Limbs walked = limbs;
            const auto n = uint32_t(limbs.size());
            const uint64_t walkedCarry = sum ? number_limbs::settleRuns<true>(walked.data(), n)
                                             : number_limbs::settleRuns<false>(walked.data(), n);
            limbs.resize(n + 4, kPast);
            const uint64_t carry = sum ? number_limbs::settleWindows<true>(limbs.data(), n)
                                       : number_limbs::settleWindows<false>(limbs.data(), n);
            EXPECT_EQ(Limbs(limbs.begin() + n, limbs.end()), Limbs(4, kPast)) << what;
            limbs.resize(n);
            EXPECT_EQ((Result{limbs, carry}), (Result{walked, walkedCarry}))
                << (sum ? "sum, " : "difference, ") << what;
        };
        auto pattern = [&](uint32_t n, uint64_t code) {
            Limbs limbs(n);
            std::string what = "n " + std::to_string(n) + ", kinds ";
            for (uint32_t i = 0; i < n; ++i, code /= 4) {
                limbs[i] = code % 4 == 3 ? 1 + gen() % (kBase - 2) : kinds[code % 4];
                what += char('0' + code % 4);
            }
            check(limbs, what);
        };
        for (uint32_t n = 4; n <= 7; ++n)
            for (uint64_t code = 0; code < (uint64_t(1) << (2 * n)); ++code)
                pattern(n, code);
        for (uint32_t n = 8; n <= 22; ++n)
            for (int round = 0; round < 400; ++round)
                pattern(n, gen());
    }
}

// The copy into an accumulator, in the pieces the in-place steps read: every limb of
// every length, nothing past the list.
TEST(NumberChains, CopiesInWindowsLimbForLimb) {
    if (!number_limbs::kHasAvx2) GTEST_SKIP() << "no AVX2 here";
    for (uint32_t n = 1; n <= 22; ++n) {
        Limbs in(n), out(n + 4, kPast);
        for (uint32_t i = 0; i < n; ++i)
            in[i] = kBase - 1 - i;
        number_limbs::inWindows(out.data(), in.data(), n);
        Limbs expected = in;
        expected.resize(n + 4, kPast);
        EXPECT_EQ(out, expected) << "n " << n;
    }
}
#endif

// Carries through a whole list of 10^18 - 1 and borrows through one of zeros, starting
// in every lane, over one step, a step and a rest, and several steps.
TEST(NumberChains, CarriesAndBorrowsRunAcrossLanesAndSteps) {
    for (const auto& c : chains())
        for (const uint32_t n : {3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u})
            for (uint32_t from = 0; from < n; ++from) {
                Limbs nines(n, kTop), zeros(n, 0), one(n, 0), lowOne(n, 0);
                one[from] = 1;
                lowOne[0] = 1;
                zeros[n - 1] = 1; // borrows from the top limb
                for (uint32_t i = 0; i < from; ++i)
                    nines[i] = 5;
                expectChain(c, nines, one, "nines plus one at " + std::to_string(from));
                expectChain(c, nines, nines, "nines plus nines");
                expectChain(c, zeros, lowOne, "zeros less one");
                expectChain(c, zeros, nines, "zeros less nines"); // borrows out of the top
            }
}

// The group count of a limb on both sides of every power of 1000 and of every power of 2.
TEST(NumberChains, GroupCountsOnEveryEdge) {
    auto counted = [](uint64_t v) {
        uint32_t n = 1;
        for (; v >= 1000; v /= 1000)
            ++n;
        return n;
    };
    std::vector<uint64_t> edges = {0, 1, kTop};
    for (uint64_t p = 1000; p < kBase; p *= 1000)
        edges.insert(edges.end(), {p - 1, p, p + 1});
    for (int b = 1; b < 60; ++b)
        edges.insert(edges.end(), {(uint64_t(1) << b) - 1, uint64_t(1) << b});
    for (const uint64_t v : edges)
        EXPECT_EQ(number_limbs::groupsIn(v), counted(v)) << v;
}
