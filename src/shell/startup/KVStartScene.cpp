/*
 * Sets the title scene up, then guards the way out of it. IEOpen runs its set-up in one pass
 * without waiting and ends with the sign-in calls and the notices. After that a tap on start walks
 * startBtnTapped from the top: the first check that fails opens its panel or sends its request and
 * returns, so progress lives in the saved player data and a few flags, not in a step counter. Host
 * calls go out only after InitGP has found a host, and their answers are not awaited. finishStart
 * is the shared exit, reached from the tap or from the permission wait.
 */
#include "shell/startup/KVStartScene.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/cloud/KVTorVenCloudStore.h"
#include "shell/popouts/KVLostSaveNotice.h"
#include "shell/startup/KVSetupLanguage.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;
constexpr int kPopoutOrder = 901;
constexpr const char* kDefaultAnalyticsKey = "5c1a7e0f3b9d24e6a8f0c2d4";

bool isTorven() { return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN; }
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
}  // namespace

// The match is exact, so a name outside this list, or the blank one startAnalytics passes when
// there is no device service, becomes gp_other.
std::string KVStartScene::channelLabel(const std::string& systemLanguage) {
    if (systemLanguage == "English") return "gp_en";
    if (systemLanguage == "Japanese") return "gp_jp";
    if (systemLanguage == "Korean") return "gp_ko";
    if (systemLanguage == "Chinese (Simplified)") return "gp_cn";
    if (systemLanguage == "Chinese (Traditional)") return "gp_cnt";
    return "gp_other";
}

// Only the exact name English picks the first list; other languages, Japanese and Korean included,
// get the Chinese names. Both lists are built once and live on, so the returned reference stays
// valid.
const std::vector<std::string>& KVStartScene::randomNames(const std::string& language) {
    static const std::vector<std::string> english = {"William", "Henry", "Stephen", "Richard", "John", "Edward",
                                                     "Mary", "Elizabeth", "James", "Ann", "George", "Victoria",
                                                     "Anna", "Alice", "Katherine", "Maria", "Melody"};
    static const std::vector<std::string> chinese = {"亚历山大", "威廉", "亨利", "斯蒂芬", "理查", "约翰",
                                                     "爱德华", "玛丽", "伊丽莎白", "詹姆士", "安妮", "乔治",
                                                     "维多利亚", "路易", "安娜", "爱丽丝", "凯特琳", "玛丽亚"};
    return language == "English" ? english : chinese;
}

bool KVStartScene::checkWQLogin() const { return ZNGameManager::Instance().isWQLogin; }
bool KVStartScene::checkKindomNameExist() const { return !player().kingdomName().empty(); }
bool KVStartScene::spinnerShowing() const { return buttonStartLoading && buttonStartLoading->activeSelf(); }
bool KVStartScene::onPublisherPath() const { return isTorven() && !ZNGameManager::Instance().isTapTapVersion; }

void KVStartScene::startAnalytics() {
    auto& analytics = engine().services().analytics;
    if (!analytics) return;
    auto& device = engine().services().device;
    std::string key = engine().settings().getString("AnalyticsAppKey", kDefaultAnalyticsKey);
    analytics->start(key, channelLabel(device ? device->systemLanguage() : std::string()));
    analytics->event("af_activate", "");
}

platform::Sequence KVStartScene::IEOpen() {
    startAnalytics();
    settings().set_IsDebug(false);
    refreshLogo();
    refreshFire();
    if (auto* sound = ZNGameManager::Instance().audioManager.get()) sound->ChangeMusicTo("musicMapScene");
    if (engine().localization().currentLanguage() == KVSetupLanguage::kChineseSimplified) showDownloadCNVersion();
    loginGp();
    ZNGameManager::Instance().isUploadingWQData = false;
    KVLostSaveNotice::ShowIfNeeded();
    co_return;
}

