#pragma once
// Decimal writing of integers for display and storage texts, independent of the C
// library's locale.
#include <cstdint>
#include <string>

// Writes v backwards ending at `end`; returns the first character written.
inline char* writeDecimalBackwards(char* end, uint64_t v) {
    do {
        *--end = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return end;
}

inline void appendDecimal(std::string& out, int64_t v) {
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = writeDecimalBackwards(end, v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v));
    if (v < 0) *--p = '-';
    out.append(p, size_t(end - p));
}

inline std::string decimalText(int64_t v) {
    std::string out;
    appendDecimal(out, v);
    return out;
}
