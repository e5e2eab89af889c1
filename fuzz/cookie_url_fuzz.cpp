// Cookies and redirect locations come from servers: no answer may crash the client.
#include "platform/services/http.h"
#include "platform/services/url.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // The first newline splits the input: "u\nh" gives URL "u" and header "h". Without one, the
    // whole input is the header against a fixed URL, so that URL's handling stays constant while
    // the header varies.
    auto cut = input.find('\n');
    std::string url = cut == std::string::npos ? "http://a.example.com/x/y" : input.substr(0, cut);
    std::string header = cut == std::string::npos ? input : input.substr(cut + 1);
    platform::CookieJar jar;
    jar.take(url, {{"Set-Cookie", header}});
    (void)jar.headerFor(url);
    (void)platform::resolveUrl(url, header);
    if (auto u = platform::parseUrl(header)) (void)u->text();
    return 0;
}
