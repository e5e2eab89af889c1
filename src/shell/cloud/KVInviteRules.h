#pragma once
// The rules of invite codes that the cloud store enforces, whichever form it takes: a
// code is twelve characters of an alphabet without look-alikes and held by one record;
// an account enters one code, never its own, and collects one reward per account that
// entered its code, six at most. Clients never write the counts or the entered code:
// "enterInviteCode" {code} and "collectInviteReward" {} do, on the store's side.
// server/cloud/invites.js holds the same rules for the networked store.
#include <string>
#include <string_view>

namespace platform {
class LocalCloudStore;
}

class KVInviteRules {
  public:
    static constexpr std::string_view kAlphabet = "abcdefghjklmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ123456789";
    static constexpr size_t kCodeLength = 12;
    static constexpr int kMaxRewards = 6;
    static constexpr int kDefaultRewardGems = 500;
    // The reason a save is refused when another record holds the code; clients draw again.
    static constexpr const char* kCodeTaken = "invite code taken";
    // Also true for the networked server's database refusing a second holder of a code
    // (its unique index), which two saves at the same moment meet.
    static bool isCodeTaken(std::string_view error);

    static bool isCode(std::string_view text);
    // A fresh code from the system's entropy source.
    static std::string drawCode();
    // Gives a store kept on this machine the same rules and the parameter row "ALL".
    static void define(platform::LocalCloudStore& store);
};
