// The settings panel's developer checks, compiled only with VANTORELS_DEV_TOOLS.
#include "shell/pages/KVSettingPanel.h"

#if VANTORELS_DEV_TOOLS
#include "platform/engine/log.h"

#include <array>
#include <cstdint>
#include <string>

// getKindomDimension logs its result too, so each number leaves two lines. The range ends at 1000
// to include the first value written in plain digits.
void KVSettingPanel::testKingdomName() {
    for (int d = 0; d <= 1000; ++d) platform::logInfo("generation check ", d, ": ", getKindomDimension(d));
}

// Logs the same bytes as text, hex and base64, to be compared by eye.
void KVSettingPanel::testBytesToString() {
    static constexpr std::array<uint8_t, 4> bytes{0xE4, 0xB8, 0x80, 0x41}; // "一A" in UTF-8
    const std::string text(bytes.begin(), bytes.end());
    std::string hex;
    for (uint8_t b : bytes) {
        static constexpr char digits[] = "0123456789ABCDEF";
        // The high half of the byte comes first, then the low half.
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    static constexpr char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base64;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits, with zeros for missing ones. Four bytes make two groups,
        // and the second holds one byte and so ends in "==".
        const uint32_t n = uint32_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        base64 += b64[n >> 18 & 63];
        base64 += b64[n >> 12 & 63];
        base64 += i + 1 < bytes.size() ? b64[n >> 6 & 63] : '=';
        base64 += i + 2 < bytes.size() ? b64[n & 63] : '=';
    }
    platform::logInfo("bytes check: ", text, " ", hex, " ", base64);
}
#endif
