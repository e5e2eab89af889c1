#include "platform/services/identity_token.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>

namespace platform {
namespace {

std::string mac(std::string_view key, std::string_view accountId, long long expiry) {
    std::string message = std::string(accountId) + "|" + std::to_string(expiry);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out, &length);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[out[i] >> 4];
        hex += digits[out[i] & 15];
    }
    return hex;
}

}  // namespace

std::string issueIdentityToken(std::string_view key, std::string_view accountId, long long expiryUnix) {
    return std::to_string(expiryUnix) + "." + mac(key, accountId, expiryUnix);
}

bool checkIdentityToken(std::string_view key, std::string_view accountId, std::string_view token, long long nowUnix) {
    if (key.empty() || accountId.empty()) return false;
    auto dot = token.find('.');
    if (dot == std::string_view::npos) return false;
    long long expiry = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + dot, expiry);
    if (ec != std::errc() || end != token.data() + dot) return false;
    if (expiry < nowUnix || expiry > nowUnix + kIdentityTokenMaxLife) return false;
    std::string expected = mac(key, accountId, expiry);
    std::string_view given = token.substr(dot + 1);
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace platform
