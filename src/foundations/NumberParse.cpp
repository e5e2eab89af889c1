// Reading a Number from text: the plain digits the records store, or the short unit form
// of the game's tables ("1.5 K": a decimal number, one blank and a unit name).
#include "foundations/Number.h"

#include "platform/engine/log.h"

#include <cstring>
#include <string>

namespace {

bool allDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

void logUnreadable(std::string_view text) {
    constexpr size_t kShown = 64;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    platform::logWarning("Number: \"", shown, "\" is neither plain digits nor a number and a unit; read as 0");
}

}  // namespace

Number::Number(std::string_view num) : Number() { parseText(num); }

Number::Number(const char* num) : Number() {
    if (num) parseText(num);
}

void Number::parseText(std::string_view text) {
    // Signs are dropped wherever they stand.
    std::string unsigned_;
    if (text.find('-') != std::string_view::npos) {
        unsigned_.reserve(text.size());
        for (char c : text)
            if (c != '-') unsigned_ += c;
        text = unsigned_;
    }
    if (text.empty()) return;
    if (text.find(' ') != std::string_view::npos) {
        if (!parseUnitForm(text)) {
            *this = Zero;
            logUnreadable(text);
        }
        return;
    }
    if (!allDigits(text)) {
        logUnreadable(text);
        return;
    }
    parseDigits(text.data(), text.size());
}

// Cuts the digits into groups of three from the right; the leftmost group holds what is
// left over. Leading zeros say nothing about the size of the value.
void Number::parseDigits(const char* digits, size_t length) {
    while (length > 1 && *digits == '0') {
        ++digits;
        --length;
    }
    const auto groups = uint32_t((length + 2) / 3);
    if (groups > capacity_) reserve(groups);
    size_ = groups;
    units_ = NumberUnits(groups - 1);
    uint16_t* out = data();
    const char* p = digits + length;
    for (uint32_t k = 0; k + 1 < groups; ++k) {
        p -= 3;
        out[k] = uint16_t((p[0] - '0') * 100 + (p[1] - '0') * 10 + (p[2] - '0'));
    }
    uint16_t top = 0;
    for (const char* q = digits; q < p; ++q) top = uint16_t(top * 10 + (*q - '0'));
    out[groups - 1] = top;
}

// The whole part of the number becomes the group named by the unit, and the first three
// decimals the group below it, unless the text holds an "N" ("12 N", "1.5 AN"). A whole
// part of 0 keeps its group: "0.5 K" is 500 with a top group of 0. A whole part above
// 999 carries into the groups above ("1500 K" is 1.5 M), and decimals are read as
// written, so "1.9 K" is 1,900, never 1,899 through a binary fraction.
bool Number::parseUnitForm(std::string_view text) {
    const size_t blank = text.find(' ');
    const std::string_view amount = text.substr(0, blank);
    const std::string_view name = text.substr(blank + 1);
    const auto unit = NumberUnitsFromName(name);
    if (!unit) return false;

    const size_t point = amount.find('.');
    std::string_view whole = amount.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : amount.substr(point + 1);
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) return false;
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);

    const auto u = uint32_t(*unit);
    Number wholeValue = whole.empty() ? Number() : Number(Uninitialised{}, 0);
    if (!whole.empty()) wholeValue.parseDigits(whole.data(), whole.size());
    const uint32_t top = u + wholeValue.topIndex();
    *this = Number(Uninitialised{}, top + 1);
    uint16_t* out = data();
    std::memset(out, 0, size_ * sizeof(uint16_t));
    for (uint32_t k = 0; k < wholeValue.size_; ++k) out[u + k] = wholeValue.data()[k];
    units_ = NumberUnits(top);

    if (text.find('N') != std::string_view::npos) return true;
    uint16_t below = 0;
    for (size_t i = 0; i < 3; ++i) below = uint16_t(below * 10 + (i < fraction.size() ? fraction[i] - '0' : 0));
    out[u - 1] = below;
    return true;
}
