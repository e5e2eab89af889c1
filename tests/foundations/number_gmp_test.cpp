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
