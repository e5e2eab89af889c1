#include "data/GDEHexText.h"

#include "data/GDESaveFormat.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

// Whether `text` (3 chars a byte, a dash after each) spells bytes [i, n) as FromBytes
// does; the last byte has no dash after it.
bool sameTextFrom(const char* p, const unsigned char* b, size_t i, size_t n) {
    for (; i + 1 < n; ++i, p += 3)
        if (std::memcmp(p, kPairs.pairs[b[i]], 3) != 0) return false;
    return std::memcmp(p, kPairs.pairs[b[i]], 2) == 0;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen bytes a step: their digits made from the nibbles by a table lookup in a register,
// spread to their places with the dashes between, and compared with the 48 characters
// of the text. Returns the bytes that matched, a multiple of 16, or npos on a difference.
[[gnu::target("ssse3")]] size_t sameTextSteps(const char* p, const unsigned char* b, size_t n) {
    constexpr char Z = char(0x80);  // a lane the shuffle clears
    const __m128i digits = _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
    const __m128i low = _mm_set1_epi8(0x0F);
    const __m128i at0 = _mm_setr_epi8(0, 1, Z, 2, 3, Z, 4, 5, Z, 6, 7, Z, 8, 9, Z, 10);
    const __m128i at1a = _mm_setr_epi8(11, Z, 12, 13, Z, 14, 15, Z, Z, Z, Z, Z, Z, Z, Z, Z);
    const __m128i at1b = _mm_setr_epi8(Z, Z, Z, Z, Z, Z, Z, Z, 0, 1, Z, 2, 3, Z, 4, 5);
    const __m128i at2 = _mm_setr_epi8(Z, 6, 7, Z, 8, 9, Z, 10, 11, Z, 12, 13, Z, 14, 15, Z);
    const __m128i dash0 = _mm_setr_epi8(0, 0, '-', 0, 0, '-', 0, 0, '-', 0, 0, '-', 0, 0, '-', 0);
    const __m128i dash1 = _mm_setr_epi8(0, '-', 0, 0, '-', 0, 0, '-', 0, 0, '-', 0, 0, '-', 0, 0);
    const __m128i dash2 = _mm_setr_epi8('-', 0, 0, '-', 0, 0, '-', 0, 0, '-', 0, 0, '-', 0, 0, '-');
    size_t i = 0;
    for (; i + 16 < n; i += 16, p += 48) {  // the dash after the sixteenth byte is there
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i hi = _mm_shuffle_epi8(digits, _mm_and_si128(_mm_srli_epi16(v, 4), low));
        const __m128i lo = _mm_shuffle_epi8(digits, _mm_and_si128(v, low));
        const __m128i first = _mm_unpacklo_epi8(hi, lo), second = _mm_unpackhi_epi8(hi, lo);
        const __m128i e0 = _mm_or_si128(_mm_shuffle_epi8(first, at0), dash0);
        const __m128i e1 =
            _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(first, at1a), _mm_shuffle_epi8(second, at1b)), dash1);
        const __m128i e2 = _mm_or_si128(_mm_shuffle_epi8(second, at2), dash2);
        const __m128i t0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i t2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        const __m128i diff =
            _mm_or_si128(_mm_or_si128(_mm_xor_si128(t0, e0), _mm_xor_si128(t1, e1)), _mm_xor_si128(t2, e2));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) != 0xFFFF) return std::string_view::npos;
    }
    return i;
}
const bool kHasSsse3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
#endif

}  // namespace

bool GDEHexText::IsTextOf(std::string_view text, std::string_view bytes) {
    if (bytes.empty() || text.size() != bytes.size() * 3 - 1) return text.empty() && bytes.empty();
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (kHasSsse3) {
        i = sameTextSteps(text.data(), b, bytes.size());
        if (i == std::string_view::npos) return false;
    }
#endif
    return sameTextFrom(text.data() + 3 * i, b, i, bytes.size());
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
