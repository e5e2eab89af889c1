// The maker's small server's replies to the shop, taken the way the game takes them: the
// POST from a worker, the reply through the engine's inbox in a later frame, then the
// remote switch (KVOnlineParam) and the gift-code check (KVRedeem) reading it. Any reply
// ends in one of their outcomes, in the frame it arrives, never in a crash.
#include "foundations/ServerRequest.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/fake_services.h"
#include "shop/online/KVOnlineParam.h"
#include "shop/online/KVRedeem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "shop_reply_fuzz: %s\n", what);
    std::abort();
}

platform::Engine& engine() {
    static platform::Engine e{[] {
        platform::EngineOptions o;
        o.seed = 1;
        return o;
    }()};
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        platform::setLogQuiet(true);
        engine().settings().setString(HttpClients::kServerSetting, "https://maker.test");
        return true;
    }();
    (void)once;
    FuzzedDataProvider in(data, size);
    const int status = in.ConsumeBool() ? 200 : in.ConsumeIntegralInRange(100, 599);
    const int paramIndex = in.ConsumeIntegralInRange(-1, 3);
    const bool defaultShow = in.ConsumeBool();
    const std::string body = in.ConsumeRemainingBytesAsString();
    auto http = platform::fakesOf(engine().services()).http;
    http->clear();
    http->answer("POST", "https://maker.test/*", status, body);

    // The remote switch: its element shown or hidden as the reply says.
    platform::Object& element = engine().createObject("Switch");
    auto& param = element.addComponent<KVOnlineParam>();
    param.paramIndex = paramIndex;
    param.defaultShowState = defaultShow;
    std::optional<ServerRequest::Reply> seen;
    ServerRequest probe;
    probe.post(param, KVOnlineParam::kCrossPath, {{"appName", "vantorels"}}, [&](const ServerRequest::Reply& r) { seen = r; });
    param.check();
    // Both replies are in the inbox once the workers are idle; the next frame hands them over.
    probe.waitIdle();
    param.request().waitIdle();
    engine().step();
    require(seen.has_value(), "the reply arrives in the next frame");
    require(seen->answered == (status < 400), "a reply is answered exactly when its status is below 400");
    // Shown since its start; the reply decides from there.
    require(element.activeSelf() == KVOnlineParam::decide(*seen, paramIndex, defaultShow, true),
            "the switch shows what the reply decides");

    // The gift-code check: exactly one of its three verdicts.
    const KVRedeem::Verdict verdict = KVRedeem::readReply(*seen);
    using Kind = KVRedeem::Verdict::Kind;
    if (verdict.kind == Kind::FailWithCode) require(!verdict.resultCode.empty() && verdict.resultCode != "0", "a refusal has its code");
    if (verdict.kind != Kind::Success) require(verdict.type.empty(), "only a grant names its type");
    engine().destroy(element);
    engine().step();
    return 0;
}
