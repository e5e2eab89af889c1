#include "foundations/ResultResponse.h"

#include "foundations/HttpClients.h"

#include <algorithm>
#include <cctype>

std::string ResultResponse::GetContent(std::string_view encoding) const {
    if (!m_response) throw HttpClients::Failure("there is no answer to read");
    std::string name(encoding);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The server's replies are UTF-8 text, which is what strings hold here.
    if (name != "utf-8" && name != "utf8") throw HttpClients::Failure("unknown text encoding \"" + std::string(encoding) + "\"");
    return m_response->body;
}
