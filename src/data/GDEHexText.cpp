#include "data/GDEHexText.h"

#include "data/GDESaveFormat.h"

#include <cstring>

namespace {

struct DigitTable {
    int8_t value[256];
    constexpr DigitTable() : value() {
        for (int c = 0; c < 256; ++c)
            value[c] = c >= '0' && c <= '9' ? int8_t(c - '0')
                       : c >= 'A' && c <= 'F' ? int8_t(c - 'A' + 10)
                       : c >= 'a' && c <= 'f' ? int8_t(c - 'a' + 10)
                                              : int8_t(-1);
    }
};
constexpr DigitTable kDigits;

int digit(char c) { return kDigits.value[uint8_t(c)]; }

std::nullopt_t refuse(std::string* why, std::string what) {
    if (why) *why = std::move(what);
    return std::nullopt;
}

// The settings-store copy is written on every save: one table lookup per byte.
struct PairTable {
    char pairs[256][2];
    constexpr PairTable() : pairs() {
        constexpr char hex[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) pairs[b][0] = hex[b >> 4], pairs[b][1] = hex[b & 15];
    }
};
constexpr PairTable kPairs;

}  // namespace

std::string GDEHexText::FromBytes(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out(bytes.size() * 3 - 1, '-');
    char* p = out.data();
    for (size_t i = 0; i < bytes.size(); ++i, p += 3) std::memcpy(p, kPairs.pairs[uint8_t(bytes[i])], 2);
    return out;
}

std::optional<std::string> GDEHexText::HexStringToBytes(std::string_view text, std::string* why) {
    if (text.empty()) return std::string();
    if ((text.size() + 1) % 3 != 0) return refuse(why, "the hex text has a length that is not 3n - 1");
    size_t n = (text.size() + 1) / 3;
    if (n > GDESaveFormat::kMaxBytes) return refuse(why, "the hex text is longer than a save may be");
    std::string out(n, '\0');
    const char* p = text.data();
    for (size_t i = 0; i < n; ++i, p += 3) {
        int hi = digit(p[0]), lo = digit(p[1]);
        if ((hi | lo) < 0) return refuse(why, "a character that is not a hex digit near " + std::to_string(i * 3));
        if (i + 1 < n && p[2] != '-') return refuse(why, "a character that is not \"-\" at " + std::to_string(i * 3 + 2));
        out[i] = char(hi << 4 | lo);
    }
    return out;
}

std::optional<std::string> GDEHexText::CloudTextToBytes(std::string_view text, std::string* why) {
    size_t parts = 1;
    for (char c : text) parts += c == '-';
    if (parts > GDESaveFormat::kMaxBytes) return refuse(why, "the hex text is longer than a save may be");
    std::string out;
    out.reserve(parts);
    size_t start = 0;
    for (;;) {
        size_t end = text.find('-', start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int hi = part.size() == 2 ? digit(part[0]) : 0;
        int lo = part.empty() || part.size() > 2 ? -1 : digit(part.back());
        if (hi < 0 || lo < 0)
            return refuse(why, "part " + std::to_string(out.size()) + " of the hex text is not one or two hex digits");
        out.push_back(char(hi << 4 | lo));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}
