#pragma once
// The hex text form of a save: each byte as two upper-case hex digits, joined by "-"
// ("0A-1B-FF"; no bytes give the empty text). The settings-store copy and the cloud
// copy are read by two readers of different leniency; both refuse a text that would
// give more bytes than a save may have.
#include <optional>
#include <string>
#include <string_view>

class GDEHexText {
public:
    static std::string FromBytes(std::string_view bytes);
    // The same into `out`, whose storage is reused: the settings copy is written on every save.
    static void FromBytes(std::string_view bytes, std::string& out);

    // Whether `text` is the hex text FromBytes writes for `bytes`, checked without
    // decoding it: a settings copy that holds the save file's bytes needs no second copy.
    static bool IsTextOf(std::string_view text, std::string_view bytes);

    // The settings-store copy: exactly digit, digit, "-", digit, digit, ... in either
    // case; the empty text gives no bytes.
    static std::optional<std::string> HexStringToBytes(std::string_view text, std::string* why = nullptr);

    // The cloud copy: the parts between the "-" each one or two hex digits in either
    // case; the empty text is refused.
    static std::optional<std::string> CloudTextToBytes(std::string_view text, std::string* why = nullptr);
};
