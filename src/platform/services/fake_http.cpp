#include "platform/services/fake_http.h"

#include "platform/engine/log.h"

namespace platform {

HttpResponse httpAnswer(int status, std::string body, HttpHeaders headers) {
    HttpResponse r;
    r.status = status;
    r.reason = std::string(httpReasonPhrase(status));
    r.protocol = "HTTP/1.1";
    r.headers = std::move(headers);
    r.body = std::move(body);
    return r;
}

void FakeHttp::answer(std::string method, std::string url, int status, std::string body, HttpHeaders headers) {
    auto r = httpAnswer(status, std::move(body), std::move(headers));
    answer(std::move(method), std::move(url), [r](const HttpRequest&) { return r; });
}

void FakeHttp::answer(std::string method, std::string url, Answer a) {
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(method), std::move(url), std::move(a)});
}

void FakeHttp::fail(std::string method, std::string url, HttpError error) {
    answer(std::move(method), std::move(url), [error](const HttpRequest&) {
        HttpResponse r;
        r.error = error;
        r.errorText = error == HttpError::Timeout ? "timed out" : "could not connect";
        return r;
    });
}

void FakeHttp::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    requests_.clear();
}

std::vector<HttpRequest> FakeHttp::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t FakeHttp::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

HttpResponse FakeHttp::exchange(const HttpRequest& request) {
    Answer found;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        for (auto it = entries_.rbegin(); it != entries_.rend() && !found; ++it) {
            if (it->method != request.method) continue;
            bool prefix = !it->url.empty() && it->url.back() == '*';
            if (prefix ? request.url.rfind(it->url.substr(0, it->url.size() - 1), 0) == 0 : request.url == it->url)
                found = it->answer;
        }
    }
    if (found) return found(request);
    logWarning("fake http: nothing answers ", request.method, " ", request.url);
    HttpResponse r;
    r.error = HttpError::Connect;
    r.errorText = "could not connect";
    return r;
}

}  // namespace platform
