/*
 * Asks a parameter server whether an element should show, and applies the answer to that element.
 * The check methods differ only in platform and channel; ask posts the request and decide turns
 * the reply into a state without touching the component.
 */
#include "shop/online/KVOnlineParam.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/json.h"

namespace {
const char* const kKeys[] = {"key1", "key2", "key3"};
}  // namespace

void KVOnlineParam::Start() { gameObject().setActive(true); }

// A reply still on its way is waited for while the engine's inbox still stands.
void KVOnlineParam::OnDestroy() { request_.waitIdle(); }

void KVOnlineParam::check() { ask("ios", "ios"); }
void KVOnlineParam::checkTapTap() { ask("android", "official_taptap"); }

void KVOnlineParam::ask(const char* platform, const char* channel) {
    HttpClients::Data fields = {
        {"appName", "vantorels"}, {"platform", platform}, {"language", "chinese"}, {"channel", channel}};
    // The callback uses this object, which is why OnDestroy waits for the request. The default and
    // the index are read when the reply is handled, not when it is sent.
    request_.post(*this, kCrossPath, std::move(fields), [this](const ServerRequest::Reply& reply) {
        platform::Object& element = gameObject();
        element.setActive(decide(reply, paramIndex, defaultShowState, element.activeSelf()));
    });
}

bool KVOnlineParam::decide(const ServerRequest::Reply& reply, int paramIndex, bool defaultShowState, bool current) {
    if (!reply.answered) return defaultShowState;
    const auto json = platform::parseJson(reply.body);
    if (!json || !json->is_object() || !json->contains("resultCode")) return defaultShowState;
    const auto& code = (*json)["resultCode"];
    // A code sent as the text "0" is not an integer and gives the default.
    if (!code.is_number_integer()) return defaultShowState;
    platform::logInfo("remote switch: result code ", code.get<long long>());
    if (code.get<long long>() != 0) return defaultShowState;
    // All three keys must be present, even though one is read.
    for (const char* key : kKeys)
        if (!json->contains(key)) return defaultShowState;
    // This must come before kKeys is indexed.
    if (paramIndex < 0 || paramIndex > 2) return current;
    const auto& value = (*json)[kKeys[paramIndex]];
    // The match is exact: "ON" shows the element, while "on", "OFF" or a number hides it.
    return value.is_string() && value.get<std::string>() == "ON";
}

void KVOnlineParamTorVen::Start() {
    gameObject().setActive(true);
    if (forceToShow) return;
    // This is the derived class's own check, which hides the base's non-virtual one.
    check();
}
