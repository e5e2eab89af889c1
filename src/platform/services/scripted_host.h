#pragma once
// A host that answers from a table: each known method has a handler that gives the
// answers (name and text) to send back. Answers are posted to the main thread and
// delivered there as by-name messages to the object routed for each answer name.
#include "platform/services/host_activity.h"
#include "platform/services/main_thread.h"

#include <functional>
#include <map>
#include <mutex>

namespace platform {

struct HostAnswer {
    std::string name;
    std::string arg;
};

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class ScriptedHost : public HostActivity {
public:
    using Handler = std::function<std::vector<HostAnswer>(const std::vector<std::string>& args)>;
    using QueryHandler = std::function<std::string(const std::string& arg)>;
    // Delivers one by-name message; false when no component answers it.
    using Send = std::function<bool(const std::string& object, const std::string& method, const std::string& arg)>;

    ScriptedHost(PostToMain post, Send send);

    bool available() const override;
    bool offers(const std::string& method) const override;  // a method with an answer
    void call(const std::string& method, const std::vector<std::string>& args = {}) override;
    std::string query(const std::string& function, const std::string& arg) override;
    void route(const std::string& answer, const std::string& objectName) override;

    void setAvailable(bool available);
    void setAnswer(const std::string& method, Handler handler);
    void setAnswer(const std::string& method, std::vector<HostAnswer> answers);  // fixed answers
    void removeAnswer(const std::string& method);
    void setQuery(const std::string& function, QueryHandler handler);
    // The host speaking on its own (a switch of account in its own screen, say).
    void answerNow(const HostAnswer& answer);

    std::vector<HostCall> calls() const;
    std::vector<HostCall> calls(const std::string& method) const;

private:
    void deliver(std::vector<HostAnswer> answers);

    PostToMain post_;
    Send send_;
    mutable std::mutex mutex_;
    bool available_ = true;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, QueryHandler> queries_;
    std::map<std::string, std::string> routes_;
    std::vector<HostCall> calls_;
};

// Answers the host calls the game makes the way a phone's host would, on this machine:
// payments succeed, sharing finishes, permissions are granted, the publisher login
// succeeds with `accountId`. Gift codes are not offered: the game checks them with the
// maker's server itself. `quit` ends the run.
class DesktopHost final : public ScriptedHost {
public:
    DesktopHost(PostToMain post, Send send, std::string accountId, std::function<void()> quit);
    // The price list that "GetProducts" answers with, in order.
    void setProducts(std::vector<std::pair<std::string, std::string>> idAndPrice);

private:
    std::mutex productsMutex_;
    std::vector<std::pair<std::string, std::string>> products_;
    std::vector<std::string> bought_;
};

// For tests: answers nothing until told; delivers on the current engine.
class FakeHostActivity final : public ScriptedHost {
public:
    FakeHostActivity();
};

}  // namespace platform
