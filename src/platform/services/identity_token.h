#pragma once
// The games service's proof of who a player is, which the cloud store checks before it
// logs the player in: "<expiry>.<mac>", where mac is the lower-case hex HMAC-SHA256 of
// "<account id>|<expiry>" under a key the two share, and expiry is in Unix seconds.
#include <string>
#include <string_view>

namespace platform {

constexpr long long kIdentityTokenMaxLife = 3600;  // seconds

std::string issueIdentityToken(std::string_view key, std::string_view accountId, long long expiryUnix);
// True when the token was made under the key for this account, has not expired, and
// expires no later than kIdentityTokenMaxLife from now. Compares in constant time.
bool checkIdentityToken(std::string_view key, std::string_view accountId, std::string_view token, long long nowUnix);

}  // namespace platform
