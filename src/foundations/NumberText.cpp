// The storage form (all digits), the conversions to machine types, and the display text.
#include "foundations/BigNumber.h"
#include "foundations/DecimalText.h"
#include "foundations/Number.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"

#include <charconv>
#include <limits>
#include <vector>

namespace {

char* writeThreeDigits(char* out, uint16_t g) {
    if (g > 999) {  // a group written by hand above 999 keeps all its digits
        char buf[8];
        char* end = buf + sizeof buf;
        char* p = writeDecimalBackwards(end, g);
        while (p < end) *out++ = *p++;
        return out;
    }
    out[0] = char('0' + g / 100);
    out[1] = char('0' + g / 10 % 10);
    out[2] = char('0' + g % 10);
    return out + 3;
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
    char small_[128];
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

size_t Number::storageLength() const { return size_t(size_) * 5 + 1; }

size_t Number::writeStorage(char* out) const {
    const uint16_t* d = data();
    int k = int(size_) - 1;
    while (k > 0 && d[k] == 0) --k;
    char* p = out;
    {
        char buf[8];
        char* end = buf + sizeof buf;
        char* q = writeDecimalBackwards(end, d[k]);
        while (q < end) *p++ = *q++;
    }
    for (--k; k >= 0; --k) p = writeThreeDigits(p, d[k]);
    return size_t(p - out);
}

std::string Number::ConvertNumberToString() const {
    if (isZero()) return "0";
    Digits buf(storageLength());
    return std::string(buf.view(writeStorage(buf.data())));
}

int Number::ConvertNumberToInt() const {
    if (isZero()) return 0;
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
    static const Number billion(1000000000);
    if (*this < billion) return BigNumber::getBigNumber(ConvertNumberToInt());

    const uint16_t* d = data();
    const int top = topIndex();
    std::string out;
    appendDecimal(out, d[top]);
    if (top != 0 && d[top - 1] != 0) {
        char three[8];
        char* end = writeThreeDigits(three, d[top - 1]);
        while (end[-1] == '0') --end;
        out += '.';
        out.append(three, size_t(end - three));
    }
    const std::string& language = platform::currentLanguage();
    if (top == int(NumberUnits::B) && language == "Chinese (Simplified)") return out + "十亿";
    if (top == int(NumberUnits::B) && language == "Chinese (Traditional)") return out + "十億";
    if (top == int(NumberUnits::T) && language == "Chinese (Simplified)") return out + "万亿";
    if (top == int(NumberUnits::T) && language == "Chinese (Traditional)") return out + "萬億";
    const std::string_view name = NumberUnitsName(top);
    if (name.empty()) {  // past the last unit name: the power of ten of the top group
        out += 'e';
        appendDecimal(out, int64_t(top) * 3);
        return out;
    }
    // "N" is never shown, so "AN" and "BN" read "A" and "B".
    for (char c : name)
        if (c != 'N') out += c;
    return out;
}
