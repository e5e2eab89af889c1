#pragma once
// One POST to the maker's small server at a time, sent from a worker thread so no frame
// waits for the network. The reply (or the failure) comes back on the main thread
// through the engine's inbox, and only while its owner lives. The address is read on
// the main thread when the request is made.
#include "foundations/HttpClients.h"
#include "platform/engine/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Worker;
}

class ServerRequest {
public:
    struct Reply {
        bool answered = false;  // a body arrived with a status below 400
        std::string body;       // the body as UTF-8 text
        std::string error;      // why not, when not answered
    };
    using Done = std::function<void(const Reply&)>;

    ServerRequest();
    ~ServerRequest();  // waits for a request still on its way (at most the client's timeout)
    ServerRequest(const ServerRequest&) = delete;
    ServerRequest& operator=(const ServerRequest&) = delete;

    // Posts `data` to `path` of the server; `done` runs on the main thread in a later
    // frame, never inside this call.
    void post(platform::Component& owner, std::string_view path, HttpClients::Data data, Done done);
    // Tests: until every request made so far has been answered into the inbox.
    void waitIdle();

private:
    std::unique_ptr<platform::Worker> worker_;
};
