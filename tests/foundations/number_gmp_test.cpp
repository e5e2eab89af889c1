// Number against GMP on seeded random values of up to 200 digits: sums, differences
// (floored at zero), the in-place forms, comparisons, the top index and the stored text.
#include "foundations/Number.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct Mpz {
    mpz_t v;
    explicit Mpz(const std::string& s) { mpz_init_set_str(v, s.c_str(), 10); }
    Mpz() { mpz_init(v); }
    ~Mpz() { mpz_clear(v); }
    std::string text() const {
        std::string s(mpz_sizeinbase(v, 10) + 2, '\0');
        mpz_get_str(s.data(), 10, v);
        s.resize(s.find('\0'));
        return s;
    }
};

// Digits with runs of nines and of zeros, so carries and borrows run across limbs.
std::string randomValue(std::mt19937_64& gen) {
    const size_t length = 1 + gen() % 200;
    std::string s(length, '0');
    const int style = int(gen() % 4);
    for (char& c : s) {
        const uint64_t r = gen() % 10;
        c = style == 1 ? '9' : style == 2 ? (r < 7 ? '0' : char('0' + r)) : char('0' + r);
    }
    const size_t nz = s.find_first_not_of('0');
    return nz == std::string::npos ? "0" : s.substr(nz);
}

int topIndexOf(const std::string& digits) { return int((digits.size() + 2) / 3) - 1; }

}  // namespace

TEST(NumberAgainstGmp, ArithmeticComparisonAndTextOnRandomValues) {
    std::mt19937_64 gen(424242);
    Number kept;  // lives on: x = base; x += bonus over values of every length
    for (int i = 0; i < 4000; ++i) {
        const std::string x = randomValue(gen), y = i % 11 == 0 ? x : randomValue(gen);
        const Number a(x), b(y);
        const Mpz ga(x), gb(y);
        Mpz sum, diff;
        mpz_add(sum.v, ga.v, gb.v);
        mpz_sub(diff.v, ga.v, gb.v);
        const int order = mpz_cmp(ga.v, gb.v);
        const std::string expectedDiff = order < 0 ? "0" : diff.text();

        ASSERT_EQ(a.ConvertNumberToString(), x);
        const Number s = a + b, d = a - b;
        ASSERT_EQ(s.ConvertNumberToString(), sum.text()) << x << " + " << y;
        ASSERT_EQ(s.topIndex(), topIndexOf(sum.text())) << x << " + " << y;
        ASSERT_EQ(d.ConvertNumberToString(), expectedDiff) << x << " - " << y;
        ASSERT_EQ(d.topIndex(), topIndexOf(expectedDiff)) << x << " - " << y;
        ASSERT_EQ(Number::compare(a, b), order < 0 ? -1 : order > 0 ? 1 : 0) << x << " <> " << y;

        kept = a;
        kept += b;
        ASSERT_EQ(kept.ConvertNumberToString(), sum.text()) << x << " copied, + " << y;
        Number acc = a;
        acc += b;
        ASSERT_EQ(acc, s);
        acc -= b;
        ASSERT_EQ(acc, a);
        acc -= b;
        ASSERT_EQ(acc, d);
        Number twice = a;
        twice += twice;  // the operand is the result
        ASSERT_EQ(twice, a + a);
        twice -= twice;
        ASSERT_EQ(twice, Number::Zero);
    }
}

namespace {

constexpr uint64_t kLimb = 1000000000000000000ull;  // a limb of eighteen digits

// Limbs (least significant first) as digits; the top limb is not 0.
std::string digitsOf(const std::vector<uint64_t>& limbs) {
    std::string s = std::to_string(limbs.back());
    for (size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string low = std::to_string(limbs[i]);
        s += std::string(18 - low.size(), '0') + low;
    }
    return s;
}

// Operands of n limbs each, made so that one way through the limbs is taken.
struct LimbPattern {
    const char* name;
    void (*make)(std::mt19937_64& gen, size_t n, std::vector<uint64_t>& x, std::vector<uint64_t>& y);
};

uint64_t anyLimb(std::mt19937_64& gen) { return gen() % kLimb; }

const LimbPattern kLimbPatterns[] = {
    {"random limbs",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         for (size_t i = 0; i < n; ++i) x[i] = anyLimb(gen), y[i] = anyLimb(gen);
     }},
    // Every limb carries, and so does the top one.
    {"nines and a carry out of the top",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         for (size_t i = 0; i < n; ++i) x[i] = kLimb - 1, y[i] = anyLimb(gen) | 1;
     }},
    // The lowest limb's carry runs up through limbs that add up to 999…9 exactly.
    {"a carry into a run of nines",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         x[0] = kLimb / 2 + gen() % (kLimb / 2), y[0] = kLimb / 2 + gen() % (kLimb / 2);
         for (size_t i = 1; i + 1 < n; ++i) x[i] = anyLimb(gen), y[i] = kLimb - 1 - x[i];
         x[n - 1] = anyLimb(gen), y[n - 1] = anyLimb(gen);
     }},
    // The lowest limb's borrow runs up through limbs that are equal, and the top limbs
    // differ by one: the difference's top limb is 0.
    {"a borrow through equal limbs",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         x[0] = gen() % 1000, y[0] = x[0] + 1 + gen() % 1000000;
         for (size_t i = 1; i + 1 < n; ++i) x[i] = y[i] = anyLimb(gen);
         y[n - 1] = 1 + gen() % (kLimb - 2), x[n - 1] = y[n - 1] + 1;
     }},
    {"equal operands",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         for (size_t i = 0; i < n; ++i) x[i] = y[i] = anyLimb(gen);
     }},
    // Apart in the lowest limb only: one difference is a single digit, the other is 0.
    {"apart in the last digit",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         for (size_t i = 0; i < n; ++i) x[i] = y[i] = anyLimb(gen);
         x[0] = gen() % (kLimb - 1), y[0] = x[0] + 1;
     }},
    // The top limb's top group steps from 999 to 1000 without a carry out of the limb.
    {"the top group reaching 1000",
     [](std::mt19937_64& gen, size_t n, auto& x, auto& y) {
         for (size_t i = 0; i + 1 < n; ++i) x[i] = anyLimb(gen), y[i] = anyLimb(gen);
         x[n - 1] = 999999, y[n - 1] = 1;
     }},
};

}  // namespace

