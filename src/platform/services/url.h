#pragma once
// The few parts of an http(s) URL that cookies and redirects need.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case, no port
    int port = 0;        // 0: the scheme's default
    std::string path;    // starts with '/'
    std::string query;   // without '?'

    std::string text() const;
};

std::optional<Url> parseUrl(std::string_view text);
// Location of a redirect against the URL that answered it.
std::optional<std::string> resolveUrl(std::string_view base, std::string_view location);

}  // namespace platform
