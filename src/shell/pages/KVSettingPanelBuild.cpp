// The settings panel's layout: "SettingPanel" with its window of switches and buttons,
// the statistics panel, the help panel and the slot of the cloud account's page.
#include "shell/game/KVPushManager.h"
#include "platform/ui/builder.h"
#include "shell/controls/KVCountDown.h"
#include "shell/badges/KVRedDots.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
using Op = void (KVSettingPanel::*)();

// Turns a member function into a button callback. It holds a Ref to the panel, so a tap arriving
// after the panel is destroyed does nothing.
std::function<void()> tapOf(KVSettingPanel& s, Op op) {
    platform::Ref<KVSettingPanel> self(s);
    return [self, op] {
        if (auto* p = self.get()) (p->*op)();
    };
}

// A centred line at height y. It starts empty, and the refresh methods or the caller fill it in.
platform::Text& line(ui::Node parent, const char* name, float y, platform::Vec2 box = {800, 60}) {
    auto& t = ui::text(parent, name, "", 36, platform::TextAnchor::MiddleCenter, Color::white(), box);
    t.gameObject().transform.anchoredPosition = {0, y};
    return t;
}

// Returns the button's own image, which setSwitch dims. The child must be named "State", because
// setSwitch finds it by that name to write the words. The label is translated once, here, while
// the state is translated again at each refresh.
platform::Image& switchButton(KVSettingPanel& s, ui::Node window, const char* name, const char* label, Op op,
                              float x, float y) {
    auto& b = ui::button(window, name, ZNGameManager::T(label), tapOf(s, op), {260, 140});
    ui::Node(b.gameObject()).at(x, y);
    // The name above, the state ("On", "Off") below, both inside the button.
    if (platform::Object* t = b.gameObject().find("Text")) ui::Node(*t).stretch({10, 10, 8, 58});
    auto& state = ui::text(b.gameObject(), "State", "", 32, platform::TextAnchor::MiddleCenter, Color::white(), {240, 48});
    state.gameObject().transform.anchoredPosition = {0, -36};
    // The state text lies over the button, so it must let taps through to it.
    state.raycastTarget = false;
    return *b.gameObject().getComponent<platform::Image>();
}

// Sits under the panel's root, so it closes together with the settings. Its texts stay empty until
// showPlayerInfoPanel fills them.
void buildInfoPanel(KVSettingPanel& s, ui::Node root) {
    ui::Node info = ui::panel(root, "PlayerInfoPanel", {900, 800});
    s.playerInfoPanel = info.object();
    s.kingdomNameInfo1 = line(info, "KingdomNameInfo1", 320);
    s.kingdomNameInfo2 = line(info, "KingdomNameInfo2", 260);
    auto& labels = ui::text(info, "PlayerInfoText", "", 34, platform::TextAnchor::UpperLeft, Color::white(), {400, 300});
    labels.gameObject().transform.anchoredPosition = {-200, 20};
    s.playerInfoText = labels;
    // Same font size, box and height as the labels, so each value lines up with its label across
    // the two columns.
    auto& values = ui::text(info, "PlayerInfoText2", "", 34, platform::TextAnchor::UpperLeft, Color::white(), {400, 300});
    values.gameObject().transform.anchoredPosition = {200, 20};
    s.playerInfoText2 = values;
    auto& close = ui::button(info, "CloseButton", ZNGameManager::T("SETTING_CLOSE"), tapOf(s, &KVSettingPanel::hidePlayerInfoPanel));
    ui::Node(close.gameObject()).at(0, -320);
    info.active(false);
}

// Built under the settings panel's parent and not inside the panel, because introBtnTapped hides
// the settings while the help is shown.
void buildIntroPanel(KVSettingPanel& s, ui::Node parent) {
    ui::Node intro = ui::panel(parent, "IntroPanel", {1000, 1500});
    line(intro, "IntroText", 0, {900, 1200}).text = ZNGameManager::T("SETTING_HELP_TEXT");
    auto& close = ui::button(intro, "CloseButton", ZNGameManager::T("SETTING_CLOSE"), tapOf(s, &KVSettingPanel::introCloseBtnTapped));
    ui::Node(close.gameObject()).at(0, -650);
    intro.active(false);
    s.introPanel = intro.object();
}
// The two page tabs sit on the window's top edge; the account page's own parts (the
// phone login, the request overlay) stay on the whole panel, its page goes into the slot.
void buildAccountPage(KVSettingPanel& s, ui::Node root, ui::Node window) {
    // The window is 1400 tall, so its top edge is at 700. Tabs 90 tall centred at 745 reach down
    // exactly to it.
    ui::Node tabs = window.child("Tabs").size(900, 90).at(0, 745);
    // The tabs start without a callback: the save manager needs their images to be built, and
    // their callbacks need the save manager. The listeners are added once both exist.
    auto& basic = ui::button(tabs, "BasicTab", ZNGameManager::T("ac_basicTab"), {}, {420, 90});
    ui::Node(basic.gameObject()).at(-220, 0);
    auto& account = ui::button(tabs, "AccountTab", ZNGameManager::T("ac_accountTab"), {}, {420, 90});
    ui::Node(account.gameObject()).at(220, 0);
    KVSaveManager& m = KVSaveManager::buildAccountPage(
        root.object(), {*basic.gameObject().getComponent<platform::Image>(),
                        *account.gameObject().getComponent<platform::Image>()});
    m.showSavePanel = false; // the panel opens on its basic page
    // Both tab callbacks share this Ref, so they do nothing once the save manager is gone.
    platform::Ref<KVSaveManager> page(m);
    basic.onClick.addListener([page] {
        if (auto* p = page.get()) p->basicSettingBtnTapped();
    });
    account.onClick.addListener([page] {
        if (auto* p = page.get()) p->accountSettingBtnTapped();
    });
    // Relies on accountSlot being set already, otherwise the page would stay outside the window.
    s.setAccountPage(*m.savePanel);
    // Centred after the move, since the anchored position is relative to the new parent.
    m.savePanel->transform.anchoredPosition = {0, 0};
    // The save manager gets a way back to the panel, while the panel takes from it the badge and
    // the cool-down objects that initSettingPanel refreshes.
    m.settingPanel = s;
    s.inviteRedDot1 = KVSaveManager::inviteBadge(account.gameObject());
    s.uploadCD = m.uploadCD->gameObject();
    s.downloadCD = m.downloadCD->gameObject();
}
} // namespace

