#pragma once
// The answer of one HttpClients request. Without an answer every reading operation
// fails (HttpClients::Failure), as reading a missing reply would.
#include "platform/services/http.h"

#include <optional>
#include <string>
#include <string_view>

class ResultResponse {
public:
    ResultResponse() = default;
    explicit ResultResponse(platform::HttpResponse response) : m_response(std::move(response)) {}

    // The whole body in the named encoding; the game passes "utf-8".
    std::string GetContent(std::string_view encoding) const;

    const platform::HttpResponse* GetRawResponse() const { return m_response ? &*m_response : nullptr; }
    const platform::HttpHeaders* Headers() const { return m_response ? &m_response->headers : nullptr; }
    // Empty without an answer.
    std::string ProtocolVersion() const { return m_response ? m_response->protocol : std::string(); }
    std::string Method() const { return m_response ? method_ : std::string(); }
    std::string StatusCode() const { return m_response ? m_response->reason : std::string(); }
    std::string getResponseEncoding() const { return m_response ? m_response->header("Content-Encoding") : std::string(); }
    int status() const { return m_response ? m_response->status : 0; }

    std::optional<platform::HttpResponse> m_response;

private:
    friend class HttpClients;
    std::string method_;
};
