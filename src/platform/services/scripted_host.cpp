/*
 * Plays the device host from tables of callables, so the game's calls get answers without a phone.
 * A call is recorded, its handler is looked up and run on the caller's thread, and deliver() then
 * finds the routed object for each named answer and queues the message through post_. The desktop
 * host fills the table in its constructor, while the fake one starts with it empty. Tables, routes
 * and the call log share mutex_, which is released before a handler, post_ or send_ runs. A route
 * must be set before its answer is delivered, or that answer is dropped with a warning.
 */
#include "platform/services/scripted_host.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace platform {

ScriptedHost::ScriptedHost(PostToMain post, Send send) : post_(std::move(post)), send_(std::move(send)) {}

bool ScriptedHost::available() const {
    std::lock_guard lock(mutex_);
    return available_;
}

bool ScriptedHost::offers(const std::string& method) const {
    std::lock_guard lock(mutex_);
    return available_ && handlers_.count(method) != 0;
}

void ScriptedHost::setAvailable(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
}

void ScriptedHost::call(const std::string& method, const std::vector<std::string>& args) {
    // The handler is copied under the lock and run after it is released. mutex_ is not recursive,
    // so a handler that called setAnswer() or route() on this host would otherwise deadlock.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (!available_) {
            logWarning("host: not available; call ", method, " dropped");
            return;
        }
        // Calls to unknown methods are recorded too; those made while the host is unavailable are
        // not.
        calls_.push_back({method, args});
        auto it = handlers_.find(method);
        if (it != handlers_.end()) handler = it->second;
    }
    // Arguments may carry codes or account names: only the method is logged.
    if (!handler) {
        logWarning("host: unknown method ", method, "; no answer");
        return;
    }
    logInfo("host: ", method);
    deliver(handler(args));
}

// Unlike call(), this neither checks available_ nor records anything; an unknown function gives an
// empty string.
std::string ScriptedHost::query(const std::string& function, const std::string& arg) {
    QueryHandler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = queries_.find(function);
        if (it != queries_.end()) handler = it->second;
    }
    return handler ? handler(arg) : std::string();
}

// A second route for the same answer replaces the first, and an empty object name counts as no
// route in deliver().
void ScriptedHost::route(const std::string& answer, const std::string& objectName) {
    std::lock_guard lock(mutex_);
    routes_[answer] = objectName;
}

void ScriptedHost::setAnswer(const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[method] = std::move(handler);
}

void ScriptedHost::setAnswer(const std::string& method, std::vector<HostAnswer> answers) {
    setAnswer(method, [answers](const std::vector<std::string>&) { return answers; });
}

void ScriptedHost::removeAnswer(const std::string& method) {
    std::lock_guard lock(mutex_);
    handlers_.erase(method);
}

void ScriptedHost::setQuery(const std::string& function, QueryHandler handler) {
    std::lock_guard lock(mutex_);
    queries_[function] = std::move(handler);
}

// Skips the handlers, the availability check and the call log, but still needs a route for the
// answer's name.
void ScriptedHost::answerNow(const HostAnswer& answer) { deliver({answer}); }

