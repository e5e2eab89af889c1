#pragma once
// An installation's own credential: an Ed25519 key pair made on this machine at its first
// sign-in and kept in the data folder. The cloud store binds an account id to the public
// key the first time it sees that id; every later log-in proves the account with a
// signature over the id, an expiry and a nonce the store has just handed out. A token is
// good once, and nothing one installation holds lets it speak for another account.
//
// Token: "<expiry>.<nonce>.<public key, hex>.<signature, hex>", the expiry in Unix
// seconds and the signature over identityMessage(id, expiry, nonce). The server checks
// the same text (server/cloud/games-auth.js).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr long long kIdentityTokenMaxLife = 3600;  // seconds

class InstallationKey {
public:
    static InstallationKey generate();
    // None when the text is not an Ed25519 private key.
    static std::optional<InstallationKey> fromPem(const std::string& pem);

    std::string pem() const;  // the private key, PKCS#8
    const std::string& publicKeyHex() const { return publicHex_; }
    std::string signHex(std::string_view message) const;

private:
    struct Pkey;
    explicit InstallationKey(std::shared_ptr<Pkey> key);
    std::shared_ptr<Pkey> key_;
    std::string publicHex_;
};

std::string identityMessage(std::string_view accountId, long long expiryUnix, std::string_view nonce);
std::string issueIdentityToken(const InstallationKey& key, std::string_view accountId, long long expiryUnix,
                               std::string_view nonce);

struct IdentityClaim {
    long long expiry = 0;
    std::string nonce, publicKeyHex, signatureHex;
};
std::optional<IdentityClaim> parseIdentityToken(std::string_view token);
// True when the signature over (id, expiry, nonce) holds under the claim's public key and
// the expiry lies between now and kIdentityTokenMaxLife from now. Which key an account
// may use is the store's business.
bool checkIdentityClaim(const IdentityClaim& claim, std::string_view accountId, long long nowUnix);

}  // namespace platform