// Order matters here: the panel component comes first because every callback refers to it, and the
// account slot must exist before the account page is built.
KVSettingPanel& KVSettingPanel::build(platform::Object& parent) {
    ui::Node root = ui::panel(parent, "SettingPanel", {1242, 2280}, Color::rgba8(0, 0, 0, 150)).stretch();
    auto& s = root.add<KVSettingPanel>();
    ui::Node window = ui::panel(root, "Window", {1000, 1400});
    s.kingdomNamePart1 = line(window, "KingdomNamePart1", 600);
    s.kingdomNamePart2 = line(window, "KingdomNamePart2", 540);
    // Three switches 260 wide at -300, 0 and 300 leave gaps of 40 between them.
    s.musicImage = switchButton(s, window, "MusicButton", "SETTING_MUSIC", &KVSettingPanel::musicBtnTapped, -300, 380);
    s.soundImage = switchButton(s, window, "SoundButton", "SETTING_SOUND", &KVSettingPanel::soundEffectBtnTapped, 0, 380);
    s.hapticImage = switchButton(s, window, "HapticButton", "SETTING_HAPTIC", &KVSettingPanel::hapticTouchBtnTapped, 300, 380);
    // Looks up the same button image that hapticImage already holds, because
    // refreshHapticTouchBtnState does nothing unless both are set.
    s.hapticBgImage = *window.object().find("HapticButton")->getComponent<platform::Image>();
    // Clear of the account page's slot below it; its state inside it, as the switches have.
    auto& push = ui::button(window, "PushButton", ZNGameManager::T("SETTING_PUSH"), {}, {400, 140});
    // At 140 tall the button spans -180 to -40. The slot's top edge is at -330 + 130 = -200, which
    // leaves 20 between them.
    ui::Node(push.gameObject()).at(-250, -110);
    if (platform::Object* t = push.gameObject().find("Text")) ui::Node(*t).stretch({10, 10, 8, 58});
    // The push switch keeps its own component and state text, so the panel's refresh methods do
    // not touch it.
    auto& pushSwitch = push.gameObject().addComponent<KVAndroidPush>();
    pushSwitch.stateText = ui::text(push.gameObject(), "State", "", 32, platform::TextAnchor::MiddleCenter,
                                    Color::white(), {380, 48});
    pushSwitch.stateText->gameObject().transform.anchoredPosition = {0, -36};
    pushSwitch.stateText->raycastTarget = false;
    push.onClick.addListener([sw = platform::Ref<KVAndroidPush>(pushSwitch)] {
        if (auto* x = sw.get()) x->pushBtnTapped();
    });
    // One row per plain button: object name, translation key, operation and position in the
    // window.
    struct Btn {
        const char* name;
        const char* label;
        Op op;
        float x, y;
    };
    for (Btn b : {Btn{"PlayerInfoButton", "SETTING_PLAYER_INFO", &KVSettingPanel::showPlayerInfoPanel, -250, 200},
                  Btn{"FeedbackButton", "SETTING_FEEDBACK", &KVSettingPanel::FeedbackBtnTapped, 250, 200},
                  Btn{"VersionButton", "SETTING_VERSION", &KVSettingPanel::VersionContentBtnTapped, -250, 40},
                  Btn{"IntroButton", "SETTING_HELP", &KVSettingPanel::introBtnTapped, 250, 40},
                  Btn{"BackHomeButton", "SETTING_BACK_HOME", &KVSettingPanel::backHomeBtnTapped, 250, -110},
                  Btn{"CloseButton", "SETTING_CLOSE", &KVSettingPanel::closeBtnTapped, 0, -600}}) {
        auto& button = ui::button(window, b.name, ZNGameManager::T(b.label), tapOf(s, b.op), {400, 110});
        ui::Node(button.gameObject()).at(b.x, b.y);
    }
    // These two are found by the names in the table above and dereferenced at once, so renaming a
    // row means changing the lookup as well.
    s.FeedBackBtn = *window.object().find("FeedbackButton");
    s.backHomeBtn = *window.object().find("BackHomeButton");
    auto& debug = ui::button(window, "DebugButton", "DEBUG", {}, {200, 90});
    ui::Node(debug.gameObject()).at(-380, -600);
    // initSettingPanel shows this button only when the settings record has its debug flag set.
    s.DebugButton = debug.gameObject();
    ui::Node slot = window.child("AccountSlot").size(900, 260).at(0, -330);
    // Must be assigned before buildAccountPage, which moves the page into it.
    s.accountSlot = slot.object();
    buildAccountPage(s, root, window);
    buildInfoPanel(s, root);
    buildIntroPanel(s, ui::Node(parent));
    // Hidden last, once all parts are in place. The help panel lies outside this root and was
    // hidden separately.
    root.active(false);
    return s;
}
