// Scaling by a float, and the two ratios of big numbers used by bars and difficulty.
// A product goes through a double and is written with at most 15 significant digits,
// rounded halves up, then rounded to a whole number halves up: exact only to 15 digits,
// by design, so results match on every device.
#include "foundations/Number.h"

#include "platform/engine/log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kSignificant = 15;
constexpr uint32_t kLimb = 1000000000u;

// A buffer of chars on the stack unless the text is long.
class CharBuffer {
public:
    explicit CharBuffer(size_t n) {
        if (n > sizeof small_) {
            large_.resize(n);
            p_ = large_.data();
        }
    }
    char* data() { return p_; }

private:
    char small_[512];
    std::vector<char> large_;
    char* p_ = small_;
};

// The exact decimal digits of m * 2^e (m > 0) into `out`; returns their count and sets
// `fractionDigits` to how many of them stand after the point.
size_t exactDigits(uint64_t m, int e, char* out, int& fractionDigits) {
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
        while (carry != 0) {
            limbs[n++] = uint32_t(carry % kLimb);
            carry /= kLimb;
        }
    };
    fractionDigits = 0;
    for (int left = e; left > 0; left -= 29) multiply(1u << std::min(left, 29));
    if (e < 0) {
        fractionDigits = -e;  // m / 2^k is m * 5^k / 10^k
        for (int left = -e; left > 0; left -= 13) {
            uint32_t f = 1;
            for (int i = 0; i < std::min(left, 13); ++i) f *= 5;
            multiply(f);
        }
    }
    char* p = out;
    char top[12];
    char* end = top + sizeof top;
    char* q = end;
    for (uint32_t v = limbs[n - 1]; v != 0; v /= 10) *--q = char('0' + v % 10);
    while (q < end) *p++ = *q++;
    for (int i = n - 2; i >= 0; --i) {
        uint32_t v = limbs[i];
        for (int d = 8; d >= 0; --d) {
            p[d] = char('0' + v % 10);
            v /= 10;
        }
        p += 9;
    }
    return size_t(p - out);
}

// Adds one to the decimal digits s[0..n); true when it carried out of the first digit.
bool incrementDigits(char* s, size_t n) {
    for (size_t i = n; i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return false;
        }
        s[i] = '0';
    }
    return true;
}

}  // namespace

// p > 0 and finite; the value meant is p * 10^extraZeros.
Number Number::fromRoundedDouble(double p, int extraZeros) {
    if (extraZeros == 0 && p < 0.25) return Zero;  // can never round up to 1
    int e2 = 0;
    const double mantissa = std::frexp(p, &e2);
    uint64_t m = uint64_t(std::ldexp(mantissa, 53));
    int e = e2 - 53;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    char exact[1200];
    int fraction = 0;
    const size_t length = exactDigits(m, e, exact, fraction);

    // Keep 15 significant digits, the 16th deciding.
    size_t sig = std::min<size_t>(length, kSignificant);
    int whole = int(length) - fraction + extraZeros;  // digits before the point
    if (length > size_t(kSignificant) && exact[kSignificant] >= '5' && incrementDigits(exact, sig)) {
        exact[0] = '1';
        ++whole;
    }

    // Then to a whole number, the first decimal deciding.
    if (whole <= 0) return whole == 0 && exact[0] >= '5' ? Number(1) : Zero;
    CharBuffer text(size_t(whole) + 1);
    char* out = text.data();
    size_t n = 0;
    if (size_t(whole) >= sig) {
        std::copy(exact, exact + sig, out);
        std::fill(out + sig, out + whole, '0');
        n = size_t(whole);
    } else {
        std::copy(exact, exact + whole, out);
        n = size_t(whole);
        if (exact[whole] >= '5' && incrementDigits(out, n)) {
            out[0] = '1';
            out[n++] = '0';
        }
    }
    Number r(Uninitialised{}, 0);
    r.parseDigits(out, n);
    return r.isZero() ? Zero : r;
}

Number operator*(const Number& a, float f) {
    if (!(f > 0.0f) || a.isZero()) return Number::Zero;
    if (std::isinf(f)) {
        platform::logWarning("Number: multiplied by an infinite factor; the result is 0");
        return Number::Zero;
    }
    CharBuffer digits(a.storageLength());
    const size_t length = a.writeStorage(digits.data());
    const char* d = digits.data();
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
