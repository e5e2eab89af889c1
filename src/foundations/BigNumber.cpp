#include "foundations/BigNumber.h"

#include "foundations/DecimalText.h"
#include "platform/engine/localization.h"

namespace {

// whole "." tenth unit, e.g. 12 "." 3 "K".
std::string shortText(int whole, int tenth, const char* unit) {
    std::string out;
    appendDecimal(out, whole);
    out += '.';
    appendDecimal(out, tenth);
    out += unit;
    return out;
}

std::string inThousandsOrMillions(int num) {
    if (num <= 999999) return shortText(num / 1000, num % 1000 / 100, "K");
    return shortText(num / 1000000, num % 1000000 / 100000, "M");
}

}  // namespace

std::string BigNumber::getBigNumber(int num) {
    if (num <= 9999) return decimalText(num);
    const std::string& language = platform::currentLanguage();
    const bool simplified = language == "Chinese (Simplified)";
    if (simplified || language == "Chinese (Traditional)") {
        if (num <= 9999999) return shortText(num / 10000, num % 10000 / 1000, simplified ? "万" : "萬");
        return shortText(num / 10000000, num % 10000000 / 1000000, simplified ? "千万" : "千萬");
    }
    return inThousandsOrMillions(num);
}

std::string BigNumber::getUnitBigNumber(int num) {
    if (num <= 99999) return decimalText(num);
    return inThousandsOrMillions(num);
}
