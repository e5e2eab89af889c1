#pragma once
// Reading server replies as JSON. Malformed text gives none, never an exception.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<nlohmann::json> parseJson(std::string_view text);
// An object member as an int or text, or the fallback when absent or of another type.
int jsonInt(const nlohmann::json& object, std::string_view key, int fallback = 0);
std::string jsonText(const nlohmann::json& object, std::string_view key, std::string_view fallback = "");

}  // namespace platform
