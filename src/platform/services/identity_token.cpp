/*
 * Makes an Ed25519 key pair with OpenSSL, stores it as PEM text, and turns its signatures into
 * one-line tokens that can be checked without the private key. Issuing builds the message, signs
 * it and joins the parts with dots. Checking takes two steps: parseIdentityToken tests only the
 * shape, then checkIdentityClaim rebuilds the message from the claim and the caller's account id
 * and verifies the signature. The token does not carry the account id, so both sides must form the
 * message through identityMessage, byte for byte.
 */
#include "platform/services/identity_token.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace platform {

// Frees the key when the last InstallationKey sharing it goes. EVP_PKEY_free accepts null, so a
// holder left empty by a failed generate or fromPem needs no special case.
struct InstallationKey::Pkey {
    EVP_PKEY* p = nullptr;
    ~Pkey() { EVP_PKEY_free(p); }
};

namespace {

constexpr std::size_t kKeyBytes = 32, kSignatureBytes = 64;

std::string toHex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    return hex;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view hex, std::size_t bytes) {
    if (hex.size() != bytes * 2) return std::nullopt;
    std::vector<unsigned char> out(bytes);
    for (std::size_t i = 0; i < bytes; ++i) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16);
        // The end test catches half-read pairs: "7g" parses as 7 but stops one character early, so
        // the whole text is refused.
        if (ec != std::errc() || end != hex.data() + 2 * i + 2) return std::nullopt;
        out[i] = static_cast<unsigned char>(value);
    }
    return out;
}

std::string publicHexOf(EVP_PKEY* key) {
    unsigned char raw[kKeyBytes];
    // Goes in as the room in raw and comes back as the length written.
    std::size_t size = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key, raw, &size) != 1 || size != kKeyBytes) return {};
    return toHex(raw, size);
}

// Printable ASCII without spaces or '|', which separates the signed parts; the server
// takes the same ids.
bool plainText(std::string_view text) {
    if (text.empty() || text.size() > 128) return false;
    for (char c : text)
        if (c == '|' || static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) > 0x7e) return false;
    return true;
}

}  // namespace

// key_ is declared before publicHex_ and so is set first; the hex is read through key_ because the
// parameter has been moved from by then.
InstallationKey::InstallationKey(std::shared_ptr<Pkey> key) : key_(std::move(key)), publicHex_(publicHexOf(key_->p)) {}

InstallationKey InstallationKey::generate() {
    auto key = std::make_shared<Pkey>();
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    bool ok = ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key->p) == 1;
    EVP_PKEY_CTX_free(ctx);
    if (!ok) throw std::runtime_error("the installation key cannot be made");
    return InstallationKey(std::move(key));
}

std::optional<InstallationKey> InstallationKey::fromPem(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return std::nullopt;
    auto key = std::make_shared<Pkey>();
    key->p = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The PEM reader also accepts other key types, such as RSA; those are refused here, and Pkey
    // frees them.
    if (!key->p || EVP_PKEY_id(key->p) != EVP_PKEY_ED25519) return std::nullopt;
    return InstallationKey(std::move(key));
}

std::string InstallationKey::pem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    std::string out;
    if (bio && PEM_write_bio_PrivateKey(bio, key_->p, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        long size = BIO_get_mem_data(bio, &data);
        // data points into the BIO's own memory, so the text is copied out before BIO_free.
        if (size > 0) out.assign(data, static_cast<std::size_t>(size));
    }
    BIO_free(bio);
    return out;
}

std::string InstallationKey::signHex(std::string_view message) const {
    unsigned char sig[kSignatureBytes];
    std::size_t size = sizeof sig;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself: no digest is named.
    bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_->p) == 1 &&
              EVP_DigestSign(ctx, sig, &size, reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok ? toHex(sig, size) : std::string();
}

std::string identityMessage(std::string_view accountId, long long expiryUnix, std::string_view nonce) {
    return "vantorels-login|" + std::string(accountId) + "|" + std::to_string(expiryUnix) + "|" + std::string(nonce);
}

// Checks nothing itself: a nonce with a dot in it, or the empty text of a failed signature, gives
// a token that parseIdentityToken refuses.
std::string issueIdentityToken(const InstallationKey& key, std::string_view accountId, long long expiryUnix,
                               std::string_view nonce) {
    return std::to_string(expiryUnix) + "." + std::string(nonce) + "." + key.publicKeyHex() + "." +
           key.signHex(identityMessage(accountId, expiryUnix, nonce));
}

std::optional<IdentityClaim> parseIdentityToken(std::string_view token) {
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        auto dot = token.find('.');
        // Demands exactly three dots: "a.b.c" fails at the third part, where a dot is still due,
        // and "a.b.c.d.e" at the fourth, where none may follow.
        if ((dot == std::string_view::npos) != (i == 3)) return std::nullopt;
        parts[i] = token.substr(0, dot);
        token = dot == std::string_view::npos ? std::string_view() : token.substr(dot + 1);
    }
    IdentityClaim c;
    // Twelve characters fit a long long with room to spare. from_chars takes a leading minus,
    // hence the separate test for a negative expiry below.
    if (parts[0].empty() || parts[0].size() > 12) return std::nullopt;
    auto [end, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), c.expiry);
    if (ec != std::errc() || end != parts[0].data() + parts[0].size() || c.expiry < 0) return std::nullopt;
    if (!plainText(parts[1]) || parts[1].find('.') != std::string_view::npos) return std::nullopt;
    if (!fromHex(parts[2], kKeyBytes) || !fromHex(parts[3], kSignatureBytes)) return std::nullopt;
    c.nonce = parts[1];
    c.publicKeyHex = parts[2];
    c.signatureHex = parts[3];
    return c;
}

bool checkIdentityClaim(const IdentityClaim& claim, std::string_view accountId, long long nowUnix) {
    // A '|' inside the id could shift the borders between the signed parts, so such an id is
    // refused before the message is built.
    if (!plainText(accountId)) return false;
    // Both ends are included: with nowUnix 1000, expiries from 1000 to 4600 pass.
    if (claim.expiry < nowUnix || claim.expiry > nowUnix + kIdentityTokenMaxLife) return false;
    auto pub = fromHex(claim.publicKeyHex, kKeyBytes);
    auto sig = fromHex(claim.signatureHex, kSignatureBytes);
    if (!pub || !sig) return false;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, pub->data(), pub->size());
    if (!key) return false;
    std::string message = identityMessage(accountId, claim.expiry, claim.nonce);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // OpenSSL gives 1 for a good signature and 0 or a negative number otherwise, so the result is
    // compared with 1 and not used as a truth value.
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, sig->data(), sig->size(), reinterpret_cast<const unsigned char*>(message.data()),
                               message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace platform
