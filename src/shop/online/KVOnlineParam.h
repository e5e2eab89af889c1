#pragma once
// Remote switches: an element shown or hidden by the maker's parameter server. The
// request goes out from a worker; the element keeps its state until the answer comes
// in a later frame, and any failure gives the switch's default, silently.
#include "foundations/ServerRequest.h"
#include "platform/engine/component.h"

#include <string>

class KVOnlineParam : public platform::Component {
public:
    static constexpr const char* kCrossPath = "/quillfenstudio/quillfen/cross";

    bool defaultShowState = true;
    int paramIndex = 0;  // 0: key1, 1: key2, 2: key3

    // Shows its element; asks nothing at scene start.
    void Start() override;
    void OnDestroy() override;
    // The iOS and TapTap channels' requests.
    void check();
    void checkTapTap();

    // The state a reply gives, from the reply's body (nothing when the request failed);
    // `current` when the index names no key.
    static bool decide(const ServerRequest::Reply& reply, int paramIndex, bool defaultShowState, bool current);
    ServerRequest& request() { return request_; }

protected:
    void ask(const char* platform, const char* channel);

private:
    ServerRequest request_;
};

// The publisher edition's switch, which asks at scene start.
class KVOnlineParamTorVen : public KVOnlineParam {
public:
    bool forceToShow = false;

    void Start() override;
    void check() { ask("android", "torven"); }
};
