#include "data/GDESaveSum.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// CRC-32 (the polynomial of zip and PNG), eight bytes a step: a late-game save is
// checked on every save and every start.
struct CrcTables {
    uint32_t t[8][256];
    constexpr CrcTables() : t() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    }
};
constexpr CrcTables kCrc;

template <class T> bool number(std::string_view& text, T& out, int base = 10) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    if (ec != std::errc() || p == text.data()) return false;
    text.remove_prefix(size_t(p - text.data()));
    return true;
}

}  // namespace

uint32_t GDESaveSum::Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    while (n >= 8) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        lo ^= c;  // little-endian words, as on every machine the game runs on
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
    char out[64];
    std::snprintf(out, sizeof out, "%llu %llu %08X", static_cast<unsigned long long>(sequence),
                  static_cast<unsigned long long>(length), crc);
    return out;
}

std::optional<GDESaveSum> GDESaveSum::FromText(std::string_view text) {
    GDESaveSum s;
    if (!number(text, s.sequence) || !number(text, s.length) || !number(text, s.crc, 16)) return std::nullopt;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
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
    while (!text.empty() && out.size() < 4) {
        size_t end = text.find('\n');
        if (auto s = FromText(text.substr(0, end))) out.push_back(*s);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}
