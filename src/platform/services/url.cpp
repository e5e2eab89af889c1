/*
 * Splits http and https URLs into their parts and turns redirect locations into absolute URLs.
 * parseUrl answers nullopt for text it refuses; resolveUrl builds on it, swaps in the new path and
 * query, and has Url::text join the parts again. New paths pass through normalisePath, so a stored
 * path begins with a slash. No state is kept between calls.
 */
#include "platform/services/url.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Removes "." and ".." segments so a resolved path cannot climb above the root.
std::string normalisePath(std::string_view path) {
    std::string out;
    size_t i = 0;
    // Each segment is taken with its leading slash. "/a/b/../c" builds "/a/b", loses "/b" at
    // "/..", and ends as "/a/c". A ".." at the root finds nothing to cut and leaves the output
    // empty.
    while (i < path.size()) {
        size_t j = path.find('/', i + 1);
        if (j == std::string_view::npos) j = path.size();
        std::string_view seg = path.substr(i, j - i);  // "/name"
        if (seg == "/.") {
            // A dot segment at the end names a directory, so its slash is kept: "/a/." becomes
            // "/a/".
            if (j == path.size()) out += '/';
        } else if (seg == "/..") {
            auto cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
            if (j == path.size()) out += '/';
        } else {
            out += seg;
        }
        i = j;
    }
    return out.empty() ? "/" : out;
}

}  // namespace

std::string Url::text() const {
    std::string out = scheme + "://" + host;
    if (port) out += ":" + std::to_string(port);
    out += path;
    if (!query.empty()) out += "?" + query;
    return out;
}

std::optional<Url> parseUrl(std::string_view text) {
    auto colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Url u;
    u.scheme = lower(text.substr(0, colon));
    if (u.scheme != "http" && u.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(colon + 3);
    auto hash = rest.find('#');
    // The fragment goes first, so that a slash or '@' inside it cannot be taken for part of the
    // address.
    if (hash != std::string_view::npos) rest = rest.substr(0, hash);
    auto slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    // User information is dropped before the port search; otherwise a colon in it could be read as
    // the one before a port.
    auto at = authority.rfind('@');
    if (at != std::string_view::npos) authority = authority.substr(at + 1);
    auto portColon = authority.rfind(':');
    if (portColon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        auto digits = authority.substr(portColon + 1);
        if (!digits.empty()) {
            // Five digits at most keep std::stoi within int; the range check below then refuses 0
            // and 70000. A bare "host:" is accepted and leaves port at 0.
            if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            u.port = std::stoi(std::string(digits));
            if (u.port <= 0 || u.port > 65535) return std::nullopt;
        }
        authority = authority.substr(0, portColon);
    }
    if (authority.empty()) return std::nullopt;
    u.host = lower(authority);
    auto q = tail.find('?');
    u.path = normalisePath(q == std::string_view::npos ? tail : tail.substr(0, q));
    if (q != std::string_view::npos) u.query = std::string(tail.substr(q + 1));
    return u;
}

std::optional<std::string> resolveUrl(std::string_view base, std::string_view location) {
    if (location.find("://") != std::string_view::npos) {
        auto u = parseUrl(location);
        return u ? std::optional(u->text()) : std::nullopt;
    }
    auto b = parseUrl(base);
    if (!b || location.empty()) return std::nullopt;
    if (location.substr(0, 2) == "//") {
        // "//host/x" names a new host but takes over the scheme of the base.
        auto u = parseUrl(b->scheme + ":" + std::string(location));
        return u ? std::optional(u->text()) : std::nullopt;
    }
    Url u = *b;
    auto q = location.find('?');
    std::string_view path = location.substr(0, q);
    u.query = q == std::string_view::npos ? std::string() : std::string(location.substr(q + 1));
    if (path.empty()) {
        if (q == std::string_view::npos) u.query = b->query;
    } else if (path.front() == '/') {
        u.path = normalisePath(path);
    } else {
        // What follows the last slash of the base path is replaced: "../c" against "/a/b" gives
        // "/a/../c", normalised to "/c".
        auto dir = b->path.substr(0, b->path.rfind('/') + 1);
        u.path = normalisePath(dir + std::string(path));
    }
    return u.text();
}

}  // namespace platform
