// Reading the maker's server's answer to a gift-code check: any body at all, since it
// comes from the network, gives one of the three verdicts and nothing else.
#include "shop/online/KVRedeem.h"

#include "platform/engine/log.h"
#include "platform/services/json.h"

KVRedeem::Verdict KVRedeem::readReply(const ServerRequest::Reply& reply) {
    using Kind = Verdict::Kind;
    if (!reply.answered) {
        platform::logInfo("gift code: the check failed: ", reply.error);
        return {};
    }
    const auto json = platform::parseJson(reply.body);
    if (!json || !json->is_object() || !json->contains("resultCode") || !json->contains("type")) {
        platform::logInfo("gift code: the reply is not the check's answer");
        return {};
    }
    const auto& field = (*json)["resultCode"];
    const std::string codeText = field.is_string() ? field.get<std::string>() : field.dump();
    int resultCode = 0;
    try {
        size_t used = 0;
        resultCode = std::stoi(codeText, &used);
        if (used != codeText.size()) throw std::invalid_argument(codeText);
    } catch (const std::exception&) {
        platform::logInfo("gift code: the result code \"", codeText, "\" is not a number");
        return {};
    }
    const auto& typeField = (*json)["type"];
    const std::string type = typeField.is_string() ? typeField.get<std::string>() : typeField.dump();
    platform::logInfo("gift code: result code ", resultCode);
    if (resultCode != 0) return {Kind::FailWithCode, std::to_string(resultCode), {}};
    return {Kind::Success, {}, type};
}
