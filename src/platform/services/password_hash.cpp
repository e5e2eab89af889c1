/*
 * Turns a password into a self-describing text and checks a password against such a text later.
 * The text carries its own scheme, round count and salt, so checking repeats the derivation with
 * the stored values and compares the results. Failures of the crypto library throw, while a
 * malformed stored text just makes the check false.
 */
#include "platform/services/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string passwordHashToHex(const unsigned char* data, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Accepts only lower-case digits in pairs, the form passwordHashToHex writes: "af" gives 10 * 16 +
// 15 = 175. An odd length returns before out is cleared; a bad digit leaves the bytes decoded so
// far in it.
bool passwordHashFromHex(std::string_view hex, std::vector<unsigned char>& out) {
    if (hex.size() % 2) return false;
    out.clear();
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

#if VANTORELS_CHEAP_PASSWORD_HASH
#if !VANTORELS_FUZZ_BUILD
#error "one-round password hashes are for the fuzz build only"
#endif
// The fuzz build hashes with one round whatever the text says, so an input that signs up
// or logs in costs microseconds and the fuzzer gets past it; texts keep their form.
constexpr bool kOneRound = true;
#else
constexpr bool kOneRound = false;
#endif

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    if (kOneRound) iterations = 1;
    std::vector<unsigned char> out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return out;
}

}  // namespace

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) throw std::runtime_error("no random bytes");
    return passwordHashToHex(buf.data(), buf.size());
}

// The iterations should lie between 1 and 99999999, because checkPassword rejects zero, signs and
// more than eight digits.
std::string hashPassword(std::string_view password, int iterations) {
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random bytes");
    auto hash = derive(password, salt, iterations);
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + passwordHashToHex(salt.data(), salt.size()) + "$" +
           passwordHashToHex(hash.data(), hash.size());
}

bool checkPassword(std::string_view password, std::string_view stored) {
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        auto cut = stored.find('$');
        // Only the fourth part may lack a '$' after it, and it must lack one: "a$b$c" fails at i =
        // 2 and "a$b$c$d$e" at i = 3.
        if ((cut == std::string_view::npos) != (i == 3)) return false;
        parts[i] = stored.substr(0, cut);
        stored = cut == std::string_view::npos ? std::string_view() : stored.substr(cut + 1);
    }
    // At most eight digits, so the sum below peaks at 99999999 and cannot overflow an int.
    if (parts[0] != kScheme || parts[1].empty() || parts[1].size() > 8) return false;
    int iterations = 0;
    for (char c : parts[1]) {
        if (c < '0' || c > '9') return false;
        iterations = iterations * 10 + (c - '0');
    }
    std::vector<unsigned char> salt, expected;
    // The hash length must be checked before the comparison, which reads kHashBytes from both
    // buffers. The salt may have any length.
    if (iterations < 1 || !passwordHashFromHex(parts[2], salt) || !passwordHashFromHex(parts[3], expected) || expected.size() != kHashBytes)
        return false;
    auto got = derive(password, salt, iterations);
    return CRYPTO_memcmp(got.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace platform
