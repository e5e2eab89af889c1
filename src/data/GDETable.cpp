/*
 * Compares two values, or two whole tables in step, and stops at the first difference.
 */
#include "data/GDETable.h"

#include <bit>

bool GDESameValue(const GDEValue& a, const GDEValue& b) {
    // Values of different types are never equal, even int 1 and float 1; past this line std::get
    // cannot throw.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // For lists, two nulls are equal, but a null and an empty list are not.
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, std::string>)
                return x == y;
            else return x && y ? *x == *y : !x && !y;
        },
        a);
}

bool GDESameTable(const GDETable& a, const GDETable& b) {
    if (a.size() != b.size()) return false;
    // The sizes match, so checking ia alone also keeps ib in range.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.size() != ib->second.size()) return false;
        for (auto fa = ia->second.begin(), fb = ib->second.begin(); fa != ia->second.end(); ++fa, ++fb)
            if (fa->first != fb->first || !GDESameValue(fa->second, fb->second)) return false;
    }
    return true;
}
