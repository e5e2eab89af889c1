#pragma once
// HTTP on libcurl: http and https only, the request's timeout for the whole exchange.
#include "platform/services/http.h"

namespace platform {

class CurlHttp final : public Http {
public:
    CurlHttp();

protected:
    HttpResponse exchange(const HttpRequest& request) override;
};

}  // namespace platform
