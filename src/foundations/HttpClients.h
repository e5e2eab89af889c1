#pragma once
// One blocking HTTP request to the maker's small server, wrapped in a ResultResponse.
// A client keeps its cookies between its requests. The body of a POST is the server's
// own form, {key:value;key:value;}, which has no way to escape its separators: a key or
// value holding ":", ";", "{" or "}" is refused rather than sent. No answer, the 3,000 ms
// timeout, an error status and a refused body all throw HttpClients::Failure; callers
// catch it, log it and treat the request as failed.
#include "foundations/ResultResponse.h"
#include "platform/services/http.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HttpClients {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using Data = std::vector<std::pair<std::string, std::string>>;  // in sending order
    using RedirectAction = std::function<bool(const ResultResponse&)>;

    struct ConnectionType {
        static constexpr std::string_view GET = "GET";
        static constexpr std::string_view POST = "POST";
    };
    static constexpr int kTimeoutMs = 3000;
    // Settings-store key of the server's address ("https://host[:port]"); without it,
    // the address shipped in the asset "Config/Server".
    static constexpr const char* kServerSetting = "server.address";

    HttpClients() : cookies_(std::make_shared<platform::CookieJar>()) {}
    // A client bound to this transport instead of the current engine's, for requests
    // sent from a worker thread, where no engine may be asked.
    explicit HttpClients(std::shared_ptr<platform::Http> transport)
        : cookies_(std::make_shared<platform::CookieJar>()), transport_(std::move(transport)) {}

    std::shared_ptr<platform::CookieJar> GetCookieContainer() const { return cookies_; }
    bool SetCookieContainer(std::shared_ptr<platform::CookieJar> cookies);
    std::optional<std::string> UserAgent;

    ResultResponse OpenGetUrl(const std::string& url, const platform::HttpHeaders& headers = {});
    ResultResponse OpenPostUrl(const std::string& url, const platform::HttpHeaders& headers, const Data& data);
    // Redirects by hand: a GET follows each 302 the action agrees to (no action: yes);
    // a POST calls the action on a 302 and returns it.
    ResultResponse OpenGetUrlRedirect(const std::string& url, const platform::HttpHeaders& headers,
                                      const RedirectAction& action);
    ResultResponse OpenPostUrlRedirect(const std::string& url, const platform::HttpHeaders& headers,
                                       const Data& data, const RedirectAction& action);

    static void FillHeaders(platform::HttpRequest& request, const platform::HttpHeaders& headers);
    // {key:value;...}; nothing when a key or value holds a separator.
    static std::optional<std::string> DictToBytes(const Data& data);

    // The server's address from the settings followed by `path`; empty (and logged) when
    // no address is set anywhere.
    static std::string ServerUrl(std::string_view path);

private:
    platform::HttpRequest makeRequest(std::string_view method, const std::string& url,
                                      const platform::HttpHeaders& headers, bool followRedirects) const;
    ResultResponse send(platform::HttpRequest request);
    static std::string bodyOf(const Data& data);

    std::shared_ptr<platform::CookieJar> cookies_;
    std::shared_ptr<platform::Http> transport_;
};
