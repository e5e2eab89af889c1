/*
 * Builds, sends and checks blocking HTTP requests. Each Open method has makeRequest fill in the
 * shared parts, such as timeout, cookies and headers; the POST ones add a body through bodyOf, and
 * send then performs the request. Failures surface as one exception type, so a returned result
 * means the server answered with a status below 400. The cookie jar is shared by a client's
 * requests, which is how a session carries over from one to the next.
 */
#include "foundations/HttpClients.h"

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/services/url.h"

namespace {

constexpr int kMaxRedirects = 10;
constexpr std::string_view kSeparators = ":;{}";

const char* describe(platform::HttpError error) {
    switch (error) {
    case platform::HttpError::Connect: return "no connection";
    case platform::HttpError::Timeout: return "no answer within the time";
    case platform::HttpError::TooManyRedirects: return "too many redirects";
    default: return "the request failed";
    }
}

}  // namespace

bool HttpClients::SetCookieContainer(std::shared_ptr<platform::CookieJar> cookies) {
    // An empty pointer is refused and the present jar stays, so cookies_ is not replaced by null
    // here.
    if (!cookies) return false;
    cookies_ = std::move(cookies);
    return true;
}

void HttpClients::FillHeaders(platform::HttpRequest& request, const platform::HttpHeaders& headers) {
    // Appends only: a header already in the request stays, and a repeated name is sent on as a
    // second entry.
    for (const auto& header : headers) request.headers.push_back(header);
}

std::optional<std::string> HttpClients::DictToBytes(const Data& data) {
    // Everything is checked before anything is written, so no partial body can come out.
    for (const auto& [key, value] : data)
        if (key.find_first_of(kSeparators) != std::string::npos || value.find_first_of(kSeparators) != std::string::npos)
            return std::nullopt;
    std::string body = "{";
    // The pairs a, 1 and b, 2 give {a:1;b:2;}; no pairs at all give {}.
    for (const auto& [key, value] : data) body += key + ":" + value + ";";
    return body + "}";
}

std::string HttpClients::bodyOf(const Data& data) {
    auto body = DictToBytes(data);
    if (!body) {
        // The reply would read other fields than the ones meant: better no request.
        std::string keys;
        // Names the offending entries by key only, which keeps their values out of the log.
        for (const auto& [key, value] : data)
            if (key.find_first_of(kSeparators) != std::string::npos || value.find_first_of(kSeparators) != std::string::npos)
                keys += (keys.empty() ? "" : ", ") + key;
        platform::logWarning("HttpClients: not sent, a separator (: ; { }) stands in ", keys);
        throw Failure("a key or value holds one of : ; { }");
    }
    return *body;
}

platform::HttpRequest HttpClients::makeRequest(std::string_view method, const std::string& url,
                                               const platform::HttpHeaders& headers, bool followRedirects) const {
    platform::HttpRequest r;
    r.method = std::string(method);
    r.url = url;
    r.timeoutMs = kTimeoutMs;
    r.cookies = cookies_;
    r.followRedirects = followRedirects;
    // An unset or empty UserAgent leaves the request's own default in place.
    if (UserAgent && !UserAgent->empty()) r.userAgent = *UserAgent;
    FillHeaders(r, headers);
    return r;
}

ResultResponse HttpClients::send(platform::HttpRequest request) {
    if (request.url.empty()) throw Failure("no address to send to");
    // A bound transport wins, and the engine is asked only when there is none; that order is what
    // lets a worker thread send.
    auto http = transport_ ? transport_ : platform::Engine::current().services().http;
    if (!http) throw Failure("this build has no HTTP client");
    platform::HttpResponse answer = http->request(request);
    if (!answer.answered())
        throw Failure(std::string(describe(answer.error)) + (answer.errorText.empty() ? "" : ": " + answer.errorText));
    // Statuses in the 300s pass through here, because the redirect methods need to see a 302 as an
    // ordinary result.
    if (answer.status >= 400) throw Failure("the server answered " + std::to_string(answer.status) + " " + answer.reason);
    ResultResponse result(std::move(answer));
    result.method_ = request.method;
    return result;
}

ResultResponse HttpClients::OpenGetUrl(const std::string& url, const platform::HttpHeaders& headers) {
    return send(makeRequest(ConnectionType::GET, url, headers, true));
}

ResultResponse HttpClients::OpenPostUrl(const std::string& url, const platform::HttpHeaders& headers, const Data& data) {
    auto request = makeRequest(ConnectionType::POST, url, headers, true);
    request.body = bodyOf(data);
    return send(std::move(request));
}

// A server that keeps redirecting is followed ten times at most.
ResultResponse HttpClients::OpenGetUrlRedirect(const std::string& url, const platform::HttpHeaders& headers,
                                               const RedirectAction& action) {
    std::string at = url;
    // The caller's headers go out with the first request only; later hops send none of them.
    // `none` stands outside the loop because `sent` points to it across hops.
    const platform::HttpHeaders* sent = &headers;
    const platform::HttpHeaders none;
    for (int hop = 0;; ++hop) {
        ResultResponse answer = send(makeRequest(ConnectionType::GET, at, *sent, false));
        // Only a 302 is followed by hand; other redirect statuses go back to the caller as they
        // are.
        if (answer.status() != 302) return answer;
        // The action sees each 302, even one whose Location turns out to be unusable or that goes
        // over the limit.
        const bool follow = !action || action(answer);
        // A relative Location is resolved against the address just asked, not the first one. If
        // nothing usable comes out, the 302 itself is returned.
        auto next = platform::resolveUrl(at, answer.m_response->header("Location"));
        if (!follow || !next) return answer;
        // The first request is hop 0, so a tenth redirect to follow, at hop 9, throws and no
        // eleventh request is sent.
        if (hop + 1 >= kMaxRedirects) throw Failure("too many redirects");
        at = *next;
        sent = &none;
    }
}

ResultResponse HttpClients::OpenPostUrlRedirect(const std::string& url, const platform::HttpHeaders& headers,
                                                const Data& data, const RedirectAction& action) {
    auto request = makeRequest(ConnectionType::POST, url, headers, false);
    request.body = bodyOf(data);
    ResultResponse answer = send(std::move(request));
    // The action is only told of the redirect: its return value is not used and no second request
    // follows.
    if (answer.status() == 302 && action) action(answer);
    return answer;
}

// Asks the current engine even though it is static, so code sending from a worker thread needs the
// address worked out beforehand.
std::string HttpClients::ServerUrl(std::string_view path) {
    auto& engine = platform::Engine::current();
    std::string address = engine.settings().getString(kServerSetting);
    // The shipped address is read only when the setting is empty; an asset that is missing or not
    // a JSON object leaves the address empty.
    if (address.empty())
        if (auto shipped = engine.resources().loadJson("Config/Server"); shipped && shipped->is_object())
            address = shipped->value("address", std::string());
    if (address.empty()) {
        platform::logWarning("HttpClients: no server address (setting \"", kServerSetting, "\")");
        return {};
    }
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address + std::string(path);
}
