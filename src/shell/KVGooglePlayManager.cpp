/*
 * Turns the host activity's answers into flags and an account id that the rest of the game can
 * read. Awake names the object and routes each answer to that name, and the handlers set up in the
 * constructor then record the result. Requests go the other way, through InitGP, which checks that
 * the host is available.
 */
#include "shell/KVGooglePlayManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "shell/KVStartScene.h"
#include "shell/ZNGameManager.h"

namespace {
struct PublisherAccount {
    std::string id;
};
// These names must match those given to answer() in the constructor, since only the ones listed
// here are routed to this object.
constexpr const char* kAnswers[] = {"LoginSuccess", "LoginFail", "WQLoginSuccess", "WQLoginFail",
                                    "CheckPermissionSuccess", "CheckPermissionFail"};
}  // namespace

std::string& KVGooglePlayManager::currentWQAccount() {
    // The id lives in the engine's state, not in the component, so it can be read without an
    // instance.
    return platform::Engine::current().state<PublisherAccount>().id;
}

KVGooglePlayManager::KVGooglePlayManager() {
    answer("LoginSuccess", [this](const std::string&) { LoginSuccess(); });
    answer("LoginFail", [this](const std::string&) { LoginFail(); });
    answer("WQLoginSuccess", [this](const std::string& id) { WQLoginSuccess(id); });
    answer("WQLoginFail", [this](const std::string&) { WQLoginFail(); });
    answer("CheckPermissionSuccess", [this](const std::string&) { CheckPermissionSuccess(); });
    answer("CheckPermissionFail", [this](const std::string&) { CheckPermissionFail(); });
}

void KVGooglePlayManager::Awake() {
    gameObject().setName(kObjectName);
    if (auto& host = engine().services().host)
        for (const char* a : kAnswers) host->route(a, kObjectName);
}

void KVGooglePlayManager::LoginSuccess() {
    // The device and permission answers have nowhere to go without a start scene and are then
    // dropped.
    if (startScene) startScene->isDeviceSupportGooglePlay = true;
}
void KVGooglePlayManager::LoginFail() {
    if (startScene) startScene->isDeviceSupportGooglePlay = false;
}
void KVGooglePlayManager::WQLoginSuccess(const std::string& userId) {
    currentWQAccount() = userId;
    ZNGameManager::Instance().isWQLogin = true;
}
void KVGooglePlayManager::WQLoginFail() { ZNGameManager::Instance().isWQLogin = false; }
void KVGooglePlayManager::CheckPermissionSuccess() {
    if (startScene) startScene->isAllPermissionOK = true;
}
void KVGooglePlayManager::CheckPermissionFail() {
    if (startScene) startScene->isAllPermissionOK = false;
}

bool KVGooglePlayManager::InitGP() {
    // Success is remembered and not checked again; a failed check is repeated on the next call.
    if (hasActivity) return true;
    auto& host = engine().services().host;
    hasActivity = host && host->available();
    if (!hasActivity) platform::logError("KVGooglePlayManager: no host activity");
    return hasActivity;
}

void KVGooglePlayManager::loginWQ() {
    if (InitGP()) engine().services().host->call("loginBtnTapped", {""});
}
