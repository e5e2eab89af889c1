/*
 * Checks and repairs UTF-8, and converts booleans and numbers from text and floats to it,
 * independently of the locale. Both UTF-8 functions judge bytes by sequenceLength, so a text that
 * passes the check is copied unchanged by the repair. The parsers trim white space, then accept a
 * text only if all of the rest is used.
 */
#include "data/GDEText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
size_t sequenceLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return uint8_t(s[k]); };
    uint8_t c = at(i);
    if (c < 0x80) return 1;
    // Each branch tests left before calling cont, which would otherwise read past the end.
    size_t left = s.size() - i;
    auto cont = [&](size_t k) { return (at(i + k) & 0xC0) == 0x80; };
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !cont(1) || !cont(2)) return 0;
        uint8_t c1 = at(i + 1);
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
        // surrogate.
        if (c == 0xE0 && c1 < 0xA0) return 0;
        if (c == 0xED && c1 > 0x9F) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !cont(1) || !cont(2) || !cont(3)) return 0;
        uint8_t c1 = at(i + 1);
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        if (c == 0xF0 && c1 < 0x90) return 0;
        if (c == 0xF4 && c1 > 0x8F) return 0;
        return 4;
    }
    return 0;
}

std::string_view trim(std::string_view t) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    return t;
}

// Folds ASCII letters only, which is enough for the fixed words it is compared with.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The decimal exponent of the leading digit of a plain decimal number ("123.4" gives 2,
// "0.05" gives -2, "1e5" gives 5); tells an overflow from an underflow.
long decimalMagnitude(std::string_view t) {
    // Leading zeros do not count. For "12.5e-3" the integer part gives 1 and the exponent brings
    // it to -2, as 0.0125 starts in the second decimal place.
    size_t i = 0;
    long mag = 0;
    bool seen = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        if (seen || t[i] != '0') seen = true, ++mag;
    if (seen) --mag;
    if (i < t.size() && t[i] == '.') {
        ++i;
        long zeros = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (!seen && t[i] == '0') ++zeros;
            else if (!seen) seen = true, mag = -zeros - 1;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        long e = 0;
        bool neg = ++i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        // The cap stops a long run of exponent digits from overflowing while keeping the sign of
        // the result for texts of ordinary length.
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) e = std::min(e * 10 + (t[i] - '0'), 100000L);
        mag += neg ? -e : e;
    }
    return mag;
}

}  // namespace

bool GDEText::IsValidUtf8(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {  // most saved text is ASCII
        uint64_t chunk;
        std::memcpy(&chunk, text.data() + i, 8);
        // Only says that this chunk has a byte outside ASCII; the loop below starts again at the
        // chunk and also handles the last few bytes.
        if (chunk & 0x8080808080808080ull) break;
    }
    while (i < text.size()) {
        if (uint8_t(text[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t n = sequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string GDEText::ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, as the next may start a good sequence: E2 82 41 becomes
            // two U+FFFD and then "A".
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string GDEText::FromFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Writes the shortest text that reads back as the same float; 1e20 comes out as "1e+20" and
    // leaves here as "1E+20".
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string out(buf, r.ptr);
    for (auto& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::optional<bool> GDEText::ToBool(std::string_view text) {
    text = trim(text);
    if (equalsIgnoreCase(text, "true")) return true;
    if (equalsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int32_t> GDEText::ToInt(std::string_view text) {
    text = trim(text);
    // from_chars does not accept a plus, so one is removed here; "+-5" must then be refused, or it
    // would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The pointer check refuses "12.5", where parsing stops at the point; the error check refuses
    // 2147483648, which does not fit.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> GDEText::ToFloat(std::string_view text) {
    text = trim(text);
    bool negative = false;
    std::string_view unsignedText = text;
    // The sign is taken off first and applied last, so "-0" gives -0 and the words for infinity
    // can carry a sign.
    if (!unsignedText.empty() && (unsignedText.front() == '+' || unsignedText.front() == '-')) {
        negative = unsignedText.front() == '-';
        unsignedText.remove_prefix(1);
    }
    if (equalsIgnoreCase(unsignedText, "infinity") || equalsIgnoreCase(unsignedText, "inf"))
        return negative ? -INFINITY : INFINITY;
    if (equalsIgnoreCase(unsignedText, "nan")) return NAN;
    // A second sign is refused here because from_chars would accept a minus.
    if (unsignedText.empty() || unsignedText.front() == '+' || unsignedText.front() == '-') return std::nullopt;
    float v = 0;
    auto r = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), v);
    // Out of range: the standard conversion gives an infinity or a (denormal) zero.
    if (r.ec == std::errc::result_out_of_range && r.ptr == unsignedText.data() + unsignedText.size()) {
        // "1e50" has magnitude 50 and becomes an infinity; "1e-50" has -50 and goes on below.
        if (decimalMagnitude(unsignedText) > 0) return negative ? -INFINITY : INFINITY;
        double d = 0;
        auto rd = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), d);
        // The wider double can hold many values too small for a float, and narrowing it gives a
        // denormal or zero; what is too small even for a double becomes zero.
        float tiny = rd.ec == std::errc() ? float(d) : 0.0f;
        return negative ? -tiny : tiny;
    }
    if (r.ec != std::errc() || r.ptr != unsignedText.data() + unsignedText.size()) return std::nullopt;
    return negative ? -v : v;
}