// Operands of three to twenty-two limbs (the inline room is ten), each pattern, every
// form, both orders, against GMP: the digits and the top index. A copy has exactly the
// room of its limbs; an accumulator assigned a value on the heap has room to spare, so
// its sums run in place.
TEST(NumberAgainstGmp, LongSumsAndDifferencesOnEveryLimbCountAndPattern) {
    std::mt19937_64 gen(1804);
    for (size_t n = 3; n <= 22; ++n) {
        for (const LimbPattern& pattern : kLimbPatterns) {
            for (int round = 0; round < 4; ++round) {
                std::vector<uint64_t> xl(n), yl(n);
                pattern.make(gen, n, xl, yl);
                for (auto* l : {&xl, &yl})
                    if (l->back() == 0) l->back() = 1;
                const std::string xs = digitsOf(xl), ys = digitsOf(yl);
                const Number x(xs), y(ys);
                const Mpz gx(xs), gy(ys);
                Mpz sum, diff, back;
                mpz_add(sum.v, gx.v, gy.v);
                mpz_sub(diff.v, gx.v, gy.v);
                mpz_sub(back.v, gy.v, gx.v);
                auto floored = [](const Mpz& m) { return mpz_sgn(m.v) < 0 ? std::string("0") : m.text(); };
                Number accSum = x, accOther = y, accDiff = x, accBack = y;
                accSum += y;
                accOther += x;
                accDiff -= y;
                accBack -= x;
                Number roomySum, roomyDiff, roomyBack;
                roomySum = x, roomyDiff = x, roomyBack = y;
                roomySum += y;
                roomyDiff -= y;
                roomyBack -= x;
                const struct {
                    const char* form;
                    Number result;
                    std::string expected;
                } forms[] = {
                    {"x + y", x + y, sum.text()},
                    {"y + x", y + x, sum.text()},
                    {"x - y", x - y, floored(diff)},
                    {"y - x", y - x, floored(back)},
                    {"x += y", accSum, sum.text()},
                    {"y += x", accOther, sum.text()},
                    {"x -= y", accDiff, floored(diff)},
                    {"y -= x", accBack, floored(back)},
                    {"x += y with room", roomySum, sum.text()},
                    {"x -= y with room", roomyDiff, floored(diff)},
                    {"y -= x with room", roomyBack, floored(back)},
                };
                for (const auto& f : forms) {
                    ASSERT_EQ(f.result.ConvertNumberToString(), f.expected)
                        << n << " limbs, " << pattern.name << ", " << f.form << ": " << xs << ", " << ys;
                    ASSERT_EQ(f.result.topIndex(), topIndexOf(f.expected))
                        << n << " limbs, " << pattern.name << ", " << f.form;
                }
            }
        }
    }
}

// One accumulator with room to spare through many sums and differences of values of as
// many limbs or fewer, nines among them, so it grows a limb, carries out of the top and
// settles runs in place; checked against GMP after each.
TEST(NumberAgainstGmp, AnAccumulatorInPlaceThroughManySums) {
    std::mt19937_64 gen(2718);
    for (const size_t start : {4, 9, 13, 16, 17, 19}) {
        std::vector<uint64_t> limbs(start);
        for (auto& l : limbs)
            l = anyLimb(gen);
        limbs.back() |= 1;
        const Number first(digitsOf(limbs));
        Number acc;
        acc = first;
        Mpz expected(digitsOf(limbs));
        for (int step = 0; step < 200; ++step) {
            const size_t top = uint32_t(acc.topIndex()) / 6 + 1;
            std::vector<uint64_t> b(step % 3 == 0 ? top : 1 + gen() % top);
            for (auto& l : b)
                l = step % 5 == 0 ? kLimb - 1 - (gen() % 2) : anyLimb(gen);
            if (b.back() == 0) b.back() = 1;
            const std::string bs = digitsOf(b);
            const Mpz gb(bs);
            const bool subtract = step % 4 == 3 && mpz_cmp(expected.v, gb.v) >= 0;
            if (subtract) {
                acc -= Number(bs);
                mpz_sub(expected.v, expected.v, gb.v);
            } else {
                acc += Number(bs);
                mpz_add(expected.v, expected.v, gb.v);
            }
            ASSERT_EQ(acc.ConvertNumberToString(), expected.text()) << start << " limbs, step " << step;
            ASSERT_EQ(acc.topIndex(), topIndexOf(expected.text())) << start << " limbs, step " << step;
        }
    }
}
