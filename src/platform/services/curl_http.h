#pragma once
// HTTP on libcurl: http and https only, the request's timeout for the whole exchange.
#include "platform/services/http.h"

namespace platform {

// One line of an answer's head as libcurl hands it to the header callback (a status
// line or a header, with its line break): what the answer keeps of it goes into `res`.
void takeHeaderLine(HttpResponse& res, std::string_view line);

class CurlHttp final : public Http {
public:
    CurlHttp();

protected:
    HttpResponse exchange(const HttpRequest& request) override;
};

}  // namespace platform
