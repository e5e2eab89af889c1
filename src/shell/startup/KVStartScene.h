#pragma once
// The title scene "Open": starts the run's outside services, shows the logo by language
// and offers the first-run steps (the ruler's sex, the kingdom's name); its start button
// walks the remaining steps and loads the opening story or the castle town.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

#include <array>
#include <string>
#include <string_view>

class KVGooglePlayManager;
class KVTorVenCloudStore;

class KVStartScene : public platform::Component {
public:
    platform::Ref<platform::Object> kingdomNamePanel, kingdomSexPanel;
    platform::Ref<platform::Object> kingdomNameHint;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Image> logoImg;
    std::array<std::string, 3> logoSps;
    platform::Ref<platform::Object> buttonStart, buttonStartText, buttonStartLoading;
    platform::Ref<platform::Object> permissionPanel, permissionCN, permissionEN;
    platform::Ref<platform::Object> fireEffect;
    platform::Ref<KVGooglePlayManager> googlePlay;
    platform::Ref<KVTorVenCloudStore> torVenCloudStore; // the publisher edition's cloud check
    bool ifCheckPermission = false;
    bool isDeviceSupportGooglePlay = false;
    bool isAllPermissionOK = false;
    bool hasActivity = false;  // m_ANObj

    void Start() override { startCoroutine(IEOpen()); }

    void startBtnTapped();
    void confirmNameBtnTapped();
    // The field at its length limit says so; below it the limit's hint goes again.
    void nameTyped(const std::string& text);
    void getRandomNameBtnTapped();
    void nextBtnTapped();
    void checkPermission();
    void loginGp();
    bool InitGP();
    void loginWQ();
    void changeWQAccount();
    void ShowButtonStart() { startCoroutine(IEShowButtonStart()); }
    bool checkSupportGPService() const { return isDeviceSupportGooglePlay; }
    bool checkAllGPPermission() const { return isAllPermissionOK; }
    bool checkWQLogin() const;
    bool checkKindomNameExist() const;
    void refreshLogo();
    void refreshFire();
    // The simplified-Chinese build is still in test: point the player to its package.
    void showDownloadCNVersion();

    platform::Sequence IEOpen();
    platform::Sequence IEShowButtonStart();
    platform::Sequence IEShowPermissionPanel();

    // The typed name made safe to store and show: trimmed, without control characters,
    // invisible format characters (direction marks, tag characters) or the rich-text
    // brackets, at most `limit` characters (0: no limit). Empty when nothing is left.
    static std::string cleanKingdomName(std::string_view typed, int limit);
    static constexpr int kNameLimit = 12;  // characters of a kingdom name
    // Whether cleaning takes out more than the blanks around the name.
    static bool cleaningChangesName(std::string_view typed, int limit);
    // "gp_en", "gp_jp", "gp_ko", "gp_cn", "gp_cnt" or "gp_other".
    static std::string channelLabel(const std::string& systemLanguage);
    static const std::vector<std::string>& randomNames(const std::string& language);

    // Registers the scene "Open".
    static void registerScene(platform::Engine& engine);

private:
    bool spinnerShowing() const;
    bool onPublisherPath() const;
    void startAnalytics();
    void showNamePanel();
    void finishStart();
    void hostCall(const std::string& method, const std::vector<std::string>& args = {});
    void showNameHint(const char* term);
    std::string drawableName(const std::string& name);

    // The name is stored and its panel is fading: further confirms send nothing.
    bool nameConfirmed_ = false;
};