void KVStartScene::refreshLogo() {
    const std::string& language = engine().localization().currentLanguage();
    bool english = language == KVSetupLanguage::kEnglish;
    if (logoImg) {
        // English in the TORVEN channel matches neither line and keeps the sprite the logo already
        // has. Otherwise index 1 is English, 2 is traditional Chinese outside TORVEN, and 0 serves
        // the rest, for example Japanese.
        if (english && !isTorven()) logoImg->sprite = logoSps[1];
        if (!english) logoImg->sprite = logoSps[language == KVSetupLanguage::kChineseTraditional && !isTorven() ? 2 : 0];
    }
    if (permissionEN) permissionEN->setActive(english);
    if (permissionCN) permissionCN->setActive(!english);
    if (kingdomNamePanel) kingdomNamePanel->setActive(false);
    if (kingdomSexPanel) kingdomSexPanel->setActive(false);
    // The publisher path offers the start button even without a kingdom name, because
    // startBtnTapped asks for the name there only after the account checks.
    if (checkKindomNameExist() || onPublisherPath()) {
        ShowButtonStart();
    } else {
        showNamePanel();
    }
    if (player().sex() == 0 && !isTorven() && kingdomSexPanel) kingdomSexPanel->setActive(true);
}

void KVStartScene::showDownloadCNVersion() {
    YWPopoutController::CreateDownloadCNVersionPopoutAlert(
        "", ZNGameManager::T("DOWNLOAD_CN_VERSION"), kPopoutOrder, true, Alert::ConfrimOrCancel,
        [](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            auto& e = platform::Engine::current();
            std::string url = e.settings().getString("shell.cnDownloadUrl");
            if (!url.empty() && e.services().device) e.services().device->openUrl(url);
        },
        "");
}

void KVStartScene::refreshFire() {
    if (fireEffect) fireEffect->setActive(settings().openSceneAnimPlayed() == 1);
}

void KVStartScene::showNamePanel() {
    if (kingdomNamePanel) kingdomNamePanel->setActive(true);
    if (kingdomNameHint) kingdomNameHint->setActive(false);
    // Lifts the lock confirmNameBtnTapped sets after storing a name; without this a panel shown
    // again would ignore its confirm button.
    nameConfirmed_ = false;
}

platform::Sequence KVStartScene::IEShowButtonStart() {
    if (buttonStartText) buttonStartText->setActive(false);
    if (platform::Object* spinner = buttonStartLoading.get()) {
        spinner->setActive(true);
        spinner->transform.rotationZ = 0;
        platform::tween::rotateZ(*spinner, -720, 5.0f);
    }
    co_await platform::waitSeconds(1.5f);
    if (buttonStartText) buttonStartText->setActive(true);
    // The turn is set for 5 seconds but the wait is 1.5, so the tween is still running and has to
    // be killed. Hiding the spinner also unlocks the start button, since startBtnTapped returns
    // while it shows.
    if (platform::Object* spinner = buttonStartLoading.get()) {
        platform::tween::kill(*spinner);
        spinner->setActive(false);
    }
}

void KVStartScene::getRandomNameBtnTapped() {
    const auto& names = randomNames(engine().localization().currentLanguage());
    if (inputField) inputField->setText(names[size_t(engine().random().Range(0, int(names.size())))]);
}

void KVStartScene::nextBtnTapped() {
    if (permissionPanel) UIEffectManager::Instance().hideAnimToTop(*permissionPanel);
    checkPermission();
}

void KVStartScene::hostCall(const std::string& method, const std::vector<std::string>& args) {
    if (InitGP()) engine().services().host->call(method, args);
}

void KVStartScene::checkPermission() {
    hostCall("checkPermission", {KVSetupLanguage::isChinese(engine().localization().currentLanguage()) ? "cn" : "en"});
}

bool KVStartScene::InitGP() {
    // Only success is remembered. A missing host is looked for again on each call, with an error
    // logged each time.
    if (hasActivity) return true;
    auto& host = engine().services().host;
    hasActivity = host && host->available();
    if (!hasActivity) platform::logError("KVStartScene: no host activity");
    return hasActivity;
}

