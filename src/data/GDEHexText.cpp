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

// The settings-store copy is written on every save: one table lookup per byte, giving
// its two digits and the dash after them.
struct PairTable {
    char pairs[256][4];
    constexpr PairTable() : pairs() {
        constexpr char hex[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) pairs[b][0] = hex[b >> 4], pairs[b][1] = hex[b & 15], pairs[b][2] = '-';
    }
};
constexpr PairTable kPairs;

}  // namespace

std::string GDEHexText::FromBytes(std::string_view bytes) {
    std::string out;
    FromBytes(bytes, out);
    return out;
}

void GDEHexText::FromBytes(std::string_view bytes, std::string& out) {
    if (bytes.empty()) return out.clear();
    out.resize(bytes.size() * 3 - 1);
    char* p = out.data();
    // Four characters a byte, the fourth written over by the next byte: the last byte
    // gets its two digits alone, so nothing lands past the end.
    for (size_t i = 0; i + 1 < bytes.size(); ++i, p += 3) std::memcpy(p, kPairs.pairs[uint8_t(bytes[i])], 4);
    std::memcpy(p, kPairs.pairs[uint8_t(bytes.back())], 2);
}

namespace {

// The byte of each pair of characters as they lie in memory (the first in the low half
// of the 16-bit word read), or -1 when either is not a hex digit.
struct PairValues {
    int16_t value[65536];
    PairValues() {
        for (unsigned w = 0; w < 65536; ++w) {
            int first = digit(char(w & 0xFF)), second = digit(char(w >> 8));
            value[w] = first < 0 || second < 0 ? int16_t(-1) : int16_t(first << 4 | second);
        }
    }
    int of(const char* p) const {
        unsigned char c[2] = {uint8_t(p[0]), uint8_t(p[1])};
        return value[c[0] | c[1] << 8];
    }
};

// Eight bytes a step with the checks gathered: a step with a fault in it stops here and
// the byte-by-byte reader after it finds the place. Returns the bytes done.
size_t decodeWholeSteps(const char* p, size_t n, char* out) {
    static const PairValues pairs;
    size_t i = 0;
    for (; i + 8 < n; i += 8, p += 24) {  // every byte of a step is followed by a dash
        int bad = 0, dashes = 0;
        for (int k = 0; k < 8; ++k) {
            int v = pairs.of(p + 3 * k);
            bad |= v;
            dashes |= p[3 * k + 2] ^ '-';
            out[i + size_t(k)] = char(v);
        }
        if (bad < 0 || dashes != 0) break;
    }
    return i;
}

}  // namespace

std::optional<std::string> GDEHexText::HexStringToBytes(std::string_view text, std::string* why) {
    if (text.empty()) return std::string();
    if ((text.size() + 1) % 3 != 0) return refuse(why, "the hex text has a length that is not 3n - 1");
    size_t n = (text.size() + 1) / 3;
    if (n > GDESaveFormat::kMaxBytes) return refuse(why, "the hex text is longer than a save may be");
    std::string out(n, '\0');
    size_t i = decodeWholeSteps(text.data(), n, out.data());
    const char* p = text.data() + i * 3;
    for (; i < n; ++i, p += 3) {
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
