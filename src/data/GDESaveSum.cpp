/*
 * Computes the CRC-32 of a save stream and converts a sum to and from one line of text. Crc32
 * hands one running state through up to three stages: folded blocks where the CPU allows them,
 * then table steps of eight bytes, then single bytes. Reading a list applies FromText line by line
 * and passes over a line that does not parse.
 */
#include "data/GDESaveSum.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// CRC-32 (the polynomial of zip and PNG), eight bytes a step: a late-game save is
// checked on every save and every start.
struct CrcTables {
    // t[s][b] is the state that byte b leaves after s further zero bytes, so the lookups for eight
    // bytes can be made independently and XORed together.
    uint32_t t[8][256];
    constexpr CrcTables() : t() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        // t[0] has to be complete before this loop, because every later table looks up arbitrary
        // entries of it.
        for (uint32_t i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    }
};
constexpr CrcTables kCrc;

// Takes one number off the front of text, with any spaces before it, and leaves text at the
// character after it. A value too large for T is refused, and so is a sign, as the targets used
// here are unsigned.
template <class T> bool number(std::string_view& text, T& out, int base = 10) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    if (ec != std::errc() || p == text.data()) return false;
    text.remove_prefix(size_t(p - text.data()));
    return true;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same CRC folded 64 bytes a step with carry-less multiplies, then reduced to 32 bits
// (Barrett): a tenth of the table's time on a late-game save. `c` is the running state
// (before the final inversion); `n` is at least 64 and a multiple of 16.
[[gnu::target("pclmul,sse4.1")]] inline __m128i load(const unsigned char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// a's two halves multiplied by k's and added to next: one 128-bit lane moved on by k's distance.
[[gnu::target("pclmul,sse4.1")]] inline __m128i fold(__m128i a, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)), next);
}

// Keeps four 16-byte lanes going at once, merges them into one, then folds in the remaining blocks
// one at a time. The target attribute lets this compile in a build for older CPUs, so it may only
// be called once canFold has said yes.
[[gnu::target("pclmul,sse4.1")]] uint32_t foldedCrc(const unsigned char* p, size_t n, uint32_t c) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    // XORing the state into the first four bytes of data is what continues a CRC from that state.
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(int(c)));
    __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x1 = fold(x1, k1k2, load(p));
        x2 = fold(x2, k1k2, load(p + 16));
        x3 = fold(x3, k1k2, load(p + 32));
        x4 = fold(x4, k1k2, load(p + 48));
    }
    // The lanes are 16 bytes apart, so each fold moves x1 on by one lane and absorbs the next; the
    // order must be x2, x3, x4.
    x1 = fold(x1, k3k4, x2);
    x1 = fold(x1, k3k4, x3);
    x1 = fold(x1, k3k4, x4);
    for (; n >= 16; p += 16, n -= 16) x1 = fold(x1, k3k4, load(p));
    // 128 bits to 64, then to 32.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_srli_si128(x, 4), _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return uint32_t(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

// The CPU is asked on the first call only; the static keeps the answer.
bool canFold() {
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}
#endif

}  // namespace

uint32_t GDESaveSum::Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
#if defined(__x86_64__) && defined(__GNUC__)
    if (n >= 64 && canFold()) {
        // Rounded down to a multiple of 16 as foldedCrc requires: 110 bytes give 96 here, then one
        // step of 8 and 6 single bytes below.
        size_t whole = n & ~size_t(15);
        c = foldedCrc(p, whole, c);
        p += whole;
        n -= whole;
    }
#endif
    while (n >= 8) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        lo ^= c;  // little-endian words, as on every machine the game runs on
        // The first byte of the eight has seven more after it and so uses t[7]; the last has none
        // and uses t[0].
        c = kCrc.t[7][lo & 0xFF] ^ kCrc.t[6][(lo >> 8) & 0xFF] ^ kCrc.t[5][(lo >> 16) & 0xFF] ^ kCrc.t[4][lo >> 24] ^
            kCrc.t[3][hi & 0xFF] ^ kCrc.t[2][(hi >> 8) & 0xFF] ^ kCrc.t[1][(hi >> 16) & 0xFF] ^ kCrc.t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    while (n--) c = kCrc.t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

GDESaveSum GDESaveSum::Of(uint64_t sequence, std::string_view bytes) {
    return {sequence, bytes.size(), Crc32(bytes)};
}

std::string GDESaveSum::ToText() const {
    // The longest text is two numbers of 20 digits, 8 hex digits, two spaces and the terminator,
    // 51 bytes in all.
    char out[64];
    std::snprintf(out, sizeof out, "%llu %llu %08X", static_cast<unsigned long long>(sequence),
                  static_cast<unsigned long long>(length), crc);
    return out;
}

std::optional<GDESaveSum> GDESaveSum::FromText(std::string_view text) {
    GDESaveSum s;
    if (!number(text, s.sequence) || !number(text, s.length) || !number(text, s.crc, 16)) return std::nullopt;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    // Trailing spaces and a carriage return are tolerated, so a line ending in CRLF still parses;
    // anything else refuses the whole line.
    if (!text.empty()) return std::nullopt;
    return s;
}

std::string GDESaveSum::ListText(const std::vector<GDESaveSum>& sums) {
    std::string out;
    for (auto& s : sums) out += s.ToText() + "\n";
    return out;
}

std::vector<GDESaveSum> GDESaveSum::FromListText(std::string_view text) {
    std::vector<GDESaveSum> out;
    // At most four sums are returned; lines that fail to parse do not count towards that.
    while (!text.empty() && out.size() < 4) {
        size_t end = text.find('\n');
        if (auto s = FromText(text.substr(0, end))) out.push_back(*s);
        // The last line may lack its newline. Without this break, npos + 1 would wrap to 0 and the
        // same line would be read again.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}
