// Reading a Number from text: the plain digits the records store, or the short unit form
// of the game's tables ("1.5 K": a decimal number, one blank and a unit name).
#include "foundations/Number.h"

#include "platform/engine/log.h"

#include <algorithm>
#include <bit>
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

// Up to eighteen digits as one limb; eight at a time where the bytes allow it.
uint64_t limbOfDigits(const char* p, size_t n) {
    uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; n >= 8; n -= 8, p += 8) {
            uint64_t w;
            std::memcpy(&w, p, sizeof w);
            w = (w & 0x0F0F0F0F0F0F0F0Full) * 2561 >> 8;  // pairs of digits
            w = (w & 0x00FF00FF00FF00FFull) * 6553601 >> 16;  // fours
            w = (w & 0x0000FFFF0000FFFFull) * 42949672960001ull >> 32;  // all eight
            v = v * 100000000ull + w;
        }
    }
    for (; n > 0; --n, ++p) v = v * 10 + uint64_t(*p - '0');
    return v;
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


// Cuts the digits into limbs of eighteen from the right, the top limb holding what is
// left over; the groups of three fall out of them. Leading zeros say nothing about the
// size of the value.
void Number::parseDigits(const char* digits, size_t length) {
    while (length > 1 && *digits == '0') {
        ++digits;
        --length;
    }
    const auto groups = uint32_t((length + 2) / 3);
    const uint32_t count = (groups + kGroupsPerLimb - 1) / kGroupsPerLimb;
    reserve(count, false);
    uint64_t* out = limbs();
    const char* p = digits + length;
    for (uint32_t k = 0; k + 1 < count; ++k) {
        p -= 18;
        out[k] = limbOfDigits(p, 18);
    }
    out[count - 1] = limbOfDigits(digits, size_t(p - digits));
    groups_ = groups;
    units_ = int32_t(groups) - 1;
    tidy_ = true;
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
    if (whole.empty()) whole = "0";

    // The digits of the value: the whole part, then three digits a group below the unit.
    const auto u = size_t(*unit);
    const bool keepFraction = text.find('N') == std::string_view::npos && u > 0;
    std::string large;
    char small[256];
    const size_t length = whole.size() + 3 * u;
    char* d = small;
    if (length > sizeof small) {
        large.resize(length);
        d = large.data();
    }
    std::memcpy(d, whole.data(), whole.size());
    std::memset(d + whole.size(), '0', 3 * u);
    if (keepFraction && !fraction.empty())
        std::memcpy(d + whole.size(), fraction.data(), std::min<size_t>(3, fraction.size()));
    parseDigits(d, length);
    // A whole part of 0 keeps the unit's group as the top one.
    const auto top = uint32_t(u + (whole.size() + 2) / 3 - 1);
    if (uint32_t(units_) < top) {
        const uint32_t count = top / kGroupsPerLimb + 1;
        reserve(count, true);
        for (uint32_t k = listLimbs(); k < count; ++k) limbs()[k] = 0;
        units_ = int32_t(top);
        groups_ = top + 1;
    }
    return true;
}
