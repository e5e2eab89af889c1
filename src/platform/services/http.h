#pragma once
// Blocking HTTP. Cookies live in a jar that the caller owns (one per client) and hands
// to every request; redirects are followed only when the request asks for it, so a
// caller can walk them by hand. A request that gets no HTTP answer at all (no
// connection, timeout) comes back with `error` set and status 0; an error status
// (4xx, 5xx) is an answer like any other.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;  // in sending order

// Cookies of one client. Safe to share between threads.
class CookieJar {
public:
    // The "Cookie" header value for this URL; empty when nothing matches.
    std::string headerFor(std::string_view url) const;
    // Takes the "Set-Cookie" headers of an answer to this URL.
    void take(std::string_view url, const HttpHeaders& responseHeaders);
    size_t size() const;
    void clear();

private:
    struct Cookie {
        std::string name, value, domain, path;
        bool hostOnly = true;
        bool secure = false;
        long long expiresUnix = 0;  // 0: until the jar goes
    };
    mutable std::mutex mutex_;
    std::vector<Cookie> cookies_;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    int timeoutMs = 3000;
    bool followRedirects = true;          // false: a 3xx answer is returned as it is
    std::shared_ptr<CookieJar> cookies;   // none: no cookies are sent or kept
    std::string userAgent;                // empty: none sent
};

enum class HttpError { None, Connect, Timeout, TooManyRedirects, Other };

struct HttpResponse {
    int status = 0;             // 0 when there is no HTTP answer
    std::string reason;         // "OK", "Found", ...
    std::string protocol;       // "HTTP/1.1"
    HttpHeaders headers;
    std::string body;
    std::string url;            // the URL that gave this answer (after redirects)
    HttpError error = HttpError::None;
    std::string errorText;

    bool answered() const { return error == HttpError::None; }
    // First header of that name, compared without case; empty when absent.
    std::string header(std::string_view name) const;
};

class Http {
public:
    virtual ~Http() = default;
    // Blocks until the answer, the failure or the timeout. Cookies and redirects are
    // handled here, the same for every transport.
    HttpResponse request(const HttpRequest& request);

protected:
    // One exchange: send exactly these headers, follow nothing.
    virtual HttpResponse exchange(const HttpRequest& request) = 0;
};

// The name of a status code ("OK", "Not Found"); empty for unknown codes.
std::string_view httpReasonPhrase(int status);

}  // namespace platform
