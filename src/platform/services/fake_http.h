#pragma once
// HTTP for tests: answers from a table, keeps every request as it was sent.
#include "platform/services/http.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class FakeHttp final : public Http {
public:
    using Answer = std::function<HttpResponse(const HttpRequest&)>;

    // A URL ending in '*' matches every URL it starts with. Later entries win.
    void answer(std::string method, std::string url, int status, std::string body = {}, HttpHeaders headers = {});
    void answer(std::string method, std::string url, Answer answer);
    void fail(std::string method, std::string url, HttpError error);
    void clear();

    std::vector<HttpRequest> requests() const;  // with the cookies that went out
    size_t requestCount() const;

protected:
    HttpResponse exchange(const HttpRequest& request) override;

private:
    struct Entry {
        std::string method, url;
        Answer answer;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<HttpRequest> requests_;
};

// A plain answer with the given status and body.
HttpResponse httpAnswer(int status, std::string body = {}, HttpHeaders headers = {});

}  // namespace platform
