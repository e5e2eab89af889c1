// The settings panel's operations. The switches are saved with the settings record and
// take effect at once; the feedback reward is given once.
#include "shell/pages/KVSettingPanel.h"

#include "foundations/DecimalText.h"
#include "platform/engine/engine.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <array>
#include <cmath>

namespace {
using Alert = YWPopoutController::AlertType;
using Answer = YWPopoutController::ActionType;

// The record is dereferenced without a check, so the data manager must hold its settings before
// any operation here runs.
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }

// A dimmed button alone reads as pressed, not as off: the switch says its state in words too.
void setSwitch(platform::Image* image, bool on) {
    // A missing image skips the whole switch, its words included, because the "State" child is
    // looked up beneath that image's object.
    if (!image) return;
    // Off keeps the white tint but drops alpha to 125 of 255, about half transparent.
    image->color = on ? platform::Color::white() : platform::Color::rgba8(255, 255, 255, 125);
    if (platform::Object* state = image->gameObject().find("State"))
        if (auto* t = state->getComponent<platform::Text>()) {
            t->text = ZNGameManager::T(on ? "ON" : "OFF");
            t->color = on ? platform::Color::rgba8(150, 255, 140) : platform::Color::rgba8(200, 200, 210);
        }
}
} // namespace

// The hooks hang on the engine and not on a panel, so they can be bound before a panel exists.
KVSettingPanel::Hooks& KVSettingPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

// The reward is given once, so the button disappears as soon as the saved feedback flag is set.
// FeedbackBtnTapped hides it at once in the running panel, and this covers later starts.
void KVSettingPanel::Start() {
    if (FeedBackBtn) FeedBackBtn->setActive(!settings().feedback());
}

// Brings every part up to date from saved data. It does not activate the panel's object, which
// build leaves inactive.
void KVSettingPanel::initSettingPanel() {
    refreshMusicState();
    refreshBackHomeState();
    refreshHapticTouchBtnState();
    refreshKindomName();
    if (DebugButton) DebugButton->setActive(settings().IsDebug());
    auto& h = hooks(engine());
    // Both the button and the hook may be absent. The hook is tested first because it is called
    // directly.
    for (auto* cd : {uploadCD.get(), downloadCD.get()})
        if (cd && h.initCountDown.bound()) h.initCountDown(*cd);
    for (auto* dot : {inviteRedDot1.get(), inviteRedDot2.get()})
        if (dot) dot->CheckRedDot();
}

// The slot must be assigned before this call for the page to move. Without a slot the page keeps
// its parent but is still remembered in accountPage.
void KVSettingPanel::setAccountPage(platform::Object& page) {
    if (platform::Object* slot = accountSlot.get()) page.setParent(slot);
    accountPage = page;
}

// The saved flag is flipped first, since the refresh reads it back to draw the switch and to set
// the audio.
void KVSettingPanel::musicBtnTapped() {
    settings().set_isMusicOn(!settings().isMusicOn());
    refreshMusicState();
}

void KVSettingPanel::soundEffectBtnTapped() {
    settings().set_isSoundEffectOn(!settings().isSoundEffectOn());
    refreshMusicState();
}

void KVSettingPanel::hapticTouchBtnTapped() {
    settings().set_enableHapticTouch(!settings().enableHapticTouch());
    refreshHapticTouchBtnState();
}

// Redraws both audio switches and then passes the state on to the game manager. As
// initSettingPanel calls this too, preparing the panel also reapplies the sound state.
void KVSettingPanel::refreshMusicState() {
    setSwitch(musicImage.get(), settings().isMusicOn());
    setSwitch(soundImage.get(), settings().isSoundEffectOn());
    ZNGameManager::Instance().UpdateMusicAndSoundState();
}

void KVSettingPanel::refreshHapticTouchBtnState() {
    // The two haptic images change together or not at all. The layout from build points both at
    // the same button image, so there the second call merely repeats the first.
    if (!hapticImage || !hapticBgImage) return;
    setSwitch(hapticImage.get(), settings().enableHapticTouch());
    setSwitch(hapticBgImage.get(), settings().enableHapticTouch());
}

void KVSettingPanel::refreshBackHomeState() {
    const platform::Scene* scene = engine().scenes().activeScene();
    // With no active scene the name is empty, which hides the way home like any scene other than
    // "GameScene".
    const std::string name = scene ? scene->name() : std::string();
    platform::logInfo("Current Scene Name:", name);
    if (backHomeBtn) backHomeBtn->setActive(name == "GameScene");
}

// Leaves the level only after a confirmed alert. The handler captures nothing from the panel, so
// it does not matter whether the panel still exists when the answer comes.
void KVSettingPanel::backHomeBtnTapped() {
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("BACK_HOME_HINT"), kSortingOrder, true, Alert::ConfrimOrCancel,
        [](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            // Cleared before LoadScene, so a name left by an earlier load is not in place when
            // this one starts.
            YWLoadingSceneController::loadingScenePreAnimationName() = "";
            YWLoadingSceneController::LoadScene("HomeScene");
            auto& gm = ZNGameManager::Instance();
            // These two values sit in the game manager and not in the scene, so they are set by
            // hand for the return home.
            gm.goldRate = 1;
            gm.isShowInteAds = true;
        },
        "con");
}

// Dimension 0 gives an empty label. In English, 7 gives "7 " followed by the translated word, the
// space coming from getKindomDimension.
std::string KVSettingPanel::generationText() const {
    const int d = ZNDataManager::Instance().GetDimension();
    return d == 0 ? std::string() : getKindomDimension(d) + ZNGameManager::T("Generation");
}

void KVSettingPanel::refreshKindomName() {
    if (kingdomNamePart1) kingdomNamePart1->text = ZNDataManager::Instance().playerData->kingdomName();
    if (kingdomNamePart2) kingdomNamePart2->text = generationText();
}

