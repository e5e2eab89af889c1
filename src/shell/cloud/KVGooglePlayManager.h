#pragma once
// The object the host activity answers for sign-ins, permissions and account switches:
// it stores what the host reports for the title's start button, and when the player
// switches the publisher account during play it uploads the current account's save and
// goes back to the title.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

class KVStartScene;

class KVGooglePlayManager : public platform::Component {
public:
    static constexpr const char* kObjectName = "KVGooglePlayManager";

    platform::Ref<KVStartScene> startScene;
    bool hasActivity = false;  // m_ANObj: the host activity, once found
    platform::Ref<platform::Object> loadingPanel;
    bool isUploading = false;  // a switch is being handled: later requests are ignored
    bool uploadDataSuccessFlag = false;
    bool uploadDataFailFlag = false;

    KVGooglePlayManager();
    void Awake() override;

    void LoginSuccess();
    void LoginFail();
    void WQLoginSuccess(const std::string& userId);
    void WQLoginFail();
    void CheckPermissionSuccess();
    void CheckPermissionFail();
    void SwitchToOpenScene();
    void uploadData();
    void Update() override;
    void showLoading();
    void hideLoading();
    void popOutMsg(const std::string& text);

    bool InitGP();
    void loginWQ();

    // The publisher account id reported at the last successful sign-in of this run.
    static std::string& currentWQAccount();
    // Gives the town, the level and the first-run story theirs, with a loading overlay.
    static void addToEveryScene(platform::Engine& engine);
};
