// The head of a server's answer as libcurl hands it over, line by line, then read as the
// client reads it: cookies kept and sent back, redirects followed. No head may crash the
// client, every header kept is a clean name and value, and a redirect to another host
// never carries the request's credentials along.
#include "platform/services/curl_http.h"
#include "platform/services/http.h"
#include "platform/services/url.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "http_header_fuzz: %s\n", what);
    std::abort();
}

bool clean(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

// Each exchange's head comes from the input, one line per '\n'; an empty line ends it.
class Heads final : public platform::Http {
public:
    explicit Heads(FuzzedDataProvider& in) : in_(in) {}
    std::string firstHost;

protected:
    platform::HttpResponse exchange(const platform::HttpRequest& req) override {
        auto url = platform::parseUrl(req.url);
        require(url.has_value(), "only addresses that parse are asked");
        if (firstHost.empty()) firstHost = url->host;
        for (const auto& [name, value] : req.headers) {
            require(clean(name) && clean(value), "no header sent carries a line break");
            if (name == "Authorization") require(url->host == firstHost, "credentials stay with their host");
        }
        platform::HttpResponse res;
        if (in_.remaining_bytes() == 0) {
            res.error = platform::HttpError::Connect;
            return res;
        }
        static const int kStatuses[] = {200, 301, 302, 303, 307, 308, 404};
        res.status = in_.PickValueInArray(kStatuses);
        std::string head = in_.ConsumeRandomLengthString(4096);
        size_t from = 0;
        while (from <= head.size()) {
            size_t cut = head.find('\n', from);
            std::string line = head.substr(from, cut == std::string::npos ? std::string::npos : cut - from) + "\r\n";
            platform::takeHeaderLine(res, line);
            if (cut == std::string::npos) break;
            from = cut + 1;
        }
        for (const auto& [name, value] : res.headers) {
            require(clean(name) && clean(value), "a header kept carries no line break");
            require(name.find(':') == std::string::npos, "a header's name holds no colon");
            require(value.empty() || (value.front() != ' ' && value.front() != '\t' && value.back() != ' ' &&
                                      value.back() != '\t'),
                    "a header's value is trimmed");
        }
        require(clean(res.reason) && clean(res.protocol), "the status line's parts carry no line break");
        return res;
    }

private:
    FuzzedDataProvider& in_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Heads http(in);
    platform::HttpRequest req;
    req.method = in.ConsumeBool() ? "GET" : "POST";
    req.url = "https://api.example.com/parse/login";
    req.headers = {{"Authorization", "Bearer secret"}, {"Content-Type", "application/json"}};
    req.body = "{}";
    req.cookies = std::make_shared<platform::CookieJar>();
    req.followRedirects = in.ConsumeBool();
    platform::HttpResponse res = http.request(req);
    (void)res.header("Location");
    for (const char* url : {"https://api.example.com/parse/x", "http://example.com/", "https://other.test/"}) {
        std::string cookie = req.cookies->headerFor(url);
        require(clean(cookie), "a cookie header sent back carries no line break");
    }
    return 0;
}
