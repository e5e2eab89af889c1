// The storage form (all digits), the conversions to machine types, and the display text.
#include "foundations/BigNumber.h"
#include "foundations/DecimalText.h"
#include "foundations/Number.h"
#include "foundations/NumberLimbs.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr auto kThreeDigits = [] {
    std::array<char, 3000> t{};
    for (int g = 0; g < 1000; ++g) {
        t[size_t(g) * 3] = char('0' + g / 100);
        t[size_t(g) * 3 + 1] = char('0' + g / 10 % 10);
        t[size_t(g) * 3 + 2] = char('0' + g % 10);
    }
    return t;
}();

inline char* writeThreeDigits(char* out, uint32_t g) {
    std::memcpy(out, &kThreeDigits[size_t(g) * 3], 3);
    return out + 3;
}

// Nine digits, zeros in front.
inline char* writeNineDigits(char* out, uint32_t v) {
    out = writeThreeDigits(out, v / 1000000);
    out = writeThreeDigits(out, v / 1000 % 1000);
    return writeThreeDigits(out, v % 1000);
}

// The storage form in a buffer that lives on the stack for ordinary values.
class Digits {
public:
    explicit Digits(size_t capacity) {
        if (capacity > sizeof small_) {
            large_.resize(capacity);
            p_ = large_.data();
        }
    }
    char* data() { return p_; }
    std::string_view view(size_t length) const { return {p_, length}; }

private:
    char small_[192];  // every value up to the last unit name
    std::vector<char> large_;
    char* p_ = small_;
};

void logTooLarge(std::string_view digits, const char* type) {
    constexpr size_t kShown = 64;
    std::string shown(digits.substr(0, kShown));
    if (digits.size() > kShown) shown += "...";
    platform::logWarning("Number: ", shown, " is too large for ", type, "; using its largest value");
}

// Digits of at most 19 characters into a uint64; false when it does not fit.
bool digitsToU64(std::string_view d, uint64_t& v) {
    if (d.size() > 20) return false;
    auto r = std::from_chars(d.data(), d.data() + d.size(), v);
    return r.ec == std::errc{};
}

template <class F> F digitsToFloating(std::string_view d, const char* type) {
    uint64_t small = 0;
    if (d.size() <= 19 && digitsToU64(d, small)) return F(small);  // one correct rounding
    F v{};
    auto r = std::from_chars(d.data(), d.data() + d.size(), v);
    if (r.ec != std::errc{}) {
        logTooLarge(d, type);
        return std::numeric_limits<F>::max();
    }
    return v;
}

}  // namespace

size_t Number::storageLength() const { return size_t(listLimbs()) * 18; }

// Every limb of the list, the top one that is not 0 without leading zeros.
size_t Number::writeStorage(char* out) const {
    const uint64_t* d = limbs();
    int k = int(listLimbs()) - 1;
    while (k > 0 && d[k] == 0) --k;
    char* p = out;
    {
        char buf[24];
        char* end = buf + sizeof buf;
        char* q = writeDecimalBackwards(end, d[k]);
        while (q < end) *p++ = *q++;
    }
    for (--k; k >= 0; --k) {
        p = writeNineDigits(p, uint32_t(d[k] / 1000000000u));
        p = writeNineDigits(p, uint32_t(d[k] % 1000000000u));
    }
    return size_t(p - out);
}

std::string Number::ConvertNumberToString() const {
    if (isZero()) return "0";
    Digits buf(storageLength());
    return std::string(buf.view(writeStorage(buf.data())));
}

int Number::ConvertNumberToInt() const {
    if (isZero()) return 0;
    if (listLimbs() == 1 && limbs()[0] <= uint64_t(std::numeric_limits<int>::max())) return int(limbs()[0]);
    Digits buf(storageLength());
    const std::string_view d = buf.view(writeStorage(buf.data()));
    uint64_t v = 0;
    if (!digitsToU64(d, v) || v > uint64_t(std::numeric_limits<int>::max())) {
        logTooLarge(d, "an int");
        return std::numeric_limits<int>::max();
    }
    return int(v);
}

int64_t Number::ConvertNumberToLong() const {
    if (isZero()) return 0;
    if (listLimbs() == 1) return int64_t(limbs()[0]);  // below 10^18
    Digits buf(storageLength());
    const std::string_view d = buf.view(writeStorage(buf.data()));
    uint64_t v = 0;
    if (!digitsToU64(d, v) || v > uint64_t(std::numeric_limits<int64_t>::max())) {
        logTooLarge(d, "a long");
        return std::numeric_limits<int64_t>::max();
    }
    return int64_t(v);
}

float Number::ConvertNumberToFloat() const {
    if (isZero()) return 0.0f;
    Digits buf(storageLength());
    return digitsToFloating<float>(buf.view(writeStorage(buf.data())), "a float");
}

double Number::ConvertNumberToDouble() const {
    if (isZero()) return 0.0;
    Digits buf(storageLength());
    return digitsToFloating<double>(buf.view(writeStorage(buf.data())), "a double");
}

// Below one billion the int helper shortens the value; from there on the top group, up
// to three more digits and the unit: 1,234,567,890 is "1.234B", 2,050,000,000 "2.05B".
std::string Number::ToString() const {
    if (isZero()) return "0";
    const int top = topIndex();
    if (top <= 2) return BigNumber::getBigNumber(int(limbs()[0] % number_limbs::kPow1000[top + 1]));
    static const Number billion(1000000000);
    if (*this < billion) return BigNumber::getBigNumber(ConvertNumberToInt());

    // Top group, ".", three digits, and a unit of at most six bytes or "e" and a power.
    char buf[48];
    char* p = buf;
    {
        char digits[8];
        char* end = digits + sizeof digits;
        for (char* q = writeDecimalBackwards(end, group(uint32_t(top))); q < end;) *p++ = *q++;
    }
    if (top != 0 && group(uint32_t(top - 1)) != 0) {
        *p++ = '.';
        char* end = writeThreeDigits(p, group(uint32_t(top - 1)));
        while (end[-1] == '0') --end;
        p = end;
    }
    std::string_view unit = NumberUnitsName(top);
    const std::string_view language = platform::currentLanguage();
    if (top == int(NumberUnits::B) && language == "Chinese (Simplified)") unit = "十亿";
    if (top == int(NumberUnits::B) && language == "Chinese (Traditional)") unit = "十億";
    if (top == int(NumberUnits::T) && language == "Chinese (Simplified)") unit = "万亿";
    if (top == int(NumberUnits::T) && language == "Chinese (Traditional)") unit = "萬億";
    if (unit.empty()) {  // past the last unit name: the power of ten of the top group
        *p++ = 'e';
        char digits[24];
        char* end = digits + sizeof digits;
        for (char* q = writeDecimalBackwards(end, uint64_t(top) * 3); q < end;) *p++ = *q++;
    }
    // "N" is never shown, so "AN" and "BN" read "A" and "B".
    for (char c : unit)
        if (c != 'N') *p++ = c;
    return std::string(buf, size_t(p - buf));
}
