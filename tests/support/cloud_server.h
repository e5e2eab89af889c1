#pragma once
// The cloud server that scripts/cloud-server runs for the networked suites (a CTest
// fixture starts it before them and stops it after): where it is and where its SMS
// codes go. It holds no key a client has: installations bring their own (identity.h).
#include "platform/services/server_cloud_store.h"

#include <memory>
#include <string>

struct CloudServer {
    std::string url, appId, smsOutbox;
};

// Read from the file the start script writes; throws, naming the file, when the server
// is not running: a networked test fails then, it never skips.
const CloudServer& cloudServer();
std::shared_ptr<platform::ServerCloudStore> serverStore();
// The last code the server handed to its SMS outbox for that number; empty when none.
std::string outboxCode(const std::string& phone);
