#pragma once
// Salted, slow password hashes: what the local cloud store keeps instead of passwords.
#include <string>
#include <string_view>

namespace platform {

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh random salt.
std::string hashPassword(std::string_view password, int iterations);
// Compares in constant time; false for a malformed stored text.
bool checkPassword(std::string_view password, std::string_view stored);
// Random bytes from the system's generator, as lower-case hex.
std::string randomHex(size_t bytes);

}  // namespace platform
