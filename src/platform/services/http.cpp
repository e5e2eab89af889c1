#include "platform/services/http.h"

#include "platform/engine/log.h"
#include "platform/services/json.h"
#include "platform/services/url.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

namespace platform {
namespace {

constexpr int kMaxRedirects = 10;

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

long long nowUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// "Wed, 21 Oct 2015 07:28:00 GMT" (and the dashed older form); 0 when unreadable.
long long parseCookieDate(std::string_view text) {
    static const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    std::string s(text);
    std::replace(s.begin(), s.end(), '-', ' ');
    char mon[4] = {};
    int day = 0, year = 0, h = 0, m = 0, sec = 0;
    auto comma = s.find(',');
    const char* from = s.c_str() + (comma == std::string::npos ? 0 : comma + 1);
    if (std::sscanf(from, " %d %3s %d %d:%d:%d", &day, mon, &year, &h, &m, &sec) != 6) return 0;
    if (year < 100) year += year < 70 ? 2000 : 1900;
    std::tm tm{};
    for (int i = 0; i < 12; ++i)
        if (sameText(mon, months[i])) tm.tm_mon = i + 1;
    if (tm.tm_mon == 0) return 0;
    tm.tm_mon -= 1;
    tm.tm_mday = day;
    tm.tm_year = year - 1900;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = sec;
    return static_cast<long long>(timegm(&tm));
}

bool domainMatches(const std::string& host, const std::string& domain) {
    if (host == domain) return true;
    return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
           host[host.size() - domain.size() - 1] == '.';
}

bool pathMatches(const std::string& requestPath, const std::string& cookiePath) {
    if (requestPath.rfind(cookiePath, 0) != 0) return false;
    return requestPath.size() == cookiePath.size() || cookiePath.back() == '/' || requestPath[cookiePath.size()] == '/';
}

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

std::string CookieJar::headerFor(std::string_view url) const {
    auto u = parseUrl(url);
    if (!u) return {};
    long long now = nowUnix();
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& c : cookies_) {
        if (c.expiresUnix && c.expiresUnix <= now) continue;
        if (c.hostOnly ? u->host != c.domain : !domainMatches(u->host, c.domain)) continue;
        if (!pathMatches(u->path, c.path) || (c.secure && u->scheme != "https")) continue;
        if (!out.empty()) out += "; ";
        out += c.name + "=" + c.value;
    }
    return out;
}

void CookieJar::take(std::string_view url, const HttpHeaders& responseHeaders) {
    auto u = parseUrl(url);
    if (!u) return;
    long long now = nowUnix();
    for (const auto& [name, value] : responseHeaders) {
        if (!sameText(name, "Set-Cookie")) continue;
        std::string_view rest = value;
        auto semi = rest.find(';');
        std::string_view pair = trim(rest.substr(0, semi));
        auto eq = pair.find('=');
        if (eq == std::string_view::npos || trim(pair.substr(0, eq)).empty()) continue;
        Cookie c;
        c.name = std::string(trim(pair.substr(0, eq)));
        c.value = std::string(trim(pair.substr(eq + 1)));
        c.domain = u->host;
        c.path = u->path.substr(0, std::max<size_t>(1, u->path.rfind('/')));
        bool hasMaxAge = false, rejected = false;
        while (semi != std::string_view::npos) {
            rest = rest.substr(semi + 1);
            semi = rest.find(';');
            std::string_view attr = trim(rest.substr(0, semi));
            auto aeq = attr.find('=');
            std::string_view key = trim(attr.substr(0, aeq));
            std::string_view val = aeq == std::string_view::npos ? std::string_view() : trim(attr.substr(aeq + 1));
            if (sameText(key, "Max-Age")) {
                hasMaxAge = true;
                try {
                    c.expiresUnix = now + std::stoll(std::string(val));
                    if (c.expiresUnix <= now) c.expiresUnix = -1;
                } catch (...) {
                    hasMaxAge = false;
                }
            } else if (sameText(key, "Expires") && !hasMaxAge) {
                long long at = parseCookieDate(val);
                if (at) c.expiresUnix = at <= now ? -1 : at;
            } else if (sameText(key, "Domain") && !val.empty()) {
                std::string d(val.front() == '.' ? val.substr(1) : val);
                std::transform(d.begin(), d.end(), d.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                // A server may only set cookies for itself or a domain above it.
                if (!domainMatches(u->host, d) || d.find('.') == std::string::npos) rejected = true;
                c.domain = d;
                c.hostOnly = false;
            } else if (sameText(key, "Path") && !val.empty() && val.front() == '/') {
                c.path = std::string(val);
            } else if (sameText(key, "Secure")) {
                c.secure = true;
            }
        }
        if (rejected) continue;
        std::lock_guard lock(mutex_);
        std::erase_if(cookies_, [&](const Cookie& o) { return o.name == c.name && o.domain == c.domain && o.path == c.path; });
        if (c.expiresUnix >= 0) cookies_.push_back(std::move(c));
    }
}

size_t CookieJar::size() const {
    std::lock_guard lock(mutex_);
    return cookies_.size();
}

void CookieJar::clear() {
    std::lock_guard lock(mutex_);
    cookies_.clear();
}

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (sameText(k, name)) return v;
    return {};
}

HttpResponse Http::request(const HttpRequest& original) {
    HttpRequest req = original;
    for (int hop = 0;; ++hop) {
        HttpRequest sent = req;
        if (req.cookies) {
            std::string cookie = req.cookies->headerFor(req.url);
            if (!cookie.empty()) sent.headers.emplace_back("Cookie", cookie);
        }
        HttpResponse res = exchange(sent);
        if (res.url.empty()) res.url = req.url;
        if (!res.answered()) return res;
        if (req.cookies) req.cookies->take(req.url, res.headers);
        if (!req.followRedirects || !isRedirect(res.status)) return res;
        auto next = resolveUrl(req.url, res.header("Location"));
        if (!next) return res;
        if (hop + 1 >= kMaxRedirects) {
            res.error = HttpError::TooManyRedirects;
            res.errorText = "too many redirects";
            logWarning("http: gave up after ", kMaxRedirects, " redirects");
            return res;
        }
        if (res.status == 303 || ((res.status == 301 || res.status == 302) && req.method == "POST")) {
            req.method = "GET";
            req.body.clear();
        }
        // Credentials meant for one origin follow no redirect to another host, port or
        // scheme (an https request sent on over plain http would show them to the path).
        auto from = parseUrl(req.url), to = parseUrl(*next);
        if (!from || !to || from->host != to->host || from->scheme != to->scheme || from->port != to->port)
            std::erase_if(req.headers, [](const auto& h) { return sameText(h.first, "Authorization"); });
        req.url = *next;
    }
}

std::string_view httpReasonPhrase(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return {};
    }
}

