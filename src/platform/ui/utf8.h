#pragma once
// UTF-8 to code points and back. Bad bytes become U+FFFD, so no text can break layout.
#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

std::u32string decode(std::string_view text);
void append(std::string& out, char32_t cp);
std::string encode(std::u32string_view text);
size_t length(std::string_view text); // in code points

} // namespace platform::utf8
