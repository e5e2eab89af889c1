#pragma once
// Text helpers of the record store: UTF-8 checks and the conversions between stored
// values and text (the standard ones: "True"/"False", decimal numbers, "NaN",
// "Infinity", shortest round-trip floats).
#include <optional>
#include <string>
#include <string_view>

class GDEText {
public:
    static bool IsValidUtf8(std::string_view text);
    static std::string ReplaceInvalidUtf8(std::string_view text);  // U+FFFD per bad byte

    static std::string FromBool(bool v) { return v ? "True" : "False"; }
    static std::string FromFloat(float v);
    static std::optional<bool> ToBool(std::string_view text);
    static std::optional<int32_t> ToInt(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
};