void KVSettingPanel::showPlayerInfoPanel() {
    if (!playerInfoPanel) return;
    // Full scale is set before the fade, so a scale left on the panel cannot carry over into this
    // showing.
    playerInfoPanel->transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(*playerInfoPanel);
    refreshPlayerInfoText();
}

void KVSettingPanel::hidePlayerInfoPanel() {
    if (playerInfoPanel) UIEffectManager::Instance().hideAnimFadeOut(*playerInfoPanel);
}

std::string KVSettingPanel::minutesText(int seconds) {
    // Hundredths of a minute, halves to even.
    const auto hundredths = int64_t(std::nearbyint(double(seconds) / 60.0 * 100.0));
    std::string out = decimalText(hundredths / 100);
    const int64_t frac = std::abs(hundredths % 100);
    if (frac != 0) {
        out += '.';
        // The tenths digit is written even when it is zero: 63 seconds is 105 hundredths and reads
        // "1.05". Only a zero in the last place is dropped.
        out += char('0' + frac / 10);
        if (frac % 10 != 0) out += char('0' + frac % 10);
    }
    return out;
}

// Labels and values are two separate texts matched purely by line: play time, battles, highest
// level. A line added or moved in one must be added or moved in the other.
void KVSettingPanel::refreshPlayerInfoText() {
    using GM = ZNGameManager;
    auto& dm = ZNDataManager::Instance();
    if (playerInfoText)
        playerInfoText->text =
            GM::T("PlayerGameTime") + "：\n" + GM::T("PlayerBattleTimes") + "：\n" + GM::T("PlayerMaxPassLevel") + "：\n";
    if (playerInfoText2)
        playerInfoText2->text = minutesText(dm.GetPlayerOnlineTime()) + GM::T("MINUTE") + "\n" +
                                decimalText(settings().battleTimes()) + "\n" + decimalText(dm.GetMaxPassLevel()) + "\n";
    if (kingdomNameInfo1) kingdomNameInfo1->text = dm.playerData->kingdomName();
    if (kingdomNameInfo2) kingdomNameInfo2->text = generationText();
}

void KVSettingPanel::openStorePage() {
    auto& e = engine();
    // The address can be replaced through the engine's settings, and the store's general page is
    // the fallback. Without a device service nothing opens.
    const std::string url = e.settings().getString(kStorePageKey, "https://play.google.com/store/apps");
    if (e.services().device) e.services().device->openUrl(url);
}

void KVSettingPanel::FeedbackBtnTapped() {
    // Once the reward has been given, a tap goes straight to the store without asking.
    if (settings().feedback()) {
        openStorePage();
        return;
    }
    // The alert can be answered after the panel is gone, so the handler holds a Ref and gives
    // nothing when it comes back null.
    platform::Ref<KVSettingPanel> self(*this);
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T("FeedbackInfo"), kSortingOrder, true, Alert::ConfrimMessage,
        [self](YWPopoutController&, Answer a) {
            KVSettingPanel* panel = self.get();
            // A second alert answered after the first gave the reward gives nothing more.
            if (a != Answer::OnConfirm || !panel || settings().feedback()) return;
            panel->openStorePage();
            ZNDataManager::Instance().ChangeGem(kFeedbackGems);
            if (panel->FeedBackBtn) panel->FeedBackBtn->setActive(false);
            // This flag closes the reward: the check above, the direct path to the store and Start
            // all depend on it.
            settings().set_feedback(true);
        },
        "");
}

void KVSettingPanel::VersionContentBtnTapped() { ZNGameManager::Instance().popVersionContent(); }

// The help panel takes the place of the settings panel. It must not be a child of this one, or
// hiding this would hide it too. The game stays paused while it is open.
void KVSettingPanel::introBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (introPanel) UIEffectManager::Instance().showAnimFadeIn(*introPanel);
    ZNGameManager::Instance().isGamePaused = true;
}

// Closing the help resumes the game and does not bring the settings panel back.
void KVSettingPanel::introCloseBtnTapped() {
    if (introPanel) UIEffectManager::Instance().hideAnimFadeOut(*introPanel);
    ZNGameManager::Instance().isGamePaused = false;
}

void KVSettingPanel::closeBtnTapped() {
    ZNGameManager::Instance().isGamePaused = false;
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

// Anything outside 0 to 9 gives an empty string, so the array is never read out of bounds.
std::string KVSettingPanel::getChar(int i) {
    static constexpr std::array<const char*, 10> numerals = {"零", "一", "二", "三", "四",
                                                             "五", "六", "七", "八", "九"};
    return i >= 0 && i < 10 ? numerals[size_t(i)] : "";
}

// Builds the numeral from hundreds, tens and units. 35 gives "三十五", 110 gives "一百一十", 105 gives
// "一百零五" and 200 stops after "二百". Outside 0 to 999 plain digits are used.
std::string KVSettingPanel::getKindomDimension(int d) {
    std::string out;
    if (platform::currentLanguage() == "English") {
        out = decimalText(d) + " ";
    } else if (d >= 1000 || d < 0) {
        out = decimalText(d);
    } else if (d < 10) {
        out = getChar(d);
    } else {
        if (d >= 100) out = getChar(d / 100) + "百";
        // A remainder of 10 or more names its tens. A smaller one that is not zero needs "零" to
        // mark the empty tens place after the hundreds.
        const int r = d % 100, u = d % 10;
        if (r > 9)
            out += getChar(r / 10) + "十" + (u != 0 ? getChar(u) : "");
        else if (u != 0)
            out += "零" + getChar(u);
    }
    platform::logInfo("generation ", d, ": ", out);
    return out;
}
