/*
 * Implements the typed field access of a record and the two SMS requests. The getters look a field
 * up in one map and fall back to an empty result or 0 instead of throwing. set() also notes the
 * name as changed, which is what a save goes by. The SMS requests check the phone number, then go
 * through callFunction() and adapt its completion.
 */
#include "platform/services/cloud_store.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::optional<CloudValue> CloudRecord::get(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

long long CloudRecord::getInt(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return 0;
    const CloudValue& v = it->second;
    if (auto* i = std::get_if<long long>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) {
        // Casting NaN or a value outside long long is undefined; 9.2e18 lies just below 2^63.
        // Within range the cast cuts toward zero, so -2.7 gives -2.
        if (!std::isfinite(*d) || std::fabs(*d) >= 9.2e18) return 0;
        return static_cast<long long>(*d);
    }
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    const auto& s = std::get<std::string>(v);
    long long out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be the number: "12" gives 12, but "12a", " 12" and "+12" give 0.
    return ec == std::errc() && end == s.data() + s.size() ? out : 0;
}

std::string CloudRecord::getString(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return {};
    auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

std::string CloudRecord::getText(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) return {};
    const CloudValue& v = it->second;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    // The shortest exact form of a double takes at most 24 characters, so it fits; 3.0 comes out
    // as "3".
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(v));
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

void CloudRecord::set(const std::string& field, CloudValue value) {
    fields_[field] = std::move(value);
    // Marked even when the new value equals the old one.
    changed_.insert(field);
}

void CloudRecord::setStored(std::string objectId, std::chrono::system_clock::time_point createdAt,
                            std::chrono::system_clock::time_point updatedAt) {
    // The changed set is left as it is; clearChanges() is a separate call.
    objectId_ = std::move(objectId);
    createdAt_ = createdAt;
    updatedAt_ = updatedAt;
}

void CloudStore::requestSmsCode(const std::string& phoneNumber, Done done) {
    if (phoneNumber.empty()) throw CloudError("cloud store: an SMS code needs a phone number");
    callFunction("requestSmsCode", {{"phone", phoneNumber}},
                 [done = std::move(done)](const CloudResult& r, const nlohmann::json&) { done(r); });
}

void CloudStore::verifySmsCode(const std::string& phoneNumber, const std::string& code, VerifyDone done) {
    if (phoneNumber.empty()) throw CloudError("cloud store: verifying needs a phone number");
    callFunction("verifySmsCode", {{"phone", phoneNumber}, {"code", code}},
                 [done = std::move(done)](const CloudResult& r, const nlohmann::json& result) {
                     // Type is tested before get<bool>(), which throws on a non-boolean. A failed
                     // call or a result such as 1 counts as not verified.
                     done(r, r.ok() && result.is_boolean() && result.get<bool>());
                 });
}

}  // namespace platform
