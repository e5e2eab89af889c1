/*
 * Finds the running test server through a file of KEY=value lines, then offers a store connected
 * to it and the SMS codes it wrote. The file is read at the first call and the result shared from
 * then on, while the SMS outbox is read anew at each call.
 */
#include "support/cloud_server.h"

#include "platform/services/curl_http.h"

#include <fstream>
#include <stdexcept>

const CloudServer& cloudServer() {
    // Initialised once, even with several threads calling. If the lambda throws, the static stays
    // uninitialised and the next call tries again.
    static const CloudServer server = [] {
        const char* file = VANTORELS_CLOUD_ENV;
        std::ifstream in(file);
        if (!in) throw std::runtime_error(std::string("the cloud server is not running: no ") + file);
        CloudServer s;
        for (std::string line; std::getline(in, line);) {
            // Splits at the first equals sign, so a value may contain more of them.
            auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "CLOUD_URL") s.url = value;
            else if (key == "CLOUD_APP_ID") s.appId = value;
            else if (key == "CLOUD_SMS_OUTBOX") s.smsOutbox = value;
        }
        // Only the URL is required here; the other two may stay empty.
        if (s.url.empty()) throw std::runtime_error(std::string("incomplete: ") + file);
        return s;
    }();
    return server;
}

std::shared_ptr<platform::ServerCloudStore> serverStore() {
    const auto& s = cloudServer();
    // A test machine running many suites at once can hold a request far longer than a
    // player's network would: the tests wait a minute, not the game's ten seconds.
    return std::make_shared<platform::ServerCloudStore>(std::make_shared<platform::CurlHttp>(),
                                                        platform::ServerCloudOptions{s.url, s.appId, 60000});
}

std::string outboxCode(const std::string& phone) {
    std::ifstream in(cloudServer().smsOutbox);
    std::string prefix = "to " + phone + ": your verification code is ", code;
    // Later matches overwrite earlier ones, so the newest code wins.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) code = line.substr(prefix.size());
    return code;
}
