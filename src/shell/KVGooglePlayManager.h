#pragma once
// The object the host activity answers for sign-ins and permissions: it stores what the
// host reports for the title's start button. The account-switch upload comes with the
// cloud copy.
#include "platform/engine/component.h"

#include <string>

class KVStartScene;

class KVGooglePlayManager : public platform::Component {
public:
    static constexpr const char* kObjectName = "KVGooglePlayManager";

    platform::Ref<KVStartScene> startScene;
    bool hasActivity = false;  // m_ANObj: the host activity, once found

    KVGooglePlayManager();
    void Awake() override;

    void LoginSuccess();
    void LoginFail();
    void WQLoginSuccess(const std::string& userId);
    void WQLoginFail();
    void CheckPermissionSuccess();
    void CheckPermissionFail();

    bool InitGP();
    void loginWQ();

    // The publisher account id reported at the last successful sign-in of this run.
    static std::string& currentWQAccount();
};
