#pragma once
// The settings file's text: a JSON object with the members "ints", "floats" and
// "strings", each an object from key to value. Written and read by hand rather than
// through a general JSON library: the settings hold the save's hex copy, hundreds of
// kilobytes on every save, and a text of hex digits and dashes needs no escaping, so it
// is copied whole both ways. What other writers add is read too: a byte-order mark before
// the object, and NaN, Infinity and -Infinity as values (which then take their default).
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using SettingsValue = std::variant<int, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

namespace settings_file {

struct Parsed {
    SettingsValues values;
    // Values that were not of their section's kind or not representable (a float that
    // is not finite or beyond a float, an int beyond 32 bits): "section.key", no value;
    // a section that is not an object at all: its name alone.
    std::vector<std::string> dropped;
};

// False when the text is not such an object; `error` then gives the place, never the
// stored text.
bool parse(std::string_view text, Parsed& out, std::string& error);
// The same from a text read for it: the longest text without escapes (the save's hex
// copy) may take `text`'s buffer instead of a copy of its own, so `text` is left empty
// or holding anything once this returns true; on false it is as it was.
bool parseTaking(std::string& text, Parsed& out, std::string& error);
std::string write(const SettingsValues& values);
// The same text in pieces, to be written in order: the short parts joined in `joined`,
// long texts viewed where `values` holds them (valid while both stay unchanged).
void writeParts(const SettingsValues& values, std::string& joined, std::vector<std::string_view>& parts);

}  // namespace settings_file
}  // namespace platform
