/*
 * Wraps nlohmann::json so that malformed text, missing members and wrong types become none or a
 * fallback.
 */
#include "platform/services/json.h"

namespace platform {

std::optional<nlohmann::json> parseJson(std::string_view text) {
    // The last argument turns exceptions off; a syntax error then yields a discarded value.
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

int jsonInt(const nlohmann::json& object, std::string_view key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    auto v = it->get<long long>();
    // Without this test 3000000000 would not survive the cast to int; it gives the fallback
    // instead.
    if (v < INT32_MIN || v > INT32_MAX) return fallback;
    return static_cast<int>(v);
}

std::string jsonText(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
    if (!object.is_object()) return std::string(fallback);
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

}  // namespace platform
