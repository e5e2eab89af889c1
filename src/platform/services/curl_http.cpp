#include "platform/services/curl_http.h"

#include "platform/engine/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace platform {
namespace {

constexpr size_t kMaxBody = 16u << 20;  // replies are small; this only stops a runaway server

struct Exchange {
    HttpResponse res;
    bool tooBig = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    size_t n = size * count;
    if (ex->res.body.size() + n > kMaxBody) {
        ex->tooBig = true;
        return 0;
    }
    ex->res.body.append(data, n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    size_t n = size * count;
    takeHeaderLine(ex->res, std::string_view(data, n));
    return n;
}

bool hasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) {
        return h.first.size() == name.size() && std::equal(name.begin(), name.end(), h.first.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

}  // namespace

void takeHeaderLine(HttpResponse& res, std::string_view raw) {
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
    // A CR, LF or NUL inside a line is never part of a field: each becomes a space, so no
    // value kept (a cookie, say) can carry a line of its own into a later request.
    std::string text(raw);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    const std::string_view line = text;
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after "100 Continue", say) starts the answer afresh.
        res.headers.clear();
        res.reason.clear();
        auto sp = line.find(' ');
        res.protocol = std::string(line.substr(0, sp));
        if (sp != std::string_view::npos) {
            auto rest = line.substr(sp + 1);
            auto sp2 = rest.find(' ');
            res.reason = sp2 == std::string_view::npos ? std::string() : std::string(rest.substr(sp2 + 1));
        }
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string_view value = line.substr(colon + 1);
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front())) value.remove_prefix(1);
    while (!value.empty() && blank(value.back())) value.remove_suffix(1);
    res.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
}

CurlHttp::CurlHttp() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlHttp::exchange(const HttpRequest& req) {
    Exchange ex;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        ex.res.error = HttpError::Other;
        ex.res.errorText = "could not start a request";
        return ex.res;
    }
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, req.timeoutMs)));
    curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &ex);
    if (!req.userAgent.empty()) curl_easy_setopt(h, CURLOPT_USERAGENT, req.userAgent.c_str());

    if (req.method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (req.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, req.method.c_str());
    }
    if (!req.body.empty() || req.method == "POST" || req.method == "PUT") {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, req.body.data());
    }

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> list(nullptr, curl_slist_free_all);
    auto add = [&](const std::string& line) {
        curl_slist* next = curl_slist_append(list.get(), line.c_str());
        if (next) {
            (void)list.release();
            list.reset(next);
        }
    };
    for (const auto& [name, value] : req.headers) {
        if (name.find_first_of(":\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
            logWarning("http: dropped a header with a line break or colon in its name");
            continue;
        }
        add(name + ": " + value);
    }
    // Send only what the caller asked for: no form content type, no 100-continue wait.
    if (!hasHeader(req.headers, "Content-Type")) add("Content-Type:");
    add("Expect:");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());

    CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        ex.res = HttpResponse{};
        ex.res.url = req.url;
        ex.res.errorText = curl_easy_strerror(rc);
        switch (rc) {
        case CURLE_OPERATION_TIMEDOUT: ex.res.error = HttpError::Timeout; break;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING: ex.res.error = HttpError::Connect; break;
        default: ex.res.error = HttpError::Other; break;
        }
        if (ex.tooBig) ex.res.errorText = "answer too large";
        return ex.res;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    ex.res.status = static_cast<int>(status);
    if (ex.res.reason.empty()) ex.res.reason = std::string(httpReasonPhrase(ex.res.status));
    ex.res.url = req.url;
    return ex.res;
}

}  // namespace platform
