// Scaling by a float, and the two ratios of big numbers used by bars and difficulty.
// A product goes through a double and is written with at most 15 significant digits,
// rounded halves up, then rounded to a whole number halves up: exact only to 15 digits,
// by design, so results match on every device.
#include "foundations/Number.h"

#include "foundations/NumberLimbs.h"

#include "platform/engine/log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using u128 = unsigned __int128;

constexpr auto kPow10 = [] {
    std::array<u128, 39> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

// Decimal digits of v > 0: from its bit length (log10 2 is about 1233 / 4096), then one
// comparison.
int digitCount(u128 v) {
    const auto high = uint64_t(v >> 64);
    const int bitLength = high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(uint64_t(v));
    const int t = (bitLength * 1233) >> 12;  // digits, or one more
    return t + 1 - (v < kPow10[size_t(t)] ? 1 : 0);
}

// A whole number N by its leading digits: `lead` holds the first `leadDigits` of its
// `digits` digits.
struct Leading {
    u128 lead;
    int leadDigits;
    int digits;
};

// m * 2^e (e > 74) or m * 5^k (k > 27) in limbs of nine digits, by its top three limbs.
Leading leadingOfLarge(uint64_t m, int twos, int fives) {
    constexpr uint32_t kLimb = 1000000000u;
    uint32_t limbs[130];  // 5^1074 * 2^53 has under 1,100 digits
    int n = 0;
    for (; m != 0; m /= kLimb) limbs[n++] = uint32_t(m % kLimb);
    auto multiply = [&](uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            const uint64_t v = uint64_t(limbs[i]) * factor + carry;
            limbs[i] = uint32_t(v % kLimb);
            carry = v / kLimb;
        }
        for (; carry != 0; carry /= kLimb) limbs[n++] = uint32_t(carry % kLimb);
    };
    for (int left = twos; left > 0; left -= 29) multiply(1u << std::min(left, 29));
    for (int left = fives; left > 0; left -= 13) {
        uint32_t f = 1;
        for (int i = 0; i < std::min(left, 13); ++i) f *= 5;
        multiply(f);
    }
    u128 lead = 0;
    const int used = std::min(n, 3);
    for (int i = n - 1; i >= n - used; --i) lead = lead * kLimb + limbs[i];
    const int leadDigits = digitCount(lead);
    return {lead, leadDigits, leadDigits + 9 * (n - used)};
}

}  // namespace

// p > 0 and finite; the value meant is p * 10^extraZeros. p is m * 2^e exactly, so its
// decimal digits are exact: those of m * 2^e, or of m * 5^-e with -e of them after the point.
Number Number::fromRoundedDouble(double p, int extraZeros) {
    if (extraZeros == 0 && p < 0.25) return Zero;  // can never round up to 1
    // p is normal here: at least 0.25, or a product of 20 leading digits and a float.
    const auto bits = std::bit_cast<uint64_t>(p);
    uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    int e = int((bits >> 52) & 0x7FF) - 1075;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    Leading n{};
    int fraction = 0;
    if (e >= 0 && e <= 74) {
        n.lead = u128(m) << e;
        n.leadDigits = n.digits = digitCount(n.lead);
    } else if (e < 0 && e >= -32) {
        n.lead = u128(m) * (kPow10[size_t(-e)] >> -e);  // 5^-e
        n.leadDigits = n.digits = digitCount(n.lead);
        fraction = -e;
    } else {
        n = e > 0 ? leadingOfLarge(m, e, 0) : leadingOfLarge(m, 0, -e);
        fraction = e > 0 ? 0 : -e;
    }

    // Fifteen significant digits, the sixteenth deciding: value q * 10^x.
    uint64_t q = 0;
    int x = 0;
    if (n.digits >= 16) {
        const u128 scale = kPow10[size_t(n.leadDigits - 16)];
        const auto first16 = n.lead >> 64 == 0 ? uint64_t(n.lead) / uint64_t(scale) : uint64_t(n.lead / scale);
        q = first16 / 10 + (first16 % 10 >= 5 ? 1 : 0);
        x = n.digits - 15 - fraction;
    } else {
        q = uint64_t(n.lead);
        x = -fraction;
    }
    x += extraZeros;

    // Then a whole number, the first decimal deciding.
    if (x < 0) {
        const int drop = -x;
        const uint64_t whole = drop > 17 ? 0 : q / uint64_t(kPow10[size_t(drop)]);
        const uint64_t firstDecimal = drop > 17 ? 0 : q / uint64_t(kPow10[size_t(drop - 1)]) % 10;
        q = whole + (firstDecimal >= 5 ? 1 : 0);
        x = 0;
    }
    if (q == 0) return Zero;

    // q followed by x zeros, straight into limbs: q times 10^(x mod 18) spans two.
    const auto below = uint32_t(x / 18);
    const u128 v = u128(q) * kPow10[size_t(x % 18)];
    const auto low = uint64_t(v % Number::kLimbBase), high = uint64_t(v / Number::kLimbBase);
    const uint32_t count = below + (high != 0 ? 2 : 1);
    Number r(Uninitialised{}, count);
    uint64_t* out = r.limbs();
    std::fill(out, out + below, uint64_t(0));
    out[below] = low;
    if (high != 0) out[below + 1] = high;
    r.units_ = int32_t((count - 1) * kGroupsPerLimb + number_limbs::groupsIn(out[count - 1]) - 1);
    r.groups_ = uint32_t(r.units_) + 1;
    return r;
}