void KVStartScene::loginGp() {
    if (settings().GPDontLogin()) return;
    if (auto& games = engine().services().games) games->signIn({});
    if (!InitGP()) return;
    engine().services().host->call("checkGoogleSupport");
    if (ifCheckPermission) engine().services().host->call("checkAllPermission", {"cn"});
}

void KVStartScene::loginWQ() { hostCall("loginBtnTapped", {""}); }
void KVStartScene::changeWQAccount() { hostCall("changeWQAccount", {""}); }

void KVStartScene::startBtnTapped() {
    if (spinnerShowing()) return;
    auto& gm = ZNGameManager::Instance();
    if (auto* sound = gm.audioManager.get()) sound->playStartButtonEffect();
    // With publisher true, the sex and name checks just below are skipped and made further down,
    // once the login and the cloud check are through.
    bool publisher = onPublisherPath();
    if (player().sex() == 0 && !publisher) {
        if (kingdomSexPanel) kingdomSexPanel->setActive(true);
        return;
    }
    if (!checkKindomNameExist() && !publisher) {
        showNamePanel();
        return;
    }
    if (settings().GPDontLogin()) {
        if (ifCheckPermission) {
            if (InitGP()) engine().services().host->call("checkAllPermission", {"cn"});
            // The host's answer is not waited for here: unless the flag is already set, the
            // coroutine allows it a second before choosing between finishing and the permission
            // notice.
            if (!isAllPermissionOK) {
                startCoroutine(IEShowPermissionPanel());
                return;
            }
        }
        startAnalytics();
    } else if (!isDeviceSupportGooglePlay) {
        // The alert can outlast this scene, so its handler holds a Ref and tests it before signing
        // in again. The tap ends here; the player has to tap start once more.
        platform::Ref<KVStartScene> self(this);
        YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("LOGIN_GP_BEFORE_GAME"), kPopoutOrder, true,
                                              Alert::ConfrimMessage, [self](YWPopoutController&, Answer a) {
                                                  if (a == Answer::OnConfirm && self) self->loginGp();
                                              }, "");
        return;
    }
    if (publisher) {
        if (!gm.isWQLogin) {
            loginWQ();
            return;
        }
        const std::string& account = KVGooglePlayManager::currentWQAccount();
        const std::string& saved = player().WQAccount();
        auto* check = torVenCloudStore.get();
        // For example, saved account A with current account B goes to the cloud check while
        // canEnterGameFlag is false. Equal, non-empty accounts skip it, and once the flag is true
        // a repeated tap passes.
        if ((saved.empty() || saved != account) && check && !check->canEnterGameFlag) {
            check->downloadData(); // it taps start again once it has decided
            return;
        }
        if (player().sex() == 0) {
            if (kingdomSexPanel) kingdomSexPanel->setActive(true);
            return;
        }
        if (!checkKindomNameExist()) {
            showNamePanel();
            return;
        }
        gm.lastWQLoginAccount = account;
        hostCall("enterGameSubmit");
        startAnalytics();
    }
    finishStart();
}

void KVStartScene::finishStart() {
    // While this flag is 0 the version content takes the place of the scene load, and leaving
    // takes another call once the flag has changed.
    if (settings().FirstTimeShowVersionContent201901() == 0) {
        ZNGameManager::Instance().popVersionContent();
        return;
    }
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene(settings().openSceneAnimPlayed() == 1 ? "HomeScene" : "new");
}

platform::Sequence KVStartScene::IEShowPermissionPanel() {
    co_await platform::waitSeconds(1.0f);
    // Read again after the wait, because the host may have answered meanwhile. With neither the
    // permission nor a panel nothing happens, and start can be tapped again.
    if (isAllPermissionOK) {
        startAnalytics();
        finishStart();
    } else if (permissionPanel) {
        UIEffectManager::Instance().showAnimFromTop(*permissionPanel);
    }
}
