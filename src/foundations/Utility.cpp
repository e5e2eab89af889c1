/*
 * Helpers for text, integer lists and colours that keep nothing between calls; a failed assertion
 * or an unreadable colour digit is reported by throwing.
 */
#include "foundations/Utility.h"

#include <charconv>

std::string Utility::TimeFormat(int secs) {
    int s = secs % 60;
    return std::to_string(secs / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::string Utility::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a" to "aa" in "aba" gives "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void Utility::Assert(bool condition, std::string_view message) {
    if (!condition) throw std::runtime_error("Assertion failure: " + std::string(message));
}

std::vector<int> Utility::Range(int startInclusive, int endExclusive) {
    std::vector<int> out;
    for (int i = startInclusive; i < endExclusive; ++i) out.push_back(i);
    return out;
}

namespace {
float hexPair(std::string_view s, size_t at) {
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
    // from_chars reports success after one good digit, so the end pointer is checked too: "1G"
    // reads 1 and stops short.
    if (ec != std::errc() || p != s.data() + at + 2) throw std::invalid_argument("not a hex colour: " + std::string(s));
    return float(v) / 255.0f;
}
}  // namespace

platform::Color Utility::Colour(std::string_view str) {
    if (!str.empty() && str.front() == '#') str.remove_prefix(1);
    if (str.size() < 6) return platform::Color::white();
    float a = str.size() == 8 ? hexPair(str, 6) : 1.0f;
    // "#FF8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
    return {hexPair(str, 0), hexPair(str, 2), hexPair(str, 4), a};
}

std::string Utility::Reverse(std::string_view s) {
    // Split into UTF-8 characters first; bytes of one character keep their order.
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        chars.push_back(s.substr(i, n));
        i += n;
    }
    std::string out;
    out.reserve(s.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) out += *it;
    return out;
}