Number operator*(const Number& a, float f) {
    if (!(f > 0.0f) || a.isZero()) return Number::Zero;
    if (std::isinf(f)) {
        platform::logWarning("Number: multiplied by an infinite factor; the result is 0");
        return Number::Zero;
    }
    if (!a.tidy_) [[unlikely]]
        return Number::tidied(a) * f;
    // Below 10^18 the one limb gives the double at once, rounded once as the digits would be.
    if (a.valueLimbs() == 1) return Number::fromRoundedDouble(double(a.limbs()[0]) * double(f), 0);
    std::vector<char> large;
    char small[192];
    char* d = small;
    if (a.storageLength() > sizeof small) {
        large.resize(a.storageLength());
        d = large.data();
    }
    const size_t length = a.writeStorage(d);
    // Past the range of a double, the leading digits carry the product and the rest
    // of the length becomes zeros.
    constexpr size_t kLead = 20;
    if (length <= 300) {
        double value = 0;
        std::from_chars(d, d + length, value);
        const double p = value * double(f);
        if (std::isfinite(p)) return Number::fromRoundedDouble(p, 0);
    }
    double lead = 0;
    std::from_chars(d, d + kLead, lead);
    return Number::fromRoundedDouble(lead * double(f), int(length - kLead));
}

Number operator/(const Number& a, float f) {
    if (f == 0.0f) {
        platform::logWarning("Number: division by 0; the result is 0");
        return Number::Zero;
    }
    return a * (1.0f / f);
}

// The count of subtractions of S from L that leave more than S: the largest c with
// L > (c + 1) * S, found by doubling instead of up to `max` subtractions.
int Number::DivTowNumber(const Number& a, const Number& b, int max) {
    if (max < 1) return 0;
    const bool aLarger = a > b;
    const Number& large = aLarger ? a : b;
    const Number& small = aLarger ? b : a;
    std::vector<Number> multiples{small};  // small * 2^j
    while ((int64_t(1) << multiples.size()) <= max) multiples.push_back(multiples.back() + multiples.back());
    int count = 0;
    Number reached = small;  // (count + 1) * small
    for (size_t j = multiples.size(); j-- > 0;) {
        const int step = 1 << j;
        if (count > max - step) continue;
        Number next = reached + multiples[j];
        if (large > next) {
            reached = std::move(next);
            count += step;
        }
    }
    return count;
}

float Number::ModTwoNumber(const Number& a, const Number& b) {
    if (a.units_ < b.units_) {
        if (a < b / 100.0f) return 0.01f;
    } else if (a.units_ > b.units_) {
        return 1.0f;
    } else if (a.isZero() || b.isZero()) {
        return 0.0f;
    }
    static const Number billion(1000000000);
    if (b < billion) return float(a.ConvertNumberToInt()) / float(b.ConvertNumberToInt());
    return float(a.ConvertNumberToDouble() / b.ConvertNumberToDouble());
}