std::vector<HostCall> ScriptedHost::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<HostCall> ScriptedHost::calls(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<HostCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void ScriptedHost::deliver(std::vector<HostAnswer> answers) {
    for (auto& a : answers) {
        if (a.name.empty()) continue;
        std::string object;
        {
            std::lock_guard lock(mutex_);
            auto it = routes_.find(a.name);
            if (it != routes_.end()) object = it->second;
        }
        if (object.empty()) {
            logWarning("host: answer ", a.name, " has no receiving object");
            continue;
        }
        // The task owns copies of the sender and the strings and does not capture `this`, so it
        // can run after the host is gone. Moving `a` is fine because the vector was taken by
        // value.
        post_([send = send_, object, a = std::move(a)] {
            if (!send(object, a.name, a.arg)) logWarning("host: answer ", a.name, " reached nobody at ", object);
        });
    }
}

DesktopHost::DesktopHost(PostToMain post, Send send, std::string accountId, std::function<void()> quit)
    : ScriptedHost(post, std::move(send)) {
    using Args = const std::vector<std::string>&;
    auto arg = [](Args a, size_t i) { return i < a.size() ? a[i] : std::string(); };
    // Both payment methods share this handler: {"gem"} records the purchase and answers PaySuccess
    // with "gem", while a missing or empty id answers PayFail and records nothing.
    auto pay = [this, arg](Args a) -> std::vector<HostAnswer> {
        std::string id = arg(a, 0);
        if (id.empty()) return {{"PayFail", ""}};
        std::lock_guard lock(productsMutex_);
        bought_.push_back(id);
        return {{"PaySuccess", id}};
    };
    setAnswer("BuyProduct", pay);
    setAnswer("onPay", pay);
    setAnswer("GetProducts", [this](Args) -> std::vector<HostAnswer> {
        std::lock_guard lock(productsMutex_);
        std::string list;
        // Every price is followed by a comma, the last one too: (a, 1) and (b, 2) give "a,1,b,2,".
        for (const auto& [id, price] : products_) list += id + "," + price + ",";
        return {{"Products", list}};
    });
    setAnswer("GetPurchases", [this](Args) -> std::vector<HostAnswer> {
        std::lock_guard lock(productsMutex_);
        if (bought_.empty()) return {{"RestoreFailed", ""}};
        std::string list;
        // Here commas only separate, so a and b give "a,b". An id bought twice is listed twice.
        for (const auto& id : bought_) list += (list.empty() ? "" : ",") + id;
        return {{"RestoreSuccess", list}};
    });
    setAnswer("ShareApp", std::vector<HostAnswer>{{"ShareResult", "Finished"}});
    setAnswer("QuitGame", [quit](Args) {
        if (quit) quit();
        return std::vector<HostAnswer>{};
    });
    // An empty answer list still makes the method known: offers() is true and call() does not
    // warn, yet nothing is posted.
    setAnswer("RateApp", std::vector<HostAnswer>{});
    setAnswer("GetPermission", [arg](Args a) { return std::vector<HostAnswer>{{"CheckPermissionSuccess", arg(a, 1)}}; });
    setAnswer("checkPermission", std::vector<HostAnswer>{{"CheckPermissionSuccess", ""}});
    setAnswer("checkAllPermission", std::vector<HostAnswer>{{"CheckPermissionSuccess", ""}});
    setAnswer("checkGoogleSupport", std::vector<HostAnswer>{{"LoginSuccess", ""}});
    setAnswer("loginBtnTapped", std::vector<HostAnswer>{{"WQLoginSuccess", accountId}});
    setAnswer("changeWQAccount", std::vector<HostAnswer>{{"SwitchToOpenScene", ""}});
    // Quitting goes through the inbox too, so the exit answer is still delivered.
    setAnswer("exitWQ", [quit, post](Args) {
        if (quit) post(quit);
        return std::vector<HostAnswer>{{"ExitSummit", ""}};
    });
    setAnswer("CheckVideoAdsReady", std::vector<HostAnswer>{{"ALI_SetVideoAdsReady", ""}});
    setAnswer("ShowVideoAds", std::vector<HostAnswer>{{"ALI_AdsComplete", ""}});
    setAnswer("ShowInsertAds", std::vector<HostAnswer>{});
    for (const char* report : {"enterGameSubmit", "createRoleSubmit", "crossDimensionSubmit", "exitGameSubmit"})
        setAnswer(report, std::vector<HostAnswer>{});
}

void DesktopHost::setProducts(std::vector<std::pair<std::string, std::string>> idAndPrice) {
    std::lock_guard lock(productsMutex_);
    products_ = std::move(idAndPrice);
}

FakeHostActivity::FakeHostActivity()
    : ScriptedHost(postToCurrentEngine(), [](const std::string& object, const std::string& method, const std::string& arg) {
          // The engine is looked up when the message is delivered. With none running the result is
          // false, which deliver() logs as reaching nobody.
          auto* e = Engine::currentOrNull();
          return e && e->sendMessage(object, method, arg);
      }) {}

}  // namespace platform
