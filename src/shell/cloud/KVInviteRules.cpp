/*
 * Enforces the invite rules inside the store kept on this machine. define installs a check on
 * ordinary saves, which keeps clients from writing the counts and the entered code, and two
 * functions that make those writes through admin access after checking the caller. A code entered
 * by one account raises inviteCodeNum on its holder's record, and collecting raises
 * inviteCodeGetNum until it catches up, so the gap between the two counts is what is still due.
 */
#include "shell/cloud/KVInviteRules.h"

#include "platform/services/local_cloud_store.h"

#include <algorithm>
#include <random>

namespace {
using platform::CloudResult;
using platform::CloudStatus;
using platform::CloudValue;
using Admin = platform::LocalCloudStore::Admin;

CloudResult failed(std::string why) { return {CloudStatus::Failed, std::move(why)}; }

// Fields only the store's side writes; a new record may carry them only as nothing.
bool clientMayWrite(const platform::CloudRecord& incoming, const std::string& field, bool isNew) {
    // A save that does not touch the field passes. On an existing record any write to it is
    // refused; on a new one an unset value, "0" or an empty text passes, so inviteCodeNum 0 is
    // accepted and 1 is not.
    if (!incoming.changedFields().count(field)) return true;
    if (!isNew) return false;
    auto v = incoming.get(field);
    return !v || incoming.getText(field) == "0" || incoming.getText(field).empty();
}

// Returns nothing to accept the save, or the reason for refusing it.
std::optional<std::string> checkGameDataSave(const platform::CloudRecord& incoming,
                                             const std::optional<platform::CloudRecord>& stored, Admin& admin) {
    const bool isNew = !stored;
    for (const char* field : {"inviterCode", "inviteCodeNum", "inviteCodeGetNum"})
        if (!clientMayWrite(incoming, field, isNew)) return std::string(field) + " is written by the store alone";
    // The format and uniqueness checks run only when the save changes the code itself.
    if (!incoming.changedFields().count("inviteCode")) return std::nullopt;
    const std::string code = incoming.getString("inviteCode");
    if (!KVInviteRules::isCode(code)) return "not an invite code";
    // The record being saved may already hold this code, so only a different record id counts as
    // taken.
    for (const auto& other : admin.find("gameData", "inviteCode", CloudValue(code)))
        if (other.record.objectId() != incoming.objectId()) return std::string(KVInviteRules::kCodeTaken);
    return std::nullopt;
}

// Uses the amount from the parameter row "ALL", or 500 when the row or its field is missing.
int rewardGems(Admin& admin) {
    auto rows = admin.find("gameParam", "Param", CloudValue(std::string("ALL")));
    return rows.empty() || !rows.front().record.has("inviteRewardGemNum")
               ? KVInviteRules::kDefaultRewardGems
               : static_cast<int>(rows.front().record.getInt("inviteRewardGemNum"));
}

CloudResult enterInviteCode(const nlohmann::json& params, const std::string& caller, nlohmann::json& result,
                            Admin& admin) {
    if (caller.empty()) return failed("log in first");
    std::string code = params.contains("code") && params["code"].is_string() ? params["code"].get<std::string>() : "";
    if (!KVInviteRules::isCode(code)) return failed("not an invite code");
    auto mine = admin.owned("gameData", caller);
    if (mine.empty()) return failed("the account has no record");
    // All of the account's records are checked, so a code entered on one of them blocks a second
    // entry through another.
    for (const auto& r : mine) {
        if (!r.record.getString("inviterCode").empty()) return failed("an invite code was entered already");
        if (r.record.getString("inviteCode") == code) return failed("that is the account's own code");
    }
    // The save rule keeps a code to a single record, so the first match is the one to credit.
    auto holders = admin.find("gameData", "inviteCode", CloudValue(code));
    if (holders.empty()) return failed("no account holds that code");
    if (holders.front().owner == caller) return failed("that is the account's own code");
    // The entrant's code first: should the credit then fail, the entry still stands once.
    if (!admin.update("gameData", mine.front().record.objectId(), {{"inviterCode", CloudValue(code)}}))
        return failed("the record could not be written");
    if (!admin.update("gameData", holders.front().record.objectId(), {}, {{"inviteCodeNum", 1}}))
        return failed("the code's owner could not be credited");
    result = {{"inviteRewardGemNum", rewardGems(admin)}};
    return {};
}

// Hands out one reward per call. With 8 entries and 5 collected, earned is capped at 6, so the
// call succeeds and returns row 6; the next finds 6 of 6 taken and is refused.
CloudResult collectInviteReward(const nlohmann::json&, const std::string& caller, nlohmann::json& result,
                                Admin& admin) {
    if (caller.empty()) return failed("log in first");
    auto mine = admin.owned("gameData", caller);
    if (mine.empty()) return failed("the account has no record");
    const auto& r = mine.front().record;
    long long taken = r.getInt("inviteCodeGetNum");
    long long earned = std::min<long long>(r.getInt("inviteCodeNum"), KVInviteRules::kMaxRewards);
    if (taken >= earned) return failed("no invitation reward is due");
    if (!admin.update("gameData", r.objectId(), {}, {{"inviteCodeGetNum", 1}}))
        return failed("the record could not be written");
    // taken was read before the update, so adding 1 names the row just collected, counted from 1.
    result = {{"row", taken + 1}};
    return {};
}
} // namespace

// Searches within the error, so the reason is still recognised when other text surrounds it.
bool KVInviteRules::isCodeTaken(std::string_view error) {
    return error.find(kCodeTaken) != std::string_view::npos ||
           error.find("duplicate value for a field with unique values") != std::string_view::npos;
}

// Case matters, and the letters i and o and the digit 0 are outside the alphabet in either case,
// so a code containing one is refused, as is an empty text.
bool KVInviteRules::isCode(std::string_view text) {
    return text.size() == kCodeLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

std::string KVInviteRules::drawCode() {
    std::random_device entropy;
    // Both bounds are included, hence size - 1: the 57 characters have indexes 0 to 56. Nothing
    // here checks that the code is free; the save rule does that.
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string code;
    for (size_t i = 0; i < kCodeLength; ++i) code += kAlphabet[pick(entropy)];
    return code;
}

void KVInviteRules::define(platform::LocalCloudStore& store) {
    store.defineSaveRule("gameData", checkGameDataSave);
    store.defineSaveRule("gameParam", [](const platform::CloudRecord&, const std::optional<platform::CloudRecord>&,
                                         Admin&) -> std::optional<std::string> {
        return std::string("the parameters are the store's own");
    });
    store.defineFunction("enterInviteCode", enterInviteCode);
    store.defineFunction("collectInviteReward", collectInviteReward);
    // Adds the parameter row only if it is absent, so running define again on the same store keeps
    // the stored amount. It goes through admin access because the rule above refuses every
    // ordinary save to gameParam.
    store.runAdmin([](Admin& admin) {
        if (!admin.find("gameParam", "Param", CloudValue(std::string("ALL"))).empty()) return;
        admin.insertPublic("gameParam", {{"Param", CloudValue(std::string("ALL"))},
                                         {"state", CloudValue(1LL)},
                                         {"inviteRewardGemNum", CloudValue(static_cast<long long>(kDefaultRewardGems))}});
    });
}
