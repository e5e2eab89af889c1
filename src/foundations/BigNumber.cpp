/*
 * Turns an int into a short label by picking a unit from its size and cutting the rest to one
 * digit with integer division. Numbers up to the plain limit, negative ones among them, return
 * early, so the shortening code sees only positive values.
 */
#include "foundations/BigNumber.h"

#include "foundations/DecimalText.h"
#include "platform/engine/localization.h"
#include "platform/ui/text.h"

#include <string_view>

namespace {

// whole "." tenth unit, e.g. 12 "." 3 "K"; tenth is one digit.
std::string shortText(int whole, int tenth, std::string_view unit) {
    char buf[40];
    // Digits grow backwards from the middle of the buffer while the point, tenth and unit grow
    // forwards, so nothing has to be moved. The room after the middle is 16 bytes, and the longest
    // unit takes 6 in UTF-8.
    char* end = buf + 24;
    char* p = writeDecimalBackwards(end, uint64_t(whole));
    *end++ = '.';
    *end++ = char('0' + tenth);
    for (char c : unit) *end++ = c;
    return std::string(p, size_t(end - p));
}

std::string inThousandsOrMillions(int num) {
    if (num <= 999999) return shortText(num / 1000, num % 1000 / 100, "K");
    return shortText(num / 1000000, num % 1000000 / 100000, "M");
}

}  // namespace

std::string BigNumber::getBigNumber(int num) {
    if (num <= 9999) return decimalText(num);
    const std::string_view language = platform::currentLanguage();
    const bool simplified = language == "Chinese (Simplified)";
    if (simplified || language == "Chinese (Traditional)") {
        // 9,999,999 gives 999 and 9, "999.9万"; 12,345,678 goes to the next unit as 1 and 2,
        // "1.2千万".
        if (num <= 9999999) return shortText(num / 10000, num % 10000 / 1000, simplified ? "万" : "萬");
        return shortText(num / 10000000, num % 10000000 / 1000000, simplified ? "千万" : "千萬");
    }
    return inThousandsOrMillions(num);
}

std::string BigNumber::getUnitBigNumber(int num) {
    if (num <= 99999) return decimalText(num);
    return inThousandsOrMillions(num);
}

void BigNumber::showBigNumber(platform::Text& text, int num) { text.text = getBigNumber(num); }
