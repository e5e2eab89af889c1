#pragma once
// The account page of the settings panel: the games-service sign-in, the cloud upload
// and download of the save with their cool-downs, and the login by phone code.
//
// Cloud answers reach the main thread through the engine's inbox (dropped once the page
// is gone) and only set the hand-over values and one flag; Update handles the first
// flag set, in a fixed order, one a frame. While a request runs (the overlay is up)
// further taps on the page are ignored.
//
// Built by buildAccountPage under a settings panel object (see KVSaveManager_Build.cpp
// for the paths); openAccountPanel is a stand-alone settings panel holding only it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/services/cloud_store.h"

#include <optional>
#include <string>

namespace platform {
class GamesService;
class InputField;
class Image;
class Object;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVCountDown;
class KVInvitePanel;
class KVReddotInvite;
class KVSettingPanel;

class KVSaveManager : public platform::Component {
  public:
    // The tab images of the settings panel that owns the page; made here when absent.
    struct Tabs {
        platform::Ref<platform::Image> basic, account;
    };
    static constexpr const char* kDebugAccountId = "vantorels-dev-0001";

    static KVSaveManager& buildAccountPage(platform::Object& settingPanel, Tabs tabs = {});
    static KVSaveManager& openAccountPanel(platform::Engine& engine);
    // The invitation badge in a button's corner, hidden until checked.
    static KVReddotInvite& inviteBadge(platform::Object& button);
    // Binds the settings panel's cool-down hook and the invitation badge's cloud hooks.
    static void bindHooks(platform::Engine& engine);

    // Transfer members.
    std::string UserUniqId;
    bool isDebugAccount = false; // developer builds only
    std::string TEST_USER_UPLAD_NAME = "merrow00001";
    platform::Ref<platform::Object> loadingPanel;
    platform::Ref<platform::Text> loadingText;
    platform::Ref<KVCountDown> uploadCD, downloadCD;
    std::string lastUploadTime, versionCloud;
    std::optional<platform::CloudRecord> gameDataFetched;
    bool uploadDataSuccessFlag = false, downloadDataFailFlag = false, getLastUploadTimeSuccess = false,
         getLastUploadTimeFail = false, savingData = false, gotoDownLoadFlag = false;
    // Invitation members: the cloud's values, copied to the panel by Update only.
    platform::Ref<KVInvitePanel> invitePanel;
    platform::Ref<KVBasicRedDotController> redDotController;
    platform::Ref<KVSettingPanel> settingPanel;
    int inviteNum = 0, inviteRewardGetNum = 0;
    std::string myInviteCode, inviterCode;
    int inviteRewardGemNum = 500;
    bool inviteOpenState = false;
    int inviteRewardRow = 0; // the reward row (1 to 6) the store granted last
    bool inviteDataSuccessFlag = false, inviterCodeExistFlag = false, inviterCodeSuccessFlag = false,
         inviteRewardAddNumSuccessFlag = false, inviteOpenDataSuccess = false;
    std::optional<bool> phoneVerifyAnswer; // none: nothing handed over; false also for a failure

    // Panel members.
    platform::Ref<platform::Object> loginBtn, accountBtn, savePanel, loginPanel;
    platform::Ref<platform::Text> accountText, accountTitle, phoneHintText, codeHintText;
    platform::Ref<platform::InputField> phoneText, codeText; // as typed
    bool showSavePanel = true;
    platform::Ref<platform::Image> basicSettingImg, accountSettingImg;
    std::string btSprites[2] = {"Sprites/UI/tab_off", "Sprites/UI/tab_on"}; // the open page's tab is on
    platform::Ref<KVCountDown> getCodeCD, inviteBtn;

    void Start() override;
    void Update() override;

    bool isPlayerLogin() const;
    std::string getUserUniqId();

    // Transfer.
    void uploadBtnTapped();
    void checkUserLogInStateToUpload();
    void uploadData();
    void downloladBtnTapped();
    void checkLastUploadDataTime();
    void checkUserLogInStateToDownload();
    void downloadData();
    void goToDownload();
    void savePlayerPrefsData(const std::string& save, const int (&settings)[8]);
    void showLoading();
    void hideLoading();
    bool requestRunning() const;
    void popOutMsg(const std::string& text);
    void popUploadSuccessMsg();
    void popOutFailMsg();
    void createGetDownloadTimePopout();
    void createNoDownloadTimePopout();
    void registerUser();
    void testUpload();
    void DEBUG_SAVE_GDEData();

    // Pages and sign-in.
    void checkUserLogInState();
    void refreshSavePanelState();
    void basicSettingBtnTapped();
    void accountSettingBtnTapped();
    void loginBtnTapped();
    void login();
    void HandleAction(bool success);
    void logoutBtnTapped();

    // Invitations.
    void checkInviteOpenState();
    void inviteBtnTapped();
    void inputInviterCode(const std::string& code);
    void setInviterCode();
    void addInviteNum();
    void getGem(int num);
    static std::string GetRandomInviteCode();
    static constexpr int kCodeDraws = 5; // a code another record holds is drawn again, so often

    // Phone login.
    void showLoginPanel();
    void closeLoginPanel();
    void getCodeBtnTapped();
    bool checkPhoneRight() const;
    bool checkCodeRight() const;
    void loginByPhone();
    static bool phoneRule(const std::string& text);
    static bool codeRule(const std::string& text);

  private:
    platform::GamesService* games() const;
    platform::CloudStore& cloud() const;
    // Made on the main thread, called from any: runs fn on the main thread later, unless
    // this page is gone by then. Cloud completions reach the page through it alone.
    using Knock = std::function<void(std::function<void(KVSaveManager&)>)>;
    Knock knocker();
    bool handleTransferFlag();
    bool handleInviteFlag();
    void storeInviteCode(platform::CloudRecord record, int drawsLeft);
    void callInviteFunction(const std::string& name, nlohmann::json params,
                            std::function<void(KVSaveManager&, const nlohmann::json&)> answered);
    void handlePhoneAnswer();
    void onUploadStored();
    void onRecordFetched();
};
