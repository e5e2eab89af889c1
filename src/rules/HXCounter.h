#pragma once
// Counters, levels and amounts kept in 32-bit record fields. A damaged or very old save
// can hold any value, so sums are taken in 64 bits and pinned to the field's range
// instead of wrapping round to the other sign.
#include <climits>
#include <cstdint>

struct HXCounter {
    static int clamp(int64_t v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v); }
    static int add(int a, int64_t b) { return clamp(int64_t(a) + b); }
};