// ---- URLs ----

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
    while (i < path.size()) {
        size_t j = path.find('/', i + 1);
        if (j == std::string_view::npos) j = path.size();
        std::string_view seg = path.substr(i, j - i);  // "/name"
        if (seg == "/.") {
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

bool validHost(std::string_view host) {
    auto nameChar = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; };
    if (host.front() == '[')
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1, [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    return std::all_of(host.begin(), host.end(), nameChar);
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
    if (hash != std::string_view::npos) rest = rest.substr(0, hash);
    auto slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    auto at = authority.rfind('@');
    if (at != std::string_view::npos) authority = authority.substr(at + 1);
    auto portColon = authority.rfind(':');
    if (portColon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        auto digits = authority.substr(portColon + 1);
        if (!digits.empty()) {
            if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            u.port = std::stoi(std::string(digits));
            if (u.port <= 0 || u.port > 65535) return std::nullopt;
        }
        authority = authority.substr(0, portColon);
    }
    // A host is a name, an IPv4 address or a bracketed IPv6 one: anything else (a space,
    // a colon, a control character from a hostile Location) is no address at all.
    if (authority.empty() || !validHost(authority)) return std::nullopt;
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
        auto dir = b->path.substr(0, b->path.rfind('/') + 1);
        u.path = normalisePath(dir + std::string(path));
    }
    return u.text();
}

// ---- JSON ----

std::optional<nlohmann::json> parseJson(std::string_view text) {
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

int jsonInt(const nlohmann::json& object, std::string_view key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    auto v = it->get<long long>();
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
