#pragma once
// Installations for tests: each account name gets a key of its own, as each player's
// installation makes one, and a proof that signs the store's nonce with it.
#include "platform/services/cloud_store.h"
#include "platform/services/identity_token.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>

inline long long unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The key of the installation that `id` was made on, the same for the whole test run.
inline platform::InstallationKey installationOf(const std::string& id) {
    static std::mutex mutex;
    static std::map<std::string, platform::InstallationKey> keys;
    std::lock_guard lock(mutex);
    auto it = keys.find(id);
    if (it == keys.end()) it = keys.emplace(id, platform::InstallationKey::generate()).first;
    return it->second;
}

// Tokens of `key` for `id` over whatever nonce the store hands out, living `life` seconds.
inline platform::CloudStore::IdentityProof proofBy(platform::InstallationKey key, std::string id, long long life = 600) {
    return [key = std::move(key), id = std::move(id), life](const std::string& nonce) {
        return platform::issueIdentityToken(key, id, unixNow() + life, nonce);
    };
}
inline platform::CloudStore::IdentityProof proofOf(const std::string& id) { return proofBy(installationOf(id), id); }
